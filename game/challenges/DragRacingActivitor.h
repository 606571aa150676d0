#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

class NosCharge;

/// Lights one of the map's drag-race start points at a time (on the minimap too), and gives nitro
/// and the cheat-code button back after a race.
class DragRacingActivitor : public engine::Component {
    VORNIK_COMPONENT(DragRacingActivitor)
public:
    engine::Ref<engine::CarController> PlayerCar;
    engine::Button* DisNOs = nullptr;
    /// The driving controls' nitro (its IsDraging blocks nitro during a race).
    NosCharge* mobilo = nullptr;
    engine::Button* CheatCode = nullptr;
    std::vector<engine::GameObject*> Drags;

    void Start() override;
    /// Nitro and the cheat button on again; a random start point lit.
    void ActiveRand();
    void HideAllDrags();
    /// Holds the player's car still for a second.
    void isKinematicc();

    static void Reflect(engine::TypeBuilder<DragRacingActivitor>& t);

private:
    engine::Routine HoldStill();
};

}  // namespace game
