#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}

namespace game {

/// A trigger volume around or below the playable area: when the player's car body (the collider
/// tagged "BodyCollider") enters it, the car is put back at `StartPos` (its world position and
/// local rotation); speed and the rest of the physics state stay as they are.
class OutMapReset : public engine::Component {
    VORNIK_COMPONENT(OutMapReset)
public:
    engine::GameObject* StartPos = nullptr;
    /// Filled by the player-car lookup.
    engine::Ref<engine::CarController> PlayerCar;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Puts the player's car at `StartPos` (nothing while the lookup has not found it).
    void ResetCar();

    static void Reflect(engine::TypeBuilder<OutMapReset>& t);
};

}  // namespace game
