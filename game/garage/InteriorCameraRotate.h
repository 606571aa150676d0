#pragma once

#include <glm/vec2.hpp>

#include "engine/reflect/Reflect.h"

namespace game {

/// The look-around of the garage's seat view: a one-finger drag or the mouse turns the camera
/// (yaw wrapped into 0..360, pitch held within ±maxYAngle). Enabled by CameraSwitch on arrival.
class InteriorCameraRotate : public engine::Component {
    VORNIK_COMPONENT(InteriorCameraRotate)
public:
    /// Degrees per pixel of drag or per unit of the mouse axes.
    float sensitivity = 10.0f;
    float maxYAngle = 80.0f;
    /// x = yaw, y = pitch (degrees).
    glm::vec2 currentRotation{0.0f};

    void Update() override;

    static void Reflect(engine::TypeBuilder<InteriorCameraRotate>& t);
};

}  // namespace game
