#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Reflect.h"

namespace game {

/// The garage's orbit camera: a one-finger drag or the held left mouse button turns it around its
/// target (pitch held within yMinLimit..yMaxLimit), a pinch or the mouse wheel zooms by changing the
/// field of view. The four presets turn it to where the tuning options sit on the car. Enabled by
/// CameraSwitch when the camera has arrived at the orbit place; runs after all other per-frame work.
class RotateAroundCar : public engine::Component {
    VORNIK_COMPONENT(RotateAroundCar)
public:
    /// What the camera orbits; without one, an empty "Cam Target" in front of the camera is made.
    engine::GameObject* target = nullptr;
    glm::vec3 targetOffset{0.0f};
    float distance = 5.0f;
    float maxDistance = 20.0f;
    float minDistance = 0.6f;
    float xSpeed = 5.0f;
    float ySpeed = 5.0f;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    float zoomRate = 10.0f;
    float zoomDampening = 5.0f;
    float MouseZoomSpeed = 15.0f;
    float TouchZoomSpeed = 0.1f;
    /// Field-of-view bounds of the zoom (degrees).
    float ZoomMinBound = 0.1f;
    float ZoomMaxBound = 179.9f;

    // State.
    float xDeg = 0.0f;  ///< yaw
    float yDeg = 0.0f;  ///< pitch
    float currentDistance = 0.0f;
    float desiredDistance = 0.0f;
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat desiredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 position{0.0f};

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    /// The presets: behind (yaw 0, pitch 8), side (90, 3), front (180, 3), side-front (140, 20).
    void GoToBehindCar();
    void GoToSideCar();
    void GoToFrontCar();
    void GoToSideFrontCar();
    /// Sets the orbit angles; the camera turns there smoothly.
    void SetAngles(float yaw, float pitch);

    static void Reflect(engine::TypeBuilder<RotateAroundCar>& t);

private:
    // Takes the target, distance and angles from where the camera stands now.
    void Init();
    void Zoom();
    void Turn();
};

}  // namespace game
