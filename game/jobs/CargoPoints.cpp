/*
 * Collects the children of a parent object and switches them on or off together with their minimap
 * markers. LightRandom leaves the other points as they are, so a caller that wants a single lit
 * point runs HideAll first.
 */
#include "game/jobs/CargoPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/minimap/MapItem.h"

namespace game {

std::vector<engine::GameObject*> CargoPoints::Children(engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    if (!parent) return out;
    for (size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
}

void CargoPoints::ShowMarker(engine::GameObject* point, bool shown) {
    if (!point) return;
    if (auto* item = point->GetComponent<engine::MapItem>()) shown ? item->Show() : item->Hide();
}

void CargoPoints::HideAll(const std::vector<engine::GameObject*>& points) {
    for (engine::GameObject* point : points) {
        ShowMarker(point, false);
        if (point) point->SetActive(false);
    }
}

engine::GameObject* CargoPoints::LightRandom(const std::vector<engine::GameObject*>& points,
                                             engine::Random& random) {
    if (points.empty()) return nullptr;
    // Range leaves out its upper bound, so 3 points draw index 0, 1 or 2. The empty list has to be
    // turned away before this.
    engine::GameObject* point = points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))];
    if (!point) return nullptr;
    point->SetActive(true);
    ShowMarker(point, true);
    return point;
}

}  // namespace game
