#include "content/garage/GarageWorld.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "content/garage/GarageRoom.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/InteriorCameraRotate.h"
#include "game/garage/RotateAroundCar.h"

namespace content {

using engine::Color;
using engine::GameObject;

// The car stands facing +Z, so that the orbit's presets (yaw 0 behind the car, 180 in front) look at
// the sides they name.
game::CameraSwitch& BuildGarageWorld(engine::Scene& scene, game::CarSelectionV3& dealer) {
    GameObject* sun = scene.CreateGameObject("GarageSun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    BuildGarageRoom(scene);
    GameObject* spawn = scene.CreateGameObject("SpawnPosition");
    dealer.spawnPosition = spawn;

    // The camera's resting places: the overview (a three-quarter view of the car's front) and the
    // start of the orbit, where the orbit takes over without a jump (yaw 140, pitch 20, 6 m out).
    const glm::vec3 carCentre{0.0f, 0.7f, 0.0f};
    constexpr float kOrbitDistance = 6.0f, kLowestEye = 0.45f;
    GameObject* centre = scene.CreateGameObject("CarCentre");
    centre->transform()->SetPosition(carCentre);
    GameObject* overview = scene.CreateGameObject("GarageCameraPos");
    overview->transform()->SetPosition({3.25f, 1.7f, 5.63f});
    overview->transform()->LookAt(carCentre);
    GameObject* orbit = scene.CreateGameObject("RotateAroundPos");
    orbit->transform()->SetPosition(carCentre - engine::Transform::EulerToQuat({20.0f, 140.0f, 0.0f}) *
                                                    engine::Transform::kForward * kOrbitDistance);
    orbit->transform()->LookAt(carCentre);
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(overview->transform()->position());
    camera->transform()->SetRotation(overview->transform()->rotation());
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::Camera::ClearFlags::SolidColor;
    view->backgroundColor = Color(0.12f, 0.13f, 0.16f, 1.0f);

    auto* around = camera->AddComponent<game::RotateAroundCar>();
    around->target = centre;
    // The orbit keeps its distance (the wheel zooms the lens): turned below the car's centre it would
    // sink into the floor, so it stops where the camera is still kLowestEye above the turntable. The
    // room is built round the rest of the orbit's sphere.
    around->yMinLimit =
        static_cast<int>(std::ceil(-glm::degrees(std::asin((carCentre.y - kLowestEye) / kOrbitDistance))));
    auto* seat = camera->AddComponent<game::InteriorCameraRotate>();
    auto& cameras = *camera->AddComponent<game::CameraSwitch>();
    cameras.GarageCameraPos = overview;
    cameras.RotateAroundPos = orbit;
    cameras.AroundCar = around;
    cameras.interior = seat;
    dealer.CameraSwitch = &cameras;
    return cameras;
}

}  // namespace content
