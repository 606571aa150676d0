#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/reflect/Reflect.h"

namespace engine {
class DrivingControls;
}

namespace game {

/// The on-screen steering wheel (an image on the driving controls' canvas): a mouse button or a
/// finger that goes down on it grabs its rim, and turning round the wheel's centre turns the wheel
/// up to `maxAngle` degrees either way; let go, it springs back to the middle. The wheel's turn,
/// as a fraction of `maxAngle` (right positive), is the steering of the driving controls (their
/// steering-wheel input), and the image turns with it.
class SteeringWheel : public engine::Component {
    VORNIK_COMPONENT(SteeringWheel)
public:
    /// The controls to steer (the ones on an ancestor when not set).
    engine::DrivingControls* Controls = nullptr;
    float maxAngle = 135.0f;
    /// Degrees per second the released wheel turns back.
    float returnSpeed = 360.0f;
    /// Current turn in degrees (right positive).
    float angle = 0.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    static void Reflect(engine::TypeBuilder<SteeringWheel>& t);

private:
    // The pointer holding the wheel: -1 the mouse, else a finger id.
    std::optional<int> holder_;
    float lastPointerAngle_ = 0.0f;
    bool OverWheel(glm::vec2 screenPoint);
    float PointerAngle(glm::vec2 screenPoint) const;
};

}  // namespace game
