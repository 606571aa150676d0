#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Camera;
class CarController;
class GameObject;
}  // namespace engine

namespace game {

/// The driving camera with four views of the player's car: chase (behind and above, looking at it),
/// hood (the car template's "HoodCamera" point, looking ahead), cockpit (the driver's eyes in the
/// cabin, the dashboard in view) and a free orbit round the car while it stands still (dragged with
/// the mouse or a finger; once the car moves it follows as the chase view). NextView cycles them
/// and the choice is kept under "DriveCamera". On "City" the far clip is the "CameraFar" setting, on
/// every other map 1000 m. Needs a Camera on its object.
class ChaseCamera : public engine::Component {
    VORNIK_COMPONENT(ChaseCamera)
public:
    enum View : int { Chase = 0, Hood = 1, Cockpit = 2, Orbit = 3, ViewCount = 4 };

    static constexpr float DefaultFar = 1000.0f;
    /// Metres behind and above the car, and the height of the point looked at.
    float distance = 6.5f;
    float height = 2.4f;
    float lookHeight = 1.0f;
    /// How quickly the camera catches up (per second; higher is stiffer).
    float followRate = 6.0f;
    /// The view in use.
    int view = Chase;
    /// Orbit: metres from the car, degrees per unit of "Mouse X"/"Mouse Y", and per touch pixel.
    float orbitDistance = 7.0f;
    float orbitSpeed = 6.0f;
    float orbitTouchSpeed = 0.3f;

    void Start() override;
    void LateUpdate() override;
    /// Puts the camera at the current view's place at once.
    void SnapToCar();
    /// The next view (chase, hood, cockpit, orbit, chase ...), stored as the player's choice.
    void NextView();
    /// The view shown now: the chosen one, except that the orbit is the chase view while the car moves.
    int ShownView() const;
    /// The far clip for a scene and the stored "CameraFar" (a value not above the near clip falls
    /// back to 1000, so that a missing setting never hides the world).
    static float FarClipFor(std::string_view scene, float cameraFar, float nearClip);

    static void Reflect(engine::TypeBuilder<ChaseCamera>& t);

private:
    glm::vec3 WantedPosition(const engine::CarController& car) const;
    void PlaceChase(const engine::CarController& car, bool snap);
    void PlaceInside(const engine::CarController& car, int shown);
    void PlaceOrbit(const engine::CarController& car);
    engine::CarController* Car() const;
    engine::Camera* camera_ = nullptr;
    bool placed_ = false;
    float nearClip_ = 0.3f;
    float orbitYaw_ = 0.0f;     // degrees round the car from behind it
    float orbitPitch_ = 20.0f;  // degrees above the horizon
    bool orbitFromBehind_ = true;
};

}  // namespace game
