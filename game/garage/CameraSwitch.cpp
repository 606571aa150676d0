/*
 * Eases the garage camera between three resting places and switches interface and controllers in
 * two halves. A GoTo call raises one glide flag, lowers the other two and lets ApplyState hide at
 * once what must not show during the move. Update then moves the camera while the flag is up, and
 * on arrival shows the new place's interface and drops the flag. IsInterior, isCustomizeation and
 * isBoongah carry the context from one half to the other and decide which panels come back.
 */
#include "game/garage/CameraSwitch.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/garage/InteriorCameraRotate.h"
#include "game/garage/RotateAroundCar.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CameraSwitch::Start() {
    if (!interior) interior = GetComponent<InteriorCameraRotate>();
    if (!AroundCar) AroundCar = GetComponent<RotateAroundCar>();
    GoToGaragePos();
    isCustomizeation = false;
}

void CameraSwitch::Update() {
    // The clamp keeps a long frame from overshooting the target: at the default speed of 3.5 a
    // 0.02 s frame moves 7% of the remaining way, while a 0.3 s frame gives 1.05, cut to 1, and
    // lands exactly.
    const float t = std::clamp(SmoothSpeed * engine().time().deltaTime(), 0.0f, 1.0f);
    if (SmoothAroundCar) {
        if (!RotateAroundPos) throw std::runtime_error("CameraSwitch: RotateAroundPos is not set");
        if (Glide(*RotateAroundPos, t, false)) {
            if (AroundCar) AroundCar->SetEnabled(true);
            // With the customisation screen open, only entry 3 of the list and the panel return;
            // the garage's own buttons stay hidden.
            if (isCustomizeation) {
                ShowIgnored(3);
                SetShown(CustomizationPanel, true);
            } else {
                SetShown(BackToGaragePosButton, true);
                SetShown(LockDashboard, true);
                SetShown(TakeScreenShot, true);
            }
            SmoothAroundCar = false;
        }
    }
    if (SmoothGarage) {
        if (!GarageCameraPos) throw std::runtime_error("CameraSwitch: GarageCameraPos is not set");
        if (Glide(*GarageCameraPos, t, true)) {
            // Coming from the dealer brings back its panel and two list entries instead of the
            // whole list. The flag is used up here, so the next arrival shows the whole list
            // again.
            if (isBoongah) {
                SetShown(BuyCarHandlingPanel, true);
                ShowIgnored(2);
                ShowIgnored(3);
                isBoongah = false;
            } else {
                SetIgnoredShown(true);
            }
            SmoothGarage = false;
        }
    }
    if (SmoothInterior) {
        if (!InteriorPos) throw std::runtime_error("CameraSwitch: InteriorPos is not set");
        if (Glide(*InteriorPos, t, true)) {
            if (!isCustomizeation) SetShown(BackToGaragePosButton, true);
            if (interior) interior->SetEnabled(true);
            SmoothInterior = false;
        }
    }
}

bool CameraSwitch::Glide(engine::GameObject& place, float t, bool fieldOfView) {
    engine::Transform& camera = *transform();
    const engine::Transform& to = *place.transform();
    camera.SetPosition(glm::mix(camera.position(), to.position(), t));
    camera.SetRotation(glm::slerp(camera.rotation(), to.rotation(), t));
    if (fieldOfView)
        if (auto* view = GetComponent<engine::Camera>())
            view->fieldOfView += (RestingFieldOfView - view->fieldOfView) * t;
    // Arrival is judged by position alone, whatever rotation is left. Each frame leaves 1 - t of
    // the distance, so for t below 1 the gap narrows without closing, and the 0.01 threshold is
    // what ends the glide.
    return glm::distance(camera.position(), to.position()) < ArrivalDistance;
}

// Starting a glide ends any other one still under way, so that two glides never pull the camera
// towards two places at once.
void CameraSwitch::GoToGaragePos() {
    // GoToAroundCarPos clears IsInterior, so leaving the seat takes two calls: the first ends at
    // the orbit, the second reaches the overview.
    if (IsInterior) {
        GoToAroundCarPos();
        return;
    }
    cameraState = CameraState::Garage;
    SmoothAroundCar = SmoothInterior = false;
    SmoothGarage = true;
    ApplyState();
}

void CameraSwitch::GoToAroundCarPos() {
    if (!isCustomizeation) SetShown(BuyCarHandlingPanel, false);
    cameraState = CameraState::AroundCar;
    SmoothGarage = SmoothInterior = false;
    SmoothAroundCar = true;
    IsInterior = false;
    ApplyState();
}

void CameraSwitch::GoToAroundCarPosFromBoongah() {
    GoToAroundCarPos();
    // Read only when a later garage glide arrives, so setting it after the orbit glide has begun
    // loses nothing.
    isBoongah = true;
}

void CameraSwitch::GoToInteriorCarPos() {
    if (interior) interior->currentRotation = {0.0f, 0.0f};
    cameraState = CameraState::Interior;
    SmoothGarage = SmoothAroundCar = false;
    SmoothInterior = true;
    IsInterior = true;
    ApplyState();
}

void CameraSwitch::ApplyState() {
    switch (cameraState) {
        case CameraState::Interior:
            SetShown(BackToGaragePosButton, false);
            SetShown(LockDashboard, false);
            SetShown(TakeScreenShot, false);
            if (AroundCar) AroundCar->SetEnabled(false);
            break;
        case CameraState::AroundCar:
            SetShown(BackToGaragePosButton, false);
            if (interior) interior->SetEnabled(false);
            SetIgnoredShown(false);
            break;
        case CameraState::Garage:
            SetControllers(false, false);
            SetShown(BackToGaragePosButton, false);
            SetShown(LockDashboard, false);
            SetShown(TakeScreenShot, false);
            if (!isCustomizeation) SetShown(CustomizationPanel, false);
            break;
    }
}

void CameraSwitch::ShowIgnored(size_t entry) {
    // A list shorter than the entry asked for shows nothing, so a scene may leave out entries 2
    // and 3.
    if (entry < IgorneAroundCar.size()) SetShown(IgorneAroundCar[entry], true);
}

void CameraSwitch::SetIgnoredShown(bool shown) {
    for (engine::GameObject* object : IgorneAroundCar) SetShown(object, shown);
}

void CameraSwitch::SetControllers(bool orbit, bool seat) {
    if (AroundCar) AroundCar->SetEnabled(orbit);
    if (interior) interior->SetEnabled(seat);
}

void CameraSwitch::Reflect(engine::TypeBuilder<CameraSwitch>& t) {
    // CarSelectionV3 writes InteriorPos by this name, so it has to stay listed.
    VORNIK_FIELDS(t, GarageCameraPos, RotateAroundPos, InteriorPos, SmoothSpeed, SmoothGarage,
                  SmoothAroundCar, SmoothInterior, IsInterior, isCustomizeation, isBoongah, IgorneAroundCar,
                  BackToGaragePosButton, LockDashboard, TakeScreenShot, CustomizationPanel,
                  BuyCarHandlingPanel, interior, AroundCar);
    t.Op("GoToGaragePos", &CameraSwitch::GoToGaragePos)
        .Op("GoToAroundCarPos", &CameraSwitch::GoToAroundCarPos)
        .Op("GoToAroundCarPosFromBoongah", &CameraSwitch::GoToAroundCarPosFromBoongah)
        .Op("GoToInteriorCarPos", &CameraSwitch::GoToInteriorCarPos);
}

}  // namespace game
