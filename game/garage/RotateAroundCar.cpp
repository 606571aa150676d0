/*
 * Keeps the camera on a sphere around its target. Init reads the starting state from the camera's
 * present pose; after that, input and presets change only the wanted angles xDeg and yDeg. Each
 * LateUpdate zooms, takes input, eases the rotation towards those angles and derives the position
 * from the eased rotation, so the target stays in view while the camera turns. Zooming changes the
 * field of view and leaves the distance alone.
 */
#include "game/garage/RotateAroundCar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/garage/PointerOverUI.h"

namespace game {
namespace {

// Degrees per pixel of a finger's drag, per unit of xSpeed/ySpeed.
constexpr float kDragScale = 0.002f;
// Degrees per unit of the mouse axes (a tenth of a pixel each), per unit of xSpeed/ySpeed. The finger's
// scale on the mouse axes would turn the car by a fortieth of a degree per drag across the window,
// which reads as broken on a desktop: a drag across the 1280-pixel window turns it about 250 degrees.
constexpr float kMouseDragScale = 0.4f;
// Replacement fields of view in degrees, used by Zoom when the current one lies outside the
// bounds.
constexpr float kFovBelowBound = 30.0f;
constexpr float kFovAboveBound = 60.0f;

// Unsigned angle in degrees between two unit vectors.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

}  // namespace

void RotateAroundCar::Start() {
    Init();
}

// Runs on each enabling, so the orbit carries on from wherever the camera was moved while this
// component was off.
void RotateAroundCar::OnEnable() {
    Init();
}

void RotateAroundCar::Init() {
    engine::Transform& camera = *transform();
    // The made target is kept in the field, so later calls reuse it. Here distance still holds its
    // configured value, which places the target; the measured distance replaces it just below.
    if (!target) {
        target = engine().CreateGameObject("Cam Target");
        target->transform()->SetPosition(camera.position() + camera.forward() * distance);
    }
    distance = glm::distance(camera.position(), target->transform()->position());
    // Current and desired values start out equal, so there is nothing to ease until input, a
    // preset or the distance limits change the goal.
    currentDistance = desiredDistance = distance;
    rotation = currentRotation = desiredRotation = camera.rotation();
    xDeg = AngleBetween(engine::Transform::kRight, camera.right());
    yDeg = AngleBetween(engine::Transform::kUp, camera.up());
}

// Sets only the goal: LateUpdate does the turning, and Turn holds the pitch within its limits. A
// later Init replaces both angles.
void RotateAroundCar::SetAngles(float yaw, float pitch) {
    xDeg = yaw;
    yDeg = pitch;
}

void RotateAroundCar::GoToBehindCar() {
    SetAngles(0.0f, 8.0f);
}
void RotateAroundCar::GoToSideCar() {
    SetAngles(90.0f, 3.0f);
}
void RotateAroundCar::GoToFrontCar() {
    SetAngles(180.0f, 3.0f);
}
void RotateAroundCar::GoToSideFrontCar() {
    SetAngles(140.0f, 20.0f);
}

void RotateAroundCar::Zoom() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const engine::Input& input = engine::Input::Of(engine());
    // The wheel counts only where touch is not supported. Scrolling by +1 at the default speed of
    // 15 narrows the view by 15 degrees, which zooms in.
    if (!input.touchSupported) {
        camera->fieldOfView += -input.mouseScrollDelta().y * MouseZoomSpeed;
        camera->fieldOfView = std::clamp(camera->fieldOfView, ZoomMinBound, ZoomMaxBound);
    }
    if (input.touchCount() == 2 && !PointerOverUI(engine())) {
        const engine::Touch& a = input.GetTouch(0);
        const engine::Touch& b = input.GetTouch(1);
        // Subtracting each finger's last movement gives the earlier gap. Fingers going from 200 to
        // 250 pixels apart give (200 - 250) * 0.1 = -5 degrees, so spreading them zooms in.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = glm::distance(a.position, b.position);
        camera->fieldOfView += (before - now) * TouchZoomSpeed;
        camera->fieldOfView = std::clamp(camera->fieldOfView, ZoomMinBound, ZoomMaxBound);
    }
    // The clamps above run only on wheel or pinch handling, so this also catches a value set from
    // elsewhere on a touch device.
    if (camera->fieldOfView < ZoomMinBound) camera->fieldOfView = kFovBelowBound;
    if (camera->fieldOfView > ZoomMaxBound) camera->fieldOfView = kFovAboveBound;
}

void RotateAroundCar::Turn() {
    const engine::Input& input = engine::Input::Of(engine());
    const bool overUI = PointerOverUI(engine());
    if (input.touchCount() == 1 && !overUI) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Moved) {
            // With xSpeed 5, a drag of 100 pixels adds 100 * 5 * 0.002 = 1 degree of yaw.
            xDeg += touch.deltaPosition.x * xSpeed * kDragScale;
            yDeg -= touch.deltaPosition.y * ySpeed * kDragScale;
        }
    }
    if (input.GetMouseButton(0) && !overUI) {
        xDeg += input.GetAxis("Mouse X") * xSpeed * kMouseDragScale;
        yDeg -= input.GetAxis("Mouse Y") * ySpeed * kMouseDragScale;
    }
    // One full turn is taken off before the limits apply, so 370 becomes 10 and is not cut to
    // yMaxLimit.
    if (yDeg < -360.0f) yDeg += 360.0f;
    if (yDeg > 360.0f) yDeg -= 360.0f;
    yDeg = std::clamp(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
}

void RotateAroundCar::LateUpdate() {
    if (!target) return;
    const float dt = engine().time().deltaTime();
    Zoom();
    Turn();

    desiredRotation = engine::Transform::EulerToQuat({yDeg, xDeg, 0.0f});
    currentRotation = transform()->rotation();
    // The step is a share of the remaining turn: at 0.02 s per frame and a dampening of 5 it is a
    // tenth. Holding the share at 1 keeps a long frame from overshooting.
    rotation = glm::slerp(currentRotation, desiredRotation, std::clamp(dt * zoomDampening, 0.0f, 1.0f));
    transform()->SetRotation(rotation);

    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance += (desiredDistance - currentDistance) * std::clamp(dt * zoomDampening, 0.0f, 1.0f);

    // Steps back from the target along the eased view direction. The offset is subtracted in world
    // axes, so a positive y lowers the camera.
    position = target->transform()->position() - rotation * engine::Transform::kForward * currentDistance -
               targetOffset;
    transform()->SetPosition(position);
}

void RotateAroundCar::Reflect(engine::TypeBuilder<RotateAroundCar>& t) {
    // The three rotations are not registered, since Init and LateUpdate work them out from the
    // transform and the angles.
    t.Field("target", &RotateAroundCar::target)
        .Field("targetOffset", &RotateAroundCar::targetOffset)
        .Field("distance", &RotateAroundCar::distance)
        .Field("maxDistance", &RotateAroundCar::maxDistance)
        .Field("minDistance", &RotateAroundCar::minDistance)
        .Field("xSpeed", &RotateAroundCar::xSpeed)
        .Field("ySpeed", &RotateAroundCar::ySpeed)
        .Field("yMinLimit", &RotateAroundCar::yMinLimit)
        .Field("yMaxLimit", &RotateAroundCar::yMaxLimit)
        .Field("zoomRate", &RotateAroundCar::zoomRate)
        .Field("zoomDampening", &RotateAroundCar::zoomDampening)
        .Field("MouseZoomSpeed", &RotateAroundCar::MouseZoomSpeed)
        .Field("TouchZoomSpeed", &RotateAroundCar::TouchZoomSpeed)
        .Field("ZoomMinBound", &RotateAroundCar::ZoomMinBound)
        .Field("ZoomMaxBound", &RotateAroundCar::ZoomMaxBound)
        .Field("xDeg", &RotateAroundCar::xDeg)
        .Field("yDeg", &RotateAroundCar::yDeg)
        .Field("currentDistance", &RotateAroundCar::currentDistance)
        .Field("desiredDistance", &RotateAroundCar::desiredDistance)
        .Field("position", &RotateAroundCar::position)
        .Op("GoToBehindCar", &RotateAroundCar::GoToBehindCar)
        .Op("GoToSideCar", &RotateAroundCar::GoToSideCar)
        .Op("GoToFrontCar", &RotateAroundCar::GoToFrontCar)
        .Op("GoToSideFrontCar", &RotateAroundCar::GoToSideFrontCar);
}

}  // namespace game
