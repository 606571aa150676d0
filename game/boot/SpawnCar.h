#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// Spawns the chosen car ("CAR_Selected") when it is enabled and starts: a copy of that entry of
/// `CARS` (indexed like the garage catalogue) at the position and rotation of `Point`. The parking
/// challenge sets `Point` to its level's spawn point before enabling it.
class SpawnCar : public engine::Component {
    VORNIK_COMPONENT(SpawnCar)
public:
    /// Car templates by catalogue index (set by the scene).
    std::vector<const engine::Template*> CARS;
    engine::GameObject* Point = nullptr;

    void Start() override;

    /// The car made by Start, null before or when none could be made.
    engine::GameObject* spawned() const { return spawned_; }

    static void Reflect(engine::TypeBuilder<SpawnCar>& t) { VORNIK_FIELDS(t, Point); }

private:
    engine::GameObject* spawned_ = nullptr;
};

}  // namespace game
