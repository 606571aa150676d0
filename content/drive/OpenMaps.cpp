// The two maps without roads or traffic: the airport and the parking course.
#include "content/drive/OpenMaps.h"

#include <string>

#include "content/drive/MapKit.h"
#include "content/drive/jobs/CityJobs.h"
#include "engine/core/Engine.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
namespace kit = mapkit;

// What both maps share around their own layout.
void AddMapFrame(engine::Scene& scene, GameObject* start, glm::vec3 min, glm::vec3 max) {
    kit::AddOutOfMapVolumes(scene, min, max, start);
    kit::AddDriveControl(scene, nullptr);
    kit::AddCameraRig(scene);
    kit::AddDrivingControls(scene);
    CityJobs::BuildGadgets(scene);
    kit::AddPauseMenu(scene);
}

}  // namespace

void AirportMap::Build(engine::Scene& scene) {
    GameObject* start = kit::AddPlayerStart(scene, Start, 90.0f);
    kit::AddLighting(scene);
    kit::AddGround(scene, {0.0f, 0.0f, 0.0f}, 800.0f, 2400.0f);
    GameObject* field = scene.CreateGameObject("Airfield");
    const Color tarmac(0.25f, 0.25f, 0.27f, 1.0f), paint(0.95f, 0.95f, 0.9f, 1.0f);
    kit::AddStrip(*field, "Runway", {100.0f, 0.01f, 0.0f}, {45.0f, 0.02f, 2000.0f}, tarmac);
    for (int i = 0; i < 40; ++i)
        kit::AddStrip(*field, "RunwayMark" + std::to_string(i), {100.0f, 0.03f, -975.0f + 50.0f * i},
                      {1.0f, 0.01f, 25.0f}, paint);
    kit::AddStrip(*field, "TaxiwayNorth", {-10.0f, 0.012f, 400.0f}, {200.0f, 0.02f, 25.0f}, tarmac);
    kit::AddStrip(*field, "TaxiwaySouth", {-10.0f, 0.012f, -400.0f}, {200.0f, 0.02f, 25.0f}, tarmac);
    kit::AddStrip(*field, "Tarmac", {-200.0f, 0.014f, 0.0f}, {300.0f, 0.02f, 400.0f}, tarmac);
    kit::AddBlock(scene, field, "Terminal", {-340.0f, 10.0f, 0.0f}, {40.0f, 20.0f, 300.0f},
                  Color(0.6f, 0.65f, 0.7f, 1.0f));
    kit::AddBlock(scene, field, "Hangar", {-250.0f, 8.0f, 320.0f}, {80.0f, 16.0f, 60.0f},
                  Color(0.5f, 0.5f, 0.55f, 1.0f));
    kit::AddBlock(scene, field, "Tower", {-250.0f, 15.0f, -300.0f}, {10.0f, 30.0f, 10.0f},
                  Color(0.7f, 0.7f, 0.7f, 1.0f));
    kit::AddActivitySpots(scene,
                          {{"DriftZone", {-200.0f, 0.0f, 0.0f}}, {"DragStrip", {100.0f, 0.0f, -950.0f}}});
    AddMapFrame(scene, start, {-400.0f, 0.0f, -1200.0f}, {400.0f, 0.0f, 1200.0f});
    kit::AddMinimap(scene, {"Airfield"}, 250.0f);
}

void ParkingMap::Build(engine::Scene& scene) {
    GameObject* start = kit::AddPlayerStart(scene, Start, 0.0f);
    kit::AddLighting(scene);
    kit::AddGround(scene, {0.0f, 0.0f, 0.0f}, 400.0f, 400.0f);
    GameObject* course = scene.CreateGameObject("Course");
    const Color wall(0.55f, 0.5f, 0.45f, 1.0f), kerb(0.8f, 0.8f, 0.8f, 1.0f), cone(1.0f, 0.45f, 0.0f, 1.0f);
    kit::AddBlock(scene, course, "WallNorth", {0.0f, 1.0f, 150.0f}, {300.0f, 2.0f, 1.0f}, wall);
    kit::AddBlock(scene, course, "WallSouth", {0.0f, 1.0f, -150.0f}, {300.0f, 2.0f, 1.0f}, wall);
    kit::AddBlock(scene, course, "WallEast", {150.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 300.0f}, wall);
    kit::AddBlock(scene, course, "WallWest", {-150.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 300.0f}, wall);
    for (int row = 0; row < 3; ++row)
        kit::AddBlock(scene, course, "Kerb" + std::to_string(row), {0.0f, 0.1f, -40.0f + 50.0f * row},
                      {180.0f, 0.2f, 0.4f}, kerb);
    for (int i = 0; i < 12; ++i)
        kit::AddBlock(scene, course, "Cone" + std::to_string(i), {-110.0f + 20.0f * i, 0.35f, -80.0f},
                      {0.4f, 0.7f, 0.4f}, cone);
    GameObject* bays = scene.CreateGameObject("ParkingBays");
    for (int i = 0; i < 10; ++i)
        bays->CreateChild("Bay" + std::to_string(i))
            ->transform()
            ->SetPosition({-90.0f + 20.0f * i, 0.0f, 120.0f});
    AddMapFrame(scene, start, {-200.0f, 0.0f, -200.0f}, {200.0f, 0.0f, 200.0f});
    kit::AddMinimap(scene, {"Course"}, 90.0f);
}

}  // namespace content
