// The airport: a map without roads or traffic (the parking course is ParkingMap).
#include "content/drive/OpenMaps.h"

#include <string>

#include "content/drive/CheatCodePanel.h"
#include "content/drive/DriftArea.h"
#include "content/drive/MapKit.h"
#include "content/drive/jobs/CityJobs.h"
#include "engine/core/Engine.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
namespace kit = mapkit;

// What the airport has around its own layout (the parking course builds the same in ParkingMap).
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
    AddCheatCodePanel(scene);
    AddDriftArea(scene);
    kit::AddMinimap(scene, {"Airfield"}, 250.0f);
}

}  // namespace content
