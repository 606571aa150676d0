#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}  // namespace engine

namespace game {

/// The garage's exhaust-flame preview, the game's addition to a car: while on, the car on the
/// turntable shows its back-fire flames whatever its engine does. It sits on the car's object
/// and lights the car's flame state after the car's own effects have been worked out each frame.
class GarageFlamePreview : public engine::Component {
    VORNIK_COMPONENT(GarageFlamePreview)
public:
    /// Flames while on; off leaves the flames to the car again.
    void PreviewFlameOnGarage(bool on);
    bool previewing() const { return on_; }
    /// The preview of a car, added to it on first use.
    static GarageFlamePreview& Of(engine::CarController& car);

    void LateUpdate() override;
    static void Reflect(engine::TypeBuilder<GarageFlamePreview>& t);

private:
    engine::CarController* Car();
    bool on_ = false;
};

}  // namespace game
