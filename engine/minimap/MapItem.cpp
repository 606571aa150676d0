/*
 * Lets a marker ask the engine to destroy it, and registers its fields and three of its methods
 * for reflection.
 */
#include "engine/minimap/MapItem.h"

#include "engine/core/Engine.h"

namespace engine {

void MapItem::DestroyItem() {
    engine().Destroy(this);
}

void MapItem::Reflect(TypeBuilder<MapItem>& t) {
    VORNIK_FIELDS(t, icon, iconColor, iconSize, rotateWithObject, clampToEdge, shown);
    t.Op("Show", &MapItem::Show).Op("Hide", &MapItem::Hide).Op("DestroyItem", &MapItem::DestroyItem);
}

}  // namespace engine
