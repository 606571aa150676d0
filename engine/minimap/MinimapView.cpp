/*
 * Works out where the minimap's icons go. The centre and heading come from the explicit target or
 * else the active player vehicle; each shown item is then moved relative to that centre, turned by
 * the heading, scaled by the radius, and dropped or clamped when it falls outside.
 */
#include "engine/minimap/MinimapView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace engine {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
// Measured from +Z toward +X: facing +Z gives 0, facing +X gives 90.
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
    // With neither a target nor an active vehicle, the view centres on its own object.
    glm::vec3 p = t ? t->transform()->position() : transform()->position();
    return {p.x, p.z};
}

float MinimapView::heading() const {
    GameObject* t = Target();
    return rotateWithTarget && t ? Heading(*t->transform()) : 0.0f;
}

std::vector<MinimapIcon> MinimapView::Icons() const {
    return visible ? Icons(engine().FindObjectsOfType<MapItem>()) : std::vector<MinimapIcon>{};
}

std::vector<MinimapIcon> MinimapView::Icons(const std::vector<MapItem*>& items) const {
    std::vector<MinimapIcon> icons;
    if (!visible) return icons;
    const glm::vec2 c = centre();
    const float mapHeading = heading();
    const float yaw = mapHeading / kDegrees, cosYaw = std::cos(yaw), sinYaw = std::sin(yaw);
    // A floor of 1 keeps the division below away from zero and negative radii.
    const float radius = std::max(worldRadius, 1.0f);
    for (MapItem* item : items) {
        if (!item->shown || !item->isActiveAndEnabled()) continue;
        glm::vec3 p = item->transform()->position();
        glm::vec2 d(p.x - c.x, p.z - c.y);
        // Map space: up is the heading; the world's +Z points up when the map does not turn. The
        // car's right (world -X at heading 0) is the map's right.
        glm::vec2 m(-(d.x * cosYaw - d.y * sinYaw), d.x * sinYaw + d.y * cosYaw);
        // With radius 80, an item 40 units straight ahead lands at (0, 0.5).
        m /= radius;
        MinimapIcon icon{item, item->icon, item->iconColor, item->iconSize, m, 0.0f, false};
        // The larger coordinate is the measure because the map is a square: (2, 1) has length 2
        // and clamps to (1, 0.5), keeping its direction.
        float len = std::max(std::abs(m.x), std::abs(m.y));
        if (len > 1.0f) {
            if (!item->clampToEdge) continue;
            icon.position = m / len;
            icon.atEdge = true;
        }
        if (item->rotateWithObject) icon.rotation = mapHeading - Heading(*item->transform());
        icons.push_back(std::move(icon));
    }
    return icons;
}

void MinimapView::Reflect(TypeBuilder<MinimapView>& t) {
    VORNIK_FIELDS(t, target, worldRadius, rotateWithTarget, visible);
}

}  // namespace engine
