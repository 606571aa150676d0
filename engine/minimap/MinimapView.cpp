#include "engine/minimap/MinimapView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace engine {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
float Heading(const Transform& t) {
    glm::vec3 f = t.forward();
    return std::atan2(f.x, f.z) * kDegrees;
}
}  // namespace

GameObject* MinimapView::Target() const {
    if (target) return target;
    CarController* car = PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    return car ? car->gameObject() : nullptr;
}

glm::vec2 MinimapView::centre() const {
    GameObject* t = Target();
    glm::vec3 p = t ? t->transform()->position() : transform()->position();
    return {p.x, p.z};
}

float MinimapView::heading() const {
    GameObject* t = Target();
    return rotateWithTarget && t ? Heading(*t->transform()) : 0.0f;
}

std::vector<MinimapIcon> MinimapView::Icons() const {
    std::vector<MinimapIcon> icons;
    if (!visible) return icons;
    glm::vec2 c = centre();
    float yaw = heading() / kDegrees;
    float radius = std::max(worldRadius, 1.0f);
    for (MapItem* item : engine().FindObjectsOfType<MapItem>()) {
        if (!item->shown || !item->isActiveAndEnabled()) continue;
        glm::vec3 p = item->transform()->position();
        glm::vec2 d(p.x - c.x, p.z - c.y);
        // Map space: up is the heading; the world's +Z points up when the map does not turn. The
        // car's right (world -X at heading 0) is the map's right.
        glm::vec2 m(-(d.x * std::cos(yaw) - d.y * std::sin(yaw)), d.x * std::sin(yaw) + d.y * std::cos(yaw));
        m /= radius;
        MinimapIcon icon{item, item->icon, item->iconColor, item->iconSize, m, 0.0f, false};
        float len = std::max(std::abs(m.x), std::abs(m.y));
        if (len > 1.0f) {
            if (!item->clampToEdge) continue;
            icon.position = m / len;
            icon.atEdge = true;
        }
        if (item->rotateWithObject) icon.rotation = heading() - Heading(*item->transform());
        icons.push_back(std::move(icon));
    }
    return icons;
}

void MinimapView::Reflect(TypeBuilder<MinimapView>& t) {
    t.Field("target", &MinimapView::target)
        .Field("worldRadius", &MinimapView::worldRadius)
        .Field("rotateWithTarget", &MinimapView::rotateWithTarget)
        .Field("visible", &MinimapView::visible);
}

}  // namespace engine
