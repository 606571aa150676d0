#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {
class CameraSwitch;
class CarSelectionV3;
}  // namespace game

namespace content {

/// The garage's world: the sun, the showroom round the turntable (GarageRoom.h), "SpawnPosition" (the
/// dealer's place for every car on the turntable), the camera's resting places ("GarageCameraPos",
/// "RotateAroundPos") and "Main Camera" with its three controllers (RotateAroundCar, InteriorCameraRotate,
/// CameraSwitch), wired to the dealer. Returns the camera switch.
game::CameraSwitch& BuildGarageWorld(engine::Scene& scene, game::CarSelectionV3& dealer);

}  // namespace content
