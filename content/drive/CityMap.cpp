/*
 * Lays out the drivable city from the figures in CityMap: each value in Roads gives one road
 * running north and one running east, each with an asphalt strip and a loop of waypoints. Build
 * runs the whole assembly. It makes one TrafficSpawner early, and the road, traffic light, drive
 * control and challenge steps then receive it in turn, the roads adding their loops to its lanes.
 * The computer car, jobs, challenges and handling choice are left out when localMulti is set.
 */
#include "content/drive/CityMap.h"

#include <string>

#include "content/cars/CarTemplates.h"
#include "content/drive/CityChallenges.h"
#include "content/drive/CityTrafficLights.h"
#include "content/drive/MapKit.h"
#include "content/drive/city/CityDressing.h"
#include "content/drive/jobs/CityJobs.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FirstInitCity.h"
#include "game/drive/FixRotate.h"
#include "game/drive/GhanGhan.h"
#include "game/drive/ObjLookAtCamera.h"
#include "game/drive/PDD.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
namespace kit = mapkit;

// The 1120 m between the two turning ends divides into 28 whole steps, so each direction gets 29
// points, both ends included.
constexpr float kPointStep = 40.0f;
constexpr float kEnd = CityMap::HalfSize - 40.0f;  // where a road's loop turns back

// One loop per road: out along one lane, back along the other, keeping right. (Facing +Z the right hand
// is -X; facing +X it is +Z.)
GameObject* AddRoadLoop(GameObject& lanes, std::string name, float line, bool northSouth) {
    // On the road at x = 100 this puts the outward points at x = 96.5 and the returning ones at
    // 103.5.
    const float outbound = northSouth ? -CityMap::LaneOffset : CityMap::LaneOffset;
    GameObject* lane = lanes.CreateChild(std::move(name));
    auto point = [&](float along, float side) {
        glm::vec3 at = northSouth ? glm::vec3(line + side, 0.3f, along) : glm::vec3(along, 0.3f, line + side);
        // (appended: GCC 12 at -O3 gives a false -Wrestrict on "literal" + std::string.)
        lane->CreateChild(std::string("P").append(std::to_string(lane->childCount())))
            ->transform()
            ->SetPosition(at);
    };
    // Points are made in the order of travel, P0 to P28 on the way out. The 0.1 of slack keeps the
    // end point in if the running sum is rounded slightly past it.
    for (float a = -kEnd; a <= kEnd + 0.1f; a += kPointStep) point(a, outbound);
    // Starts at the same end in the opposite lane, so P28 to P29 is a 7 m turn across the road.
    // P57 ends up beside P0 in the same way, which lets the loop close.
    for (float a = kEnd; a >= -kEnd - 0.1f; a -= kPointStep) point(a, -outbound);
    return lane;
}

// Loops are appended in pairs, LaneNS0, LaneEW0, LaneNS1 and so on, twelve for the six values in
// Roads.
void AddRoads(engine::Scene& scene, engine::TrafficSpawner& traffic) {
    GameObject* roads = scene.CreateGameObject("Roads");
    GameObject* lanes = scene.CreateGameObject("TrafficLanes");
    const float length = CityMap::HalfSize * 2.0f;
    const Color asphalt(0.2f, 0.2f, 0.22f, 1.0f);
    for (size_t i = 0; i < CityMap::Roads.size(); ++i) {
        const float line = CityMap::Roads[i];
        const std::string n = std::to_string(i);
        kit::AddStrip(*roads, "RoadNS" + n, {line, 0.01f, 0.0f}, {CityMap::RoadWidth, 0.02f, length},
                      asphalt);
        // Set 2 mm higher than the strips it crosses, so that the two surfaces do not coincide and
        // flicker at the junctions.
        kit::AddStrip(*roads, "RoadEW" + n, {0.0f, 0.012f, line}, {length, 0.02f, CityMap::RoadWidth},
                      asphalt);
        traffic.lanes.push_back(AddRoadLoop(*lanes, "LaneNS" + n, line, true));
        traffic.lanes.push_back(AddRoadLoop(*lanes, "LaneEW" + n, line, false));
    }
}

// The blocks and everything on them: pavements, buildings, places, markings, and the night's lights.
void AddBuildings(engine::Scene& scene) {
    city::AddCityDressing(scene);
}

// A computer car that sets off 5 s after the city opens, round the block south-east of the start.
void AddDelayedAICar(engine::Scene& scene) {
    const engine::Template* car = scene.engine().FindTemplate(TrafficCarTemplate(0));
    // With no first traffic car template the city simply goes without this car.
    if (!car) return;
    GameObject* ai = scene.CreateGameObject("GhanGhan");
    // Round the block keeping right, in the traffic's own lanes, so that it meets the traffic nose to
    // tail, not head on: north, east, south, west.
    constexpr float kLane = CityMap::LaneOffset;
    // x = 296.5 is the northbound lane of the road at x = 300, between the last corner of the
    // route and the first.
    ai->transform()->SetPosition({300.0f - kLane, 0.6f, -500.0f});
    car->build(*ai);
    // The template's build has to come first: it must supply the CarController, which is used here
    // without a null check.
    ai->GetComponent<engine::CarController>()->SetEnabled(false);
    auto* driver = ai->AddComponent<engine::AIDriver>();
    // Each offset points away from the block or into it according to the lane driven: the corners
    // are at x 296.5 and 503.5, z -296.5 and -503.5, a square of 207 m.
    driver->points = {{300.0f - kLane, 0.3f, -300.0f + kLane},
                      {500.0f + kLane, 0.3f, -300.0f + kLane},
                      {500.0f + kLane, 0.3f, -500.0f - kLane},
                      {300.0f - kLane, 0.3f, -500.0f - kLane}};
    driver->maximumSpeed = 45.0f;
    // Driver and controller both start switched off, so neither drives the car when the scene is
    // first built.
    driver->SetEnabled(false);
    ai->AddComponent<game::GhanGhan>();
}

void AddCityProps(engine::Scene& scene) {
    GameObject* sign = scene.CreateGameObject("WelcomeSign");
    // 12 m east of the centre line is 5 m beyond the road's edge, so the board, 3 m to each side
    // of its centre, stays off the asphalt however it turns.
    sign->transform()->SetPosition({112.0f, 3.0f, -520.0f});
    auto* board = sign->AddComponent<engine::MeshRenderer>();
    board->shape.kind = engine::MeshShape::Kind::Quad;
    board->shape.size = {6.0f, 3.0f, 1.0f};
    sign->AddComponent<game::ObjLookAtCamera>();

    GameObject* token = scene.CreateGameObject("RewardToken");
    // Same x and z as the RewardBoard spot in Build; move the two together.
    token->transform()->SetPosition({-100.0f, 1.5f, -100.0f});
    auto* coin = token->AddComponent<engine::MeshRenderer>();
    coin->shape.kind = engine::MeshShape::Kind::Cylinder;
    coin->shape.size = {1.2f, 0.2f, 1.2f};
    token->AddComponent<game::FixRotate>()->rotateEular = {90.0f, 0.0f, 0.0f};

    GameObject* intro = scene.CreateGameObject("FirstInitCity");
    // In the player's own lane, 20 m ahead of the start, at z = -520.
    intro->transform()->SetPosition(CityMap::Start + glm::vec3(0.0f, 0.0f, 20.0f));
    intro->AddComponent<game::FirstInitCity>();

    scene.CreateGameObject("PrizePayout")->AddComponent<game::PDD>();
}

}  // namespace

void CityMap::Build(engine::Scene& scene, bool localMulti) {
    // Kept because the out-of-map volumes below are given this object.
    GameObject* start = kit::AddPlayerStart(scene, Start, 0.0f);
    kit::AddLighting(scene);
    // The ground reaches 650 m from the centre, 10 m past the out-of-map bounds at 640 m.
    kit::AddGround(scene, {0.0f, 0.0f, 0.0f}, HalfSize * 2.0f + 100.0f, HalfSize * 2.0f + 100.0f);

    GameObject* trafficObject = scene.CreateGameObject("Traffic");
    auto* traffic = trafficObject->AddComponent<engine::TrafficSpawner>();
    // Indices are tried from 0 up to the first without a template, so a gap in the numbering ends
    // the list there.
    for (size_t i = 0; scene.engine().FindTemplate(TrafficCarTemplate(i)); ++i)
        traffic->trafficCarTemplates.push_back(TrafficCarTemplate(i));
    AddRoads(scene, *traffic);
    AddCityTrafficLights(scene, *traffic);
    AddBuildings(scene);
    kit::AddOutOfMapVolumes(scene, {-HalfSize - 40.0f, 0.0f, -HalfSize - 40.0f},
                            {HalfSize + 40.0f, 0.0f, HalfSize + 40.0f}, start);
    kit::AddDriveControl(scene, traffic);
    // An offset of 12 m from a centre line puts a spot 5 m outside the road's edge. DragStrip lies
    // in a lane instead, at x = -103.5, level with the southern end of the traffic loops.
    kit::AddActivitySpots(scene, {{"CargoPickup", {-300.0f + 12.0f, 0.0f, -420.0f}},
                                  {"CargoDrop", {300.0f - 12.0f, 0.0f, 420.0f}},
                                  {"TimedCargoStart", {-500.0f + 12.0f, 0.0f, 0.0f}},
                                  {"PoliceStation", {500.0f - 12.0f, 0.0f, -200.0f}},
                                  {"DragStrip", {-100.0f - CityMap::LaneOffset, 0.0f, -560.0f}},
                                  {"DriftZone", {100.0f, 0.0f, 300.0f}},
                                  {"FuelStation", {100.0f + 12.0f, 0.0f, 0.0f}},
                                  {"RepairShop", {-100.0f - 12.0f, 0.0f, 200.0f}},
                                  {"RewardBoard", {-100.0f, 0.0f, -100.0f}},
                                  {"ParkingEntry", {300.0f + 12.0f, 0.0f, 300.0f}}});
    if (!localMulti) AddDelayedAICar(scene);
    AddCityProps(scene);
    // "Roads" matches the name of the object made in AddRoads, so a rename there must be repeated
    // here.
    kit::AddMinimap(scene, {"Roads", "Blocks"});
    kit::AddCameraRig(scene);
    kit::AddDrivingControls(scene);
    if (!localMulti) CityJobs::Build(scene);
    kit::AddPauseMenu(scene);
    if (!localMulti) AddCityChallenges(scene, *traffic);
    if (!localMulti) kit::AddHandlingChoice(scene, kit::HandlingChoice::City);
}

}  // namespace content
