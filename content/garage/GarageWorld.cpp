#include "content/garage/GarageWorld.h"

#include "content/drive/MapKit.h"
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
    GameObject* lamp = scene.CreateGameObject("GarageLamp");
    lamp->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    lamp->AddComponent<engine::Light>()->range = 14.0f;

    mapkit::AddBlock(scene, nullptr, "GarageFloor", {0.0f, -0.6f, 0.0f}, {30.0f, 1.0f, 30.0f},
                     Color(0.22f, 0.23f, 0.26f, 1.0f));
    mapkit::AddBlock(scene, nullptr, "Turntable", {0.0f, -0.05f, 0.0f}, {6.0f, 0.1f, 6.0f},
                     Color(0.45f, 0.47f, 0.52f, 1.0f));
    GameObject* spawn = scene.CreateGameObject("SpawnPosition");
    dealer.spawnPosition = spawn;

    // The camera's resting places: the overview (a three-quarter view of the car's front) and the
    // start of the orbit, where the orbit takes over without a jump (yaw 140, pitch 20, 6 m out).
    const glm::vec3 carCentre{0.0f, 0.7f, 0.0f};
    GameObject* centre = scene.CreateGameObject("CarCentre");
    centre->transform()->SetPosition(carCentre);
    GameObject* overview = scene.CreateGameObject("GarageCameraPos");
    overview->transform()->SetPosition({3.25f, 1.7f, 5.63f});
    overview->transform()->LookAt(carCentre);
    GameObject* orbit = scene.CreateGameObject("RotateAroundPos");
    orbit->transform()->SetPosition(carCentre - engine::Transform::EulerToQuat({20.0f, 140.0f, 0.0f}) *
                                                    engine::Transform::kForward * 6.0f);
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
