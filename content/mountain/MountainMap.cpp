/*
 * Builds a drivable mountain road scene out of blocks and flat strips from a parsed MountainRoad,
 * and registers that as a scene kind for asset bundles. The registered callback parses the
 * bundle's road data and returns a builder, which calls Build on the target scene. Build cuts the
 * road into segments once and derives the surface, pads, valley, traffic loop and cargo points
 * from them. The player start comes before the valley, whose reset volumes point to it, and the
 * traffic spawner and DriveControl come before the pause menu controls that are wired to them.
 */
#include "content/mountain/MountainMap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "content/Widgets.h"
#include "content/cars/CarTemplates.h"
#include "content/drive/MapKit.h"
#include "engine/bundle/AssetBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/content/AssetBundleMapLoader.h"
#include "game/drive/ChalosChangeRacingMod.h"
#include "game/drive/ChalosMapTraffic.h"
#include "game/drive/ChalosRacingMod.h"
#include "game/drive/OutMapReset.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
namespace kit = mapkit;
// Multiplying by this turns degrees into radians; dividing, as AddAlong does for its pitch, turns
// radians back into degrees.
constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr float kRoadThickness = 0.6f;

Color Rgb(const glm::vec3& c) {
    return Color(c.x, c.y, c.z, 1.0f);
}

// Heading 0 points along +z and 90 along +x.
glm::vec3 Forward(float heading) {
    return {std::sin(heading * kDegrees), 0.0f, std::cos(heading * kDegrees)};
}

// The side to the right of the driving direction (an object's right is its local -x).
glm::vec3 RightOf(float heading) {
    // At heading 0 this is -x and at 90 it is +z. It equals Forward(heading - 90), which
    // TrafficLoop relies on when it chooses where to enter a pad.
    return {-std::cos(heading * kDegrees), 0.0f, std::sin(heading * kDegrees)};
}

// A box tilted along a segment: `side` metres to the right, `up` metres above the surface.
GameObject* AddAlong(engine::Scene& scene, GameObject& parent, std::string name,
                     const MountainRoad::Segment& s, glm::vec3 size, float side, float up, Color color,
                     bool solid) {
    const glm::vec3 d = s.to - s.from;
    const float flat = glm::length(glm::vec2(d.x, d.z));
    // Climbing gives a negative pitch: a rise of 1 over 10 level metres is about -5.7 degrees.
    const float pitch = -std::atan2(d.y, flat) / kDegrees;
    const glm::quat rotation = engine::Transform::EulerToQuat({pitch, s.heading, 0.0f});
    // `side` is measured level, but `up` is turned with the box and so runs at right angles to the
    // sloping surface. That keeps a box's face flush with the road on a climb.
    const glm::vec3 centre =
        (s.from + s.to) * 0.5f + RightOf(s.heading) * side + rotation * glm::vec3(0, up, 0);
    // The caller's size.z is an addition to the sloped length of the segment, not a length: a
    // positive value makes the box overlap its neighbours, a negative one makes it shorter.
    size.z += std::sqrt(flat * flat + d.y * d.y);
    GameObject* box = solid ? kit::AddBlock(scene, &parent, std::move(name), centre, size, color)
                            : kit::AddStrip(parent, std::move(name), centre, size, color);
    // The kit functions take no rotation, so the tilt is applied after the box has been made
    // around its centre.
    box->transform()->SetRotation(rotation);
    return box;
}

void AddRoad(engine::Scene& scene, const MountainRoad& road,
             const std::vector<MountainRoad::Segment>& segments) {
    GameObject* surface = scene.CreateGameObject("Road");
    GameObject* barriers = scene.CreateGameObject("Barriers");
    GameObject* cliffs = scene.CreateGameObject("Cliffs");
    const Color asphalt(0.22f, 0.22f, 0.24f, 1.0f), hairpin(0.26f, 0.24f, 0.24f, 1.0f),
        rock(0.45f, 0.4f, 0.35f, 1.0f);
    const Color paint(0.92f, 0.92f, 0.85f, 1.0f);
    const Color rail = Rgb(road.barrierColour);
    for (size_t i = 0; i < segments.size(); ++i) {
        const MountainRoad::Segment& s = segments[i];
        const std::string n = std::to_string(i);
        // Each box reaches over its neighbours far enough to close the wedge a turn opens at the outer edge.
        const float overlap = road.width * 0.5f * std::tan(std::abs(s.turn) * kDegrees) + 0.5f;
        // AddAlong centres the box, so twice the overlap reaches one overlap past both ends. With
        // a width of 10 and a turn of 30 degrees that is 5 * 0.577 + 0.5, about 3.4 metres. The
        // tangent grows without limit towards 90 degrees, so turns between segments have to stay
        // well below that. Lowering the box by half its thickness puts its top face on the road
        // line.
        AddAlong(scene, *surface, "Segment" + n, s, {road.width, kRoadThickness, overlap * 2.0f}, 0.0f,
                 -kRoadThickness * 0.5f, s.hairpin ? hairpin : asphalt, true);
        // Every second segment gets a dash, and taking away half the length leaves it half as long
        // as the segment. It lies just above the asphalt, so the two faces do not coincide.
        if (i % 2 == 0)
            AddAlong(scene, *surface, "Line" + n, s, {0.2f, 0.02f, -0.5f * glm::length(s.to - s.from)}, 0.0f,
                     0.01f, paint, false);
        // Adding half the rail's own thickness places its inner face on the road's edge, leaving
        // the full width free to drive on.
        const float railSide = road.width * 0.5f + road.barrierThickness * 0.5f;
        for (int side : {-1, 1})
            AddAlong(scene, *barriers, (side < 0 ? "Left" : "Right") + n, s,
                     {road.barrierThickness, road.barrierHeight, overlap},
                     railSide * static_cast<float>(side), road.barrierHeight * 0.5f, rail, true);
        // The rock face under the road, every few metres (drawn only).
        if (i % 3 == 0) {
            // The minimum of 1 keeps the box's height positive where the road comes close to the
            // valley floor or dips below it.
            const float drop = std::max(1.0f, (s.from.y + s.to.y) * 0.5f - road.valleyFloor);
            AddAlong(scene, *cliffs, "Cliff" + n, s, {road.width + 2.0f, drop, 0.0f}, 0.0f,
                     -kRoadThickness - drop * 0.5f, rock, false);
        }
    }
}

// A flat square at a road end, its near edge at `edge` (the road's end point).
GameObject* AddPad(engine::Scene& scene, const MountainRoad& road, std::string name, glm::vec3 edge,
                   float heading) {
    // The pad reaches one metre back over the road's end, so no gap opens between them. Build
    // repeats this formula for the start and summit pad centres, so a change here has to be made
    // there as well.
    const glm::vec3 centre = edge + Forward(heading) * (road.padSize * 0.5f - 1.0f);
    GameObject* pad =
        kit::AddBlock(scene, nullptr, std::move(name), centre - glm::vec3(0, kRoadThickness * 0.5f, 0),
                      {road.padSize, kRoadThickness, road.padSize}, Color(0.3f, 0.3f, 0.32f, 1.0f));
    pad->transform()->SetEulerAngles({0.0f, heading, 0.0f});
    return pad;
}

void AddValley(engine::Scene& scene, const MountainRoad& road, glm::vec3 min, glm::vec3 max,
               GameObject* start) {
    const glm::vec3 centre = (min + max) * 0.5f;
    const float sizeX = max.x - min.x, sizeZ = max.z - min.z;
    kit::AddGround(scene, {centre.x, road.valleyFloor, centre.z}, sizeX, sizeZ);
    GameObject* valley = scene.CreateGameObject("Valley");
    // The areas are two-dimensional, and their y is the world's z. The lake is set slightly higher
    // than the fields, and both above the ground, so overlapping surfaces do not share a plane and
    // the lake covers a field it crosses.
    kit::AddStrip(*valley, "Lake", {road.lake.at.x, road.valleyFloor + 0.05f, road.lake.at.y},
                  {road.lake.size.x, 0.05f, road.lake.size.y}, Color(0.2f, 0.4f, 0.7f, 1.0f));
    for (size_t i = 0; i < road.fields.size(); ++i) {
        const MountainRoad::Area& f = road.fields[i];
        kit::AddStrip(*valley, "Field" + std::to_string(i), {f.at.x, road.valleyFloor + 0.03f, f.at.y},
                      {f.size.x, 0.03f, f.size.y},
                      i % 2 ? Color(0.75f, 0.7f, 0.35f, 1.0f) : Color(0.35f, 0.55f, 0.25f, 1.0f));
    }
    GameObject* peaks = scene.CreateGameObject("Peaks");
    for (size_t i = 0; i < road.peaks.size(); ++i) {
        const MountainRoad::Area& p = road.peaks[i];
        // Raising the centre by half the height stands the peak on the valley floor.
        kit::AddBlock(scene, peaks, "Peak" + std::to_string(i),
                      {p.at.x, road.valleyFloor + p.height * 0.5f, p.at.y}, {p.size.x, p.height, p.size.y},
                      Color(0.5f, 0.47f, 0.42f, 1.0f));
    }
    // Whoever falls into the valley starts again at the foot of the road.
    GameObject* floor = scene.CreateGameObject("ValleyFloor");
    // The box is 3 metres high and its centre 1.5 above the floor, so it fills the lowest 3 metres
    // of the valley. Road that runs inside that band would lie within the reset trigger.
    floor->transform()->SetPosition({centre.x, road.valleyFloor + 1.5f, centre.z});
    auto* box = floor->AddComponent<engine::BoxCollider>();
    box->size = {sizeX, 3.0f, sizeZ};
    box->isTrigger = true;
    floor->AddComponent<game::OutMapReset>()->StartPos = start;
    kit::AddOutOfMapVolumes(scene, min, max, start);
}

// One loop: up the right-hand lane, round the summit pad, down the other lane, round the start pad.
std::vector<glm::vec3> TrafficLoop(const MountainRoad& road,
                                   const std::vector<MountainRoad::Segment>& segments, glm::vec3 startPad,
                                   glm::vec3 summitPad) {
    const float length = road.Length();
    // A quarter of the width from the middle is the centre line of one half of the road.
    const float lane = road.width * 0.25f;
    std::vector<glm::vec3> points;
    auto lanePoint = [&](float d, float side) {
        float heading = 0.0f;
        const glm::vec3 at = road.PointAt(segments, d, &heading);
        points.push_back(at + RightOf(heading) * (lane * side) + glm::vec3(0, 0.3f, 0));
    };
    // Eight points 45 degrees apart, on a circle of 0.3 pad sizes that stays inside the pad's
    // half-width of 0.5. `from` is the heading of the first point as seen from the centre.
    auto around = [&](glm::vec3 centre, float from) {
        for (int i = 0; i < 8; ++i) {
            const float a = from + 45.0f * static_cast<float>(i);
            points.push_back(centre + Forward(a) * (road.padSize * 0.3f) + glm::vec3(0, 0.3f, 0));
        }
    };
    // The spacing must be above zero, or neither of the two road loops would end. This one stops
    // short of the road's end, and the downhill one starts exactly there.
    for (float d = 0.0f; d < length; d += road.trafficPointSpacing) lanePoint(d, 1.0f);
    // Heading minus 90 is the right-hand side, where the uphill lane arrives. At the start pad,
    // plus 90 is the side on which the downhill lane comes in.
    around(summitPad, segments.back().heading - 90.0f);
    for (float d = length; d > 0.0f; d -= road.trafficPointSpacing) lanePoint(d, -1.0f);
    around(startPad, segments.front().heading + 90.0f);
    return points;
}

engine::Toggle* AddToggle(GameObject& panel, std::string name, std::string caption, glm::vec2 position,
                          engine::ToggleGroup& group) {
    GameObject* object = panel.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(widgets::kCentre, position, {200.0f, 56.0f});
    object->AddComponent<engine::Image>()->color = Color(0.2f, 0.2f, 0.25f, 0.9f);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->SetGroup(&group);
    widgets::Label(*object, "Label", std::move(caption), widgets::kCentre, {}, {200.0f, 56.0f}, 24);
    return toggle;
}

// The map's own controls in the pause panel: the traffic slider and the handling choice.
void AddMapMenu(GameObject& pauseMenu, const MountainRoad& road, GameObject& driveControl,
                engine::TrafficSpawner& traffic) {
    // The pause menu passed in must have a child of this name.
    GameObject* panel = pauseMenu.transform()->Find("StopGamePanel")->gameObject();
    GameObject* sliderObject = panel->CreateChild("TrafficSlider");
    engine::RectTransform::Ensure(*sliderObject).Place(widgets::kCentre, {0.0f, -180.0f}, {360.0f, 30.0f});
    sliderObject->AddComponent<engine::Image>()->color = Color::Gray();
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->SetMaxValue(static_cast<float>(road.trafficSliderMax));
    slider->SetWholeNumbers(true);
    widgets::Label(*panel, "TrafficLabel", "ﮏﯿﻓﺍﺮﺗ", widgets::kCentre, {0.0f, -150.0f}, {360.0f, 30.0f}, 22);
    // Placed on DriveControl and not in the pause panel, so hiding the panel does not switch it
    // off.
    auto* chalosTraffic = driveControl.AddComponent<game::ChalosMapTraffic>();
    chalosTraffic->TStraffic = &traffic;
    chalosTraffic->TrafficSlider = slider;

    GameObject* handling = panel->CreateChild("RacingMod");
    engine::RectTransform::Ensure(*handling).Place(widgets::kCentre, {0.0f, -250.0f}, {440.0f, 60.0f});
    auto* group = handling->AddComponent<engine::ToggleGroup>();
    engine::Toggle* normal = AddToggle(*handling, "Normal", "ﯼﺩﺎﻋ", {-110.0f, 0.0f}, *group);
    engine::Toggle* drift = AddToggle(*handling, "Drift", "ﺖﻔﯾﺭﺩ", {110.0f, 0.0f}, *group);
    // Reads and binds its toggles whenever the pause panel is shown.
    auto* mod = handling->AddComponent<game::ChalosRacingMod>();
    // The toggles have to be set before the panel is first shown, since that is when they are
    // read.
    mod->Normal = normal;
    mod->Drift = drift;
}

}  // namespace

void MountainMap::Build(engine::Scene& scene, const MountainRoad& road) {
    const std::vector<MountainRoad::Segment> segments = road.Segments();
    // The road must have at least one segment, because the first and last are used directly for
    // the pads and headings.
    const float startHeading = segments.front().heading;
    const glm::vec3 startEdge = segments.front().from;
    const glm::vec3 startPadCentre = startEdge - Forward(startHeading) * (road.padSize * 0.5f - 1.0f);
    // The player starts 6 metres from the pad's centre towards the road, facing along it and 0.6
    // above the surface.
    GameObject* start = kit::AddPlayerStart(
        scene, startPadCentre + Forward(startHeading) * 6.0f + glm::vec3(0, 0.6f, 0), startHeading);
    kit::AddLighting(scene);

    AddRoad(scene, road, segments);
    // A pad extends in the direction of its heading, so the start pad is turned by 180 degrees to
    // lie behind the road's beginning.
    AddPad(scene, road, "StartPad", startEdge, startHeading + 180.0f);
    const glm::vec3 summitEdge = segments.back().to;
    AddPad(scene, road, "SummitPad", summitEdge, segments.back().heading);
    const glm::vec3 summitPadCentre =
        summitEdge + Forward(segments.back().heading) * (road.padSize * 0.5f - 1.0f);

    // The reversed extremes make the first point replace both. Only the segments' starting points
    // are counted, so valleyMargin also has to make room for the last segment and the two pads.
    glm::vec3 min(1e9f), max(-1e9f);
    for (const MountainRoad::Segment& s : segments) {
        min = glm::min(min, s.from);
        max = glm::max(max, s.from);
    }
    min -= glm::vec3(road.valleyMargin);
    max += glm::vec3(road.valleyMargin);
    AddValley(scene, road, {min.x, 0.0f, min.z}, {max.x, 0.0f, max.z}, start);

    GameObject* trafficObject = scene.CreateGameObject("Traffic");
    auto* traffic = trafficObject->AddComponent<engine::TrafficSpawner>();
    // The search stops at the first index without a template, so traffic cars must be registered
    // before the map is built and numbered from 0 without gaps.
    for (size_t i = 0; scene.engine().FindTemplate(TrafficCarTemplate(i)); ++i)
        traffic->trafficCarTemplates.push_back(TrafficCarTemplate(i));
    traffic->lanePoints.push_back(TrafficLoop(road, segments, startPadCentre, summitPadCentre));
    traffic->trafficSpeed = road.trafficSpeed;
    traffic->numberOfCars = road.trafficCars;

    GameObject* control = scene.CreateGameObject("DriveControl");
    control->AddComponent<game::ChalosChangeRacingMod>();

    // Where the cargo job finds its points: one child per point, on the shoulder of the road.
    GameObject* cargo = scene.CreateGameObject("CargoJob");
    auto points = [&](const char* listName, const char* pointName, const std::vector<float>& distances) {
        GameObject* list = cargo->CreateChild(listName);
        for (size_t i = 0; i < distances.size(); ++i) {
            float heading = 0.0f;
            const glm::vec3 at = road.PointAt(segments, distances[i], &heading);
            GameObject* point = list->CreateChild(pointName + std::to_string(i));
            // A quarter of the width to the right is the same line that the uphill traffic
            // follows.
            point->transform()->SetPosition(at + RightOf(heading) * (road.width * 0.25f));
            point->transform()->SetEulerAngles({0.0f, heading, 0.0f});
        }
    };
    points("PickupPoints", "Pickup", road.pickups);
    points("DeliveryPoints", "Delivery", road.deliveries);
    // The spots are read back from the points just created, so their positions cannot drift apart.
    // Pickup0 becomes "CargoPickup0"; the list names must match the ones used above.
    std::vector<std::pair<std::string, glm::vec3>> spots;
    for (GameObject* list : {cargo->transform()->Find("PickupPoints")->gameObject(),
                             cargo->transform()->Find("DeliveryPoints")->gameObject()})
        for (size_t i = 0; i < list->childCount(); ++i) {
            GameObject* point = list->transform()->GetChild(i)->gameObject();
            spots.emplace_back("Cargo" + point->name(), point->transform()->position());
        }
    spots.emplace_back("Viewpoint", summitPadCentre);
    kit::AddActivitySpots(scene, spots);

    // "Road" is the name of the surface object made in AddRoad, so the two have to change
    // together.
    kit::AddMinimap(scene, {"Road"}, 250.0f);
    kit::AddCameraRig(scene);
    kit::AddDrivingControls(scene);
    GameObject* pause = kit::AddPauseMenu(scene);
    AddMapMenu(*pause, road, *control, *traffic);
}

void MountainMap::Register(engine::Engine& engine) {
    engine::AssetBundles::Of(engine).RegisterSceneKind(
        Builder, [](const engine::AssetBundle& bundle) -> engine::Result<engine::SceneBuilder> {
            // An empty asset list and an asset that cannot be found both give null here and end in
            // the same error.
            const std::string* data =
                bundle.scene().assets.empty() ? nullptr : bundle.Find(bundle.scene().assets[0]);
            if (!data)
                return engine::Result<engine::SceneBuilder>::Fail("the mountain map names no road data");
            engine::Result<MountainRoad> road = MountainRoad::Parse(*data);
            if (!road) return engine::Result<engine::SceneBuilder>::Fail(road.error());
            // The builder shares ownership of the road, which keeps it alive after this callback
            // returns and lets the builder run without parsing again. Bad road data has already
            // been reported by then, before any object is created.
            auto shared = std::make_shared<const MountainRoad>(std::move(*road));
            return engine::SceneBuilder(
                [shared](engine::Scene& scene) { MountainMap::Build(scene, *shared); });
        });
    game::AssetBundleMapLoader::Install(engine);
}

}  // namespace content
