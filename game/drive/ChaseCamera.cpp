/*
 * Places the camera relative to the active car after each frame's updates. LateUpdate turns the
 * chosen view into the one that can be shown and hands it to one of three placing methods. Two
 * flags carry state between frames: placed_ decides whether the chase view jumps or glides, and
 * orbitFromBehind_ makes the orbit begin behind the car. Start keeps the camera's own near clip so
 * that the inside views can shorten it and the others restore it.
 */
#include "game/drive/ChaseCamera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/boot/StoreKeys.h"

namespace game {
namespace {

// Inside the car the near clip has to be short, or the dashboard in front of the eyes is cut away.
constexpr float kInsideNearClip = 0.05f;
// The driver's eyes above and ahead of the driver figure's centre, and the look down at the dash.
constexpr glm::vec3 kEyes{0.0f, 0.42f, 0.12f};
constexpr float kCockpitPitch = 8.0f;
// A hood point for a car without one.
constexpr glm::vec3 kHoodFallback{0.0f, 1.15f, 0.6f};

// The orbit needs a car standing still; a moving car is followed from behind.
int ShownViewFor(int view, const engine::CarController* car) {
    // Only the shown view changes; the chosen one stays Orbit, so the orbit returns when the car
    // stops.
    if (view == ChaseCamera::Orbit && car && car->speed >= 1.0f) return ChaseCamera::Chase;
    // The view field can be set from outside, so a value out of range is brought back to a real
    // view.
    return std::clamp(view, 0, ChaseCamera::ViewCount - 1);
}

}  // namespace

float ChaseCamera::FarClipFor(std::string_view scene, float cameraFar, float nearClip) {
    if (scene != SceneNames::City) return DefaultFar;
    // The far plane must lie beyond the near one: a setting of 0 with a near clip of 0.3 gives
    // 1000, while 500 is used as it is.
    if (!std::isfinite(cameraFar) || cameraFar <= nearClip) return DefaultFar;
    return cameraFar;
}

void ChaseCamera::Start() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) throw std::runtime_error("ChaseCamera: no Camera on " + gameObject()->path());
    nearClip_ = camera_->nearClipPlane;
    DATA& data = GameData::Of(engine());
    camera_->farClipPlane = FarClipFor(engine().sceneManager().activeSceneName(),
                                       data.GetFloat(StoreKeys::CameraFar), camera_->nearClipPlane);
    const int stored = data.prefs().GetInt(StoreKeys::DriveCamera);
    // An unknown stored value becomes Chase instead of the nearest view, so 7 does not turn into
    // Orbit.
    view = stored >= 0 && stored < ViewCount ? stored : Chase;
}

engine::CarController* ChaseCamera::Car() const {
    return engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
}

void ChaseCamera::NextView() {
    // Steps from the chosen view, not the shown one. Orbit wraps round: (3 + 1) % 4 = 0, Chase.
    view = (std::clamp(view, 0, ViewCount - 1) + 1) % ViewCount;
    GameData::Of(engine()).prefs().SetInt(StoreKeys::DriveCamera, view);
    orbitFromBehind_ = true;
    SnapToCar();
}

int ChaseCamera::ShownView() const {
    return ShownViewFor(view, Car());
}

glm::vec3 ChaseCamera::WantedPosition(const engine::CarController& car) const {
    glm::vec3 back = -car.transform()->forward();
    // Flattened so that a slope does not raise or sink the camera. A car pointing straight up or
    // down leaves almost no horizontal part to normalize, hence the fixed direction.
    back.y = 0.0f;
    back = glm::length(back) > 1e-3f ? glm::normalize(back) : glm::vec3(0.0f, 0.0f, -1.0f);
    return car.transform()->position() + back * distance + glm::vec3(0.0f, height, 0.0f);
}

void ChaseCamera::SnapToCar() {
    // Makes the chase view jump. Without a car LateUpdate returns early and the flag stays false,
    // so the jump happens once a car appears.
    placed_ = false;
    LateUpdate();
}

void ChaseCamera::PlaceChase(const engine::CarController& car, bool snap) {
    const glm::vec3 wanted = WantedPosition(car);
    if (snap) {
        transform()->SetPosition(wanted);
    } else {
        // The exponential makes the catch-up independent of frame rate: at rate 6 a 1/60 s frame
        // covers 9.5% of the gap, and two of them cover the same 18% as one of 1/30 s. It stays
        // below 1, so the camera does not overshoot.
        const float blend = 1.0f - std::exp(-followRate * engine().time().deltaTime());
        const glm::vec3 at = transform()->position();
        transform()->SetPosition(at + (wanted - at) * blend);
    }
    // The aim is not smoothed, so the car stays centred while the position lags.
    transform()->LookAt(car.transform()->position() + glm::vec3(0.0f, lookHeight, 0.0f));
}

void ChaseCamera::PlaceInside(const engine::CarController& car, int shown) {
    const engine::Transform* body = car.transform();
    glm::vec3 at;
    glm::quat rotation = body->rotation();
    if (shown == Hood) {
        engine::Transform* hood = body->Find("HoodCamera");
        at = hood ? hood->position() : body->TransformPoint(kHoodFallback);
    } else {
        engine::Transform* driver = body->Find("DriverFigure");
        const glm::vec3 seat = driver ? driver->localPosition() : glm::vec3(0.35f, 0.9f, 0.0f);
        // Seat and eyes are added in the car's local space, so the offset tilts with the body.
        // Without a driver figure the eyes are at (0.35, 1.32, 0.12).
        at = body->TransformPoint(seat + kEyes);
        // Multiplied on the right, the pitch turns about the car's own sideways axis, whatever its
        // heading.
        rotation = rotation * engine::Transform::EulerToQuat({kCockpitPitch, 0.0f, 0.0f});
    }
    transform()->SetPosition(at);
    transform()->SetRotation(rotation);
}

void ChaseCamera::PlaceOrbit(const engine::CarController& car) {
    const engine::Input& in = engine::Input::Of(engine());
    if (orbitFromBehind_) {
        const glm::vec3 f = car.transform()->forward();
        // The added 180 puts the camera behind: a car facing +Z has heading 0, so yaw 180 gives an
        // offset towards -Z.
        orbitYaw_ = std::atan2(f.x, f.z) * 180.0f / 3.14159265f + 180.0f;
        orbitPitch_ = 20.0f;
        orbitFromBehind_ = false;
    }
    // A drag that starts on the interface turns no camera.
    const bool dragging = in.GetMouseButton(0) && !engine::UI::IsPointerOverUI(engine(), in.mousePosition());
    if (dragging) {
        orbitYaw_ += in.GetAxis("Mouse X") * orbitSpeed;
        orbitPitch_ -= in.GetAxis("Mouse Y") * orbitSpeed;
    }
    if (in.touchCount() == 1 && !engine::UI::IsPointerOverUI(engine(), in.GetTouch(0).position)) {
        orbitYaw_ += in.GetTouch(0).deltaPosition.x * orbitTouchSpeed;
        orbitPitch_ -= in.GetTouch(0).deltaPosition.y * orbitTouchSpeed;
    }
    // Below 80 degrees LookAt keeps a clear up direction; from 2 degrees the camera stays above
    // the point it looks at.
    orbitPitch_ = std::clamp(orbitPitch_, 2.0f, 80.0f);
    const float yaw = orbitYaw_ * 3.14159265f / 180.0f, pitch = orbitPitch_ * 3.14159265f / 180.0f;
    const glm::vec3 centre = car.transform()->position() + glm::vec3(0.0f, lookHeight, 0.0f);
    // A unit vector, so orbitDistance is the true distance: 7 m at pitch 20 is about 2.4 m up and
    // 6.6 m out.
    const glm::vec3 offset{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    transform()->SetPosition(centre + offset * orbitDistance);
    transform()->LookAt(centre);
}

void ChaseCamera::LateUpdate() {
    engine::CarController* car = Car();
    if (!car) return;
    const int shown = ShownViewFor(view, car);
    if (camera_) camera_->nearClipPlane = shown == Hood || shown == Cockpit ? kInsideNearClip : nearClip_;
    // Also covers a car that drives off during the orbit: the next orbit starts from behind again.
    if (shown != Orbit) orbitFromBehind_ = true;
    switch (shown) {
        case Hood:
        case Cockpit:
            PlaceInside(*car, shown);
            break;
        case Orbit:
            PlaceOrbit(*car);
            break;
        default:
            PlaceChase(*car, !placed_);
            break;
    }
    // Set after every view, so when an orbited car moves off the chase view glides from the
    // orbit's last position.
    placed_ = true;
}

void ChaseCamera::Reflect(engine::TypeBuilder<ChaseCamera>& t) {
    VORNIK_FIELDS(t, distance, height, lookHeight, followRate, view);
    t.Op("SnapToCar", &ChaseCamera::SnapToCar).Op("NextView", &ChaseCamera::NextView);
}

}  // namespace game
