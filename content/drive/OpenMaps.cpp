// The airport: a map without roads or traffic (the parking course is ParkingMap).
#include "content/drive/OpenMaps.h"

#include "content/drive/AirportDressing.h"
#include "content/drive/CheatCodePanel.h"
#include "content/drive/DriftArea.h"
#include "content/drive/MapKit.h"
#include "content/drive/jobs/CityJobs.h"
#include "engine/core/Engine.h"

namespace content {
namespace {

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
    // The paved areas and buildings (what the minimap shows), then the rest of the looks.
    AddAirfield(scene, *scene.CreateGameObject("Airfield"));
    AddAirportDressing(scene);
    kit::AddActivitySpots(scene,
                          {{"DriftZone", {-200.0f, 0.0f, 0.0f}}, {"DragStrip", {100.0f, 0.0f, -950.0f}}});
    AddMapFrame(scene, start, {-400.0f, 0.0f, -1200.0f}, {400.0f, 0.0f, 1200.0f});
    AddCheatCodePanel(scene);
    AddDriftArea(scene);
    kit::AddMinimap(scene, {"Airfield"}, 250.0f);
}

}  // namespace content
