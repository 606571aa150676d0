#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// The two flares of one police light bar on a car. Switched on, they flash in turn (red, then
/// blue) every 0.1 s of game time until switched off; the garage's light-bar shop and the police
/// button on the maps switch them.
class PolicyLight : public engine::Component {
    VORNIK_COMPONENT(PolicyLight)
public:
    static constexpr float FlashSeconds = 0.1f;

    engine::GameObject* BlueFlare = nullptr;
    engine::GameObject* RedFlare = nullptr;
    /// The flares are on (flashing).
    bool IsActive = false;

    /// The switch: when on, turns both flares off; otherwise turns both on and starts the flashing.
    /// Callers set IsActive first to choose the direction.
    void ActiveAndDeactiveLight();

    static void Reflect(engine::TypeBuilder<PolicyLight>& t);

private:
    engine::Routine Flash();
    void Show(bool red, bool blue);

    engine::RoutineHandle flashing_;
};

}  // namespace game
