/*
 * Adds finger drag and mouse movement into one stored yaw and pitch, then writes that pair to the
 * camera each frame. While the pointer is over the UI, Update returns early and the camera keeps
 * its last angles.
 */
#include "game/garage/InteriorCameraRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/garage/PointerOverUI.h"

namespace game {

void InteriorCameraRotate::Update() {
    const engine::Input& input = engine::Input::Of(engine());
    const bool overUI = PointerOverUI(engine());
    if (input.touchCount() == 1 && !overUI) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Moved) {
            currentRotation.x += touch.deltaPosition.x * sensitivity;
            currentRotation.y -= touch.deltaPosition.y * sensitivity;
        }
    }
    if (overUI) return;
    currentRotation.x += input.GetAxis("Mouse X") * sensitivity;
    currentRotation.y -= input.GetAxis("Mouse Y") * sensitivity;
    // fmod keeps the sign of its input, so negative yaw needs the extra turn: -10 stays -10 and
    // becomes 350.
    currentRotation.x = std::fmod(currentRotation.x, 360.0f);
    if (currentRotation.x < 0.0f) currentRotation.x += 360.0f;
    currentRotation.y = std::clamp(currentRotation.y, -maxYAngle, maxYAngle);
    // Pitch goes first because it turns about the x axis; roll stays 0.
    transform()->SetEulerAngles({currentRotation.y, currentRotation.x, 0.0f});
}

void InteriorCameraRotate::Reflect(engine::TypeBuilder<InteriorCameraRotate>& t) {
    t.Field("sensitivity", &InteriorCameraRotate::sensitivity)
        .Field("maxYAngle", &InteriorCameraRotate::maxYAngle)
        .Field("currentRotation", &InteriorCameraRotate::currentRotation);
}

}  // namespace game
