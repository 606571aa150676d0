#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class MapItem;

/// One icon as the frontend draws it on the minimap.
struct MinimapIcon {
    const MapItem* item = nullptr;
    std::string icon;
    Color color;
    float size = 16.0f;
    /// Position on the map: -1..1 on both axes, (0, 0) at the centre, +y up the map.
    glm::vec2 position{0.0f};
    /// Icon rotation on the map (degrees, clockwise).
    float rotation = 0.0f;
    /// Drawn at the edge because it lies outside the shown area.
    bool atEdge = false;
};

/// The minimap's view: centred on `target` (or the active player vehicle), showing `worldRadius`
/// metres around it, turning with the target's heading when `rotateWithTarget`. Icons() lists what the
/// frontend draws this frame.
class MinimapView : public Component {
    VORNIK_COMPONENT(MinimapView)
public:
    GameObject* target = nullptr;
    float worldRadius = 80.0f;
    bool rotateWithTarget = true;
    bool visible = true;

    /// The shown map items in range (or clamped to the edge), in the order of the scene.
    std::vector<MinimapIcon> Icons() const;
    /// The same from `items`, the scene's map items already gathered (a caller that walks the scene
    /// once for everything it draws).
    std::vector<MinimapIcon> Icons(const std::vector<MapItem*>& items) const;
    /// The world point at the centre and the map's heading (degrees from +Z toward +X).
    glm::vec2 centre() const;
    float heading() const;

    static void Reflect(TypeBuilder<MinimapView>& type);

private:
    GameObject* Target() const;
};

}  // namespace engine
