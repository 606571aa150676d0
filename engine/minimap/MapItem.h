#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

/// A marker of its object on the minimap: an icon with a colour, shown or hidden. It goes away with
/// its object (or by DestroyItem); the MinimapView lists the shown ones for the frontend to draw.
class MapItem : public Component {
    VORNIK_COMPONENT(MapItem)
public:
    /// Name of the icon the frontend draws ("car", "police", "pickup", ...).
    std::string icon = "dot";
    Color iconColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Icon size in map pixels.
    float iconSize = 16.0f;
    /// The icon turns with the object's heading.
    bool rotateWithObject = false;
    /// Kept at the map's edge when outside the shown area (pickup and delivery points).
    bool clampToEdge = false;
    bool shown = true;

    void Show() { shown = true; }
    void Hide() { shown = false; }
    void SetIconColor(const Color& color) { iconColor = color; }
    /// Removes the marker (its object stays).
    void DestroyItem();

    static void Reflect(TypeBuilder<MapItem>& type);
};

}  // namespace engine
