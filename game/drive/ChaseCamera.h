#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/reflect/Reflect.h"

namespace engine {
class Camera;
class CarController;
}  // namespace engine

namespace game {

/// The driving camera: follows the player's car from behind and above, looking at it. On "City"
/// its far clip is the "CameraFar" setting, on every other map 1000 m. Needs a Camera on its object.
class ChaseCamera : public engine::Component {
    VORNIK_COMPONENT(ChaseCamera)
public:
    static constexpr float DefaultFar = 1000.0f;
    /// Metres behind and above the car, and the height of the point looked at.
    float distance = 6.5f;
    float height = 2.4f;
    float lookHeight = 1.0f;
    /// How quickly the camera catches up (per second; higher is stiffer).
    float followRate = 6.0f;

    void Start() override;
    void LateUpdate() override;
    /// Puts the camera behind the car at once.
    void SnapToCar();
    /// The far clip for a scene and the stored "CameraFar" (a value not above the near clip falls
    /// back to 1000, so that a missing setting never hides the world).
    static float FarClipFor(std::string_view scene, float cameraFar, float nearClip);

    static void Reflect(engine::TypeBuilder<ChaseCamera>& t);

private:
    glm::vec3 WantedPosition(const engine::CarController& car) const;
    engine::Camera* camera_ = nullptr;
    bool placed_ = false;
};

}  // namespace game
