#include "engine/minimap/MapItem.h"

#include "engine/core/Engine.h"

namespace engine {

void MapItem::DestroyItem() {
    engine().Destroy(this);
}

void MapItem::Reflect(TypeBuilder<MapItem>& t) {
    t.Field("icon", &MapItem::icon)
        .Field("iconColor", &MapItem::iconColor)
        .Field("iconSize", &MapItem::iconSize)
        .Field("rotateWithObject", &MapItem::rotateWithObject)
        .Field("clampToEdge", &MapItem::clampToEdge)
        .Field("shown", &MapItem::shown)
        .Op("Show", &MapItem::Show)
        .Op("Hide", &MapItem::Hide)
        .Op("DestroyItem", &MapItem::DestroyItem);
}

}  // namespace engine
