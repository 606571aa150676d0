#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CameraSwitch;
}  // namespace game

namespace content {

/// The garage's camera buttons: "CameraButtons" with the orbit button beside the car (hidden with the
/// garage interface), and, shown by the camera at the orbit or the seat, the way back
/// ("BackToGaragePosButton"), the seat view ("LockDashboard") and the screenshot ("TakeScreenShot").
/// Returns the orbit button's bar.
engine::GameObject* BuildCameraButtons(engine::GameObject& ui, game::CameraSwitch& cameras);

}  // namespace content
