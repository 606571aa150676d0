// The airport's looks: paint, lights, buildings' details, parked aircraft and ground equipment.
#include "content/drive/AirportDressing.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/drive/AirportProps.h"
#include "content/drive/DressingMesh.h"
#include "content/drive/MapKit.h"
#include "content/drive/NightLamps.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using L = AirportLayout;
namespace kit = mapkit;

const Color kTarmac(0.25f, 0.25f, 0.27f, 1.0f);
const Color kApron(0.36f, 0.36f, 0.37f, 1.0f);
const Color kWhitePaint(0.93f, 0.93f, 0.9f, 1.0f);
const Color kYellowPaint(0.95f, 0.75f, 0.1f, 1.0f);
const Color kConcrete(0.72f, 0.71f, 0.68f, 1.0f);
const Color kCladding(0.6f, 0.63f, 0.67f, 1.0f);
const Color kGlass(0.22f, 0.34f, 0.46f, 1.0f);
const Color kFrame(0.28f, 0.3f, 0.33f, 1.0f);
const Color kWarmLight(1.0f, 0.85f, 0.55f, 1.0f);

constexpr float kPaintY = 0.04f;  // over every paved strip

// A collider without a drawn shape (the drawn part is in a merged mesh), placed in its parent's frame.
void Solid(GameObject& parent, std::string name, glm::vec3 centre, glm::vec3 size, float yaw = 0.0f) {
    GameObject* object = parent.CreateChild(std::move(name));
    object->transform()->SetLocalPosition(centre);
    object->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    object->AddComponent<engine::BoxCollider>()->size = size;
}

// A drawn box with its own light: a lamp head that glows (and lights) while the light is on.
engine::Light* AddLampHead(GameObject& parent, std::string name, glm::vec3 at, glm::vec3 size, Color color,
                           float range, float intensity) {
    GameObject* head = kit::AddStrip(parent, std::move(name), at, size, color);
    head->GetComponent<engine::MeshRenderer>()->castShadows = false;
    auto* light = head->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = color;
    light->range = range;
    light->intensity = intensity;
    light->SetEnabled(false);
    return light;
}

// The seven segments of a painted digit `width` across and `height` long, its foot at `foot`, read by a
// pilot heading along `yaw` (the digit's top lies further along the heading).
void Digit(DressingMesh& paint, int digit, glm::vec3 foot, float yaw, float width, float height) {
    // Segments a b c d e f g as bits, for 0..9.
    static constexpr int kSegments[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float bar = width * 0.22f, w = width * 0.5f, h = height;
    const float c = std::cos(glm::radians(yaw)), s = std::sin(glm::radians(yaw));
    // Across (the pilot's right) and along the heading.
    const glm::vec3 along(s, 0.0f, c), right(-c, 0.0f, s);
    auto mark = [&](float x, float y, float across, float length) {
        paint.Mark(foot + right * x + along * y, across, length, yaw);
    };
    const int bits = kSegments[digit % 10];
    if (bits & 0x01) mark(0.0f, h - bar * 0.5f, width, bar);           // a: top
    if (bits & 0x02) mark(w - bar * 0.5f, h * 0.75f, bar, h * 0.5f);   // b: top right
    if (bits & 0x04) mark(w - bar * 0.5f, h * 0.25f, bar, h * 0.5f);   // c: bottom right
    if (bits & 0x08) mark(0.0f, bar * 0.5f, width, bar);               // d: bottom
    if (bits & 0x10) mark(-w + bar * 0.5f, h * 0.25f, bar, h * 0.5f);  // e: bottom left
    if (bits & 0x20) mark(-w + bar * 0.5f, h * 0.75f, bar, h * 0.5f);  // f: top left
    if (bits & 0x40) mark(0.0f, h * 0.5f, width, bar);                 // g: middle
}

// The runway's white paint: edge lines, centre dashes, at each end the threshold bars ("piano keys"),
// the designation and the touchdown-zone and aiming-point marks.
void RunwayPaint(DressingMesh& paint) {
    const float x = L::RunwayX, half = L::RunwayLength * 0.5f, edge = L::RunwayWidth * 0.5f - 1.2f;
    for (float side : {-1.0f, 1.0f})
        paint.Mark({x + side * edge, kPaintY, 0.0f}, 0.9f, L::RunwayLength - 8.0f);
    for (float z = -half + 110.0f; z < half - 110.0f; z += 50.0f)
        paint.Mark({x, kPaintY, z + 15.0f}, 0.9f, 30.0f);
    for (float end : {-1.0f, 1.0f}) {
        // `in` runs from this end toward the middle; the heading of a landing from this end.
        const float yaw = end < 0.0f ? 0.0f : 180.0f;
        auto at = [&](float across, float in) { return glm::vec3(x + across, kPaintY, end * (half - in)); };
        for (int k = 0; k < 5; ++k)
            for (float side : {-1.0f, 1.0f}) paint.Mark(at(side * (4.0f + 3.6f * k), 24.0f), 1.8f, 30.0f);
        paint.Mark(at(0.0f, 4.0f), L::RunwayWidth - 3.0f, 1.2f);  // threshold line
        // The designation: the heading in tens of degrees, 36 landing north, 18 landing south.
        const int number = end < 0.0f ? 36 : 18;
        const float dx = end < 0.0f ? 1.0f : -1.0f;  // the pilot's right is -x heading north
        Digit(paint, number / 10, at(dx * 4.5f, 48.0f), yaw, 6.0f, 16.0f);
        Digit(paint, number % 10, at(-dx * 4.5f, 48.0f), yaw, 6.0f, 16.0f);
        // Touchdown zone: three, two and one bars a side; the aiming point's two wide bars.
        const struct {
            float in;
            int bars;
        } zones[] = {{150.0f, 3}, {450.0f, 2}, {600.0f, 1}};
        for (const auto& zone : zones)
            for (int k = 0; k < zone.bars; ++k)
                for (float side : {-1.0f, 1.0f})
                    paint.Mark(at(side * (5.0f + 2.6f * k), zone.in + 11.0f), 1.8f, 22.5f);
        for (float side : {-1.0f, 1.0f}) paint.Mark(at(side * 10.0f, 322.0f), 6.0f, 45.0f);
    }
}

// Yellow taxiway paint: centre lines (taxiways, links and the apron's lanes), the hold-short marks
// before the runway, the stands' lead-in lines and stop bars.
void TaxiwayPaint(DressingMesh& paint, DressingMesh& white) {
    const float runwayEdge = L::RunwayX - L::RunwayWidth * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * L::TaxiwayZ;
        paint.Mark({(-102.0f + runwayEdge) * 0.5f, kPaintY, z}, 0.3f, runwayEdge + 102.0f, 90.0f);
        // Link from the apron's corner up to the taxiway.
        paint.Mark({-90.0f, kPaintY, side * (200.0f + L::TaxiwayZ) * 0.5f - side * 6.0f}, 0.3f, 212.0f);
        // Hold short: two solid lines and two dashed ones across the taxiway, 20 m before the runway.
        const float hold = runwayEdge - 20.0f;
        for (int k = 0; k < 2; ++k)
            paint.Mark({hold - 0.9f * k, kPaintY, z}, 0.3f, L::TaxiwayWidth - 2.0f, 90.0f);
        for (int k = 0; k < 2; ++k)
            for (float d = -L::TaxiwayWidth * 0.5f + 1.5f; d < L::TaxiwayWidth * 0.5f - 1.5f; d += 2.0f)
                paint.Mark({hold + 1.2f + 0.9f * k, kPaintY, z + d + 0.5f}, 0.3f, 1.0f);
    }
    // The apron's lane in front of the stands and its turn to the links.
    paint.Mark({-230.0f, kPaintY, 0.0f}, 0.3f, 380.0f);
    for (float side : {-1.0f, 1.0f}) paint.Mark({-160.0f, kPaintY, side * 190.0f}, 0.3f, 140.0f, 90.0f);
    for (float zs : L::StandZ) {
        // Lead-in line, stop bar and the stand's white safety box.
        const float stop = L::StandNoseX + 4.0f;  // under the nose wheel
        paint.Mark({(-230.0f + stop) * 0.5f, kPaintY, zs}, 0.3f, -230.0f - stop, 90.0f);
        paint.Mark({stop, kPaintY, zs}, 0.5f, 6.0f);
        const float x0 = L::StandNoseX - 4.0f, x1 = L::StandNoseX + 42.0f;
        for (float side : {-1.0f, 1.0f})
            white.Mark({(x0 + x1) * 0.5f, kPaintY, zs + side * 20.0f}, 0.25f, x1 - x0, 90.0f);
        white.Mark({x1, kPaintY, zs}, 0.25f, 40.0f);
    }
}

// The lamps along the paved edges, merged per colour: runway edges, thresholds and approach rows,
// taxiway edges.
void FieldLights(DressingMesh& edge, DressingMesh& green, DressingMesh& blue) {
    const float x = L::RunwayX, half = L::RunwayLength * 0.5f;
    auto lamp = [](DressingMesh& mesh, glm::vec3 at) {
        mesh.Box(at + glm::vec3(0.0f, 0.06f, 0.0f), {0.4f, 0.12f, 0.4f});
        mesh.Box(at + glm::vec3(0.0f, 0.3f, 0.0f), {0.22f, 0.36f, 0.22f});
    };
    for (float z = -half + 10.0f; z <= half - 10.0f; z += 60.0f)
        for (float side : {-1.0f, 1.0f}) lamp(edge, {x + side * (L::RunwayWidth * 0.5f + 1.5f), 0.0f, z});
    for (float end : {-1.0f, 1.0f}) {
        for (float a = -L::RunwayWidth * 0.5f; a <= L::RunwayWidth * 0.5f + 0.01f; a += 3.0f)
            lamp(green, {x + a, 0.0f, end * (half + 3.0f)});
        // Approach rows: a bar of five lamps every 30 m out from the end, on short posts.
        for (int row = 1; row <= 5; ++row) {
            const float z = end * (half + 30.0f * row);
            for (int k = -2; k <= 2; ++k) lamp(edge, {x + 1.5f * k, 0.0f, z});
            edge.Box({x, 0.3f, z}, {7.0f, 0.1f, 0.1f});
        }
    }
    const float runwayEdge = x - L::RunwayWidth * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        for (float a = -100.0f; a < runwayEdge - 4.0f; a += 25.0f)
            for (float s : {-1.0f, 1.0f})
                lamp(blue, {a, 0.0f, side * L::TaxiwayZ + s * (L::TaxiwayWidth * 0.5f + 1.0f)});
        for (float a = 215.0f; a < L::TaxiwayZ - 15.0f; a += 25.0f)
            for (float s : {-1.0f, 1.0f})
                lamp(blue, {-90.0f + s * (L::TaxiwayWidth * 0.5f + 1.0f), 0.0f, side * a});
    }
}

GameObject* Glass(GameObject& parent, std::string name, const DressingMesh& mesh) {
    GameObject* object = AddDressing(parent, std::move(name), mesh, kGlass);
    object->GetComponent<engine::MeshRenderer>()->material()->SetFloat("_ReflectionStrength", 0.7f);
    return object;
}

// The terminal's glass front with its frame, a canopy, roof plant and the jet bridges to the stands;
// the lit windows shown at night.
void Terminal(GameObject& root, NightLamps& night) {
    const float fx = L::TerminalFrontX, length = 296.0f;
    DressingMesh glass, frame, concrete, lit;
    glass.Box({fx + 0.25f, 9.5f, 0.0f}, {0.5f, 15.0f, length});
    for (float z = -length * 0.5f; z <= length * 0.5f + 0.01f; z += 6.0f)
        frame.Box({fx + 0.6f, 9.5f, z}, {0.3f, 15.0f, 0.3f});
    for (float y : {2.1f, 7.0f, 12.0f, 16.9f}) frame.Box({fx + 0.6f, y, 0.0f}, {0.32f, 0.3f, length});
    concrete.Box({fx + 4.0f, 20.2f, 0.0f}, {10.0f, 0.8f, length + 6.0f});   // canopy
    concrete.Box({fx - 20.0f, 21.0f, 0.0f}, {40.0f, 2.0f, length + 4.0f});  // parapet
    for (int k = 0; k < 6; ++k)
        concrete.Box({fx - 14.0f - 6.0f * (k % 2), 23.0f, -110.0f + 44.0f * k}, {6.0f, 2.0f, 9.0f});
    // Two floors of lit panes at night, some dark.
    for (int floor = 0; floor < 3; ++floor)
        for (int pane = 0; pane < 49; ++pane) {
            if ((pane * 7 + floor * 3) % 5 == 0) continue;
            lit.Box({fx + 0.55f, 4.6f + 4.95f * floor, -length * 0.5f + 3.0f + 6.0f * pane},
                    {0.1f, 4.3f, 5.6f});
        }
    // Jet bridges: a rotunda at the glass, the tunnel to the airliner's front door, its leg and cab.
    for (float zs : L::StandZ) {
        const glm::vec3 from(fx + 3.0f, 4.6f, zs - 9.0f), door(L::StandNoseX + 4.0f, 4.6f, zs - 2.6f);
        concrete.Box({fx + 2.0f, 3.0f, zs - 9.0f}, {3.6f, 6.0f, 3.6f});
        const glm::vec3 d = door - from;
        const float yaw = glm::degrees(std::atan2(d.x, d.z)), length2 = glm::length(d) - 1.5f;
        const glm::vec3 mid = from + d * (length2 * 0.5f / glm::length(d));
        frame.Box(mid, {2.8f, 2.8f, length2}, yaw);
        const glm::vec3 cab = from + d * ((length2 + 0.6f) / glm::length(d));
        frame.Box(cab, {3.4f, 3.1f, 1.8f}, yaw);
        const glm::vec3 leg = from + d * (0.8f * length2 / glm::length(d));
        concrete.Box({leg.x, 1.6f, leg.z}, {0.5f, 3.2f, 0.5f});
        concrete.Box({leg.x, 0.35f, leg.z}, {1.8f, 0.7f, 1.0f}, yaw + 90.0f);
        Solid(root, "JetBridgeLeg", {leg.x, 1.6f, leg.z}, {1.8f, 3.2f, 1.0f}, yaw + 90.0f);
    }
    Glass(root, "TerminalGlass", glass);
    AddDressing(root, "TerminalFrame", frame, kFrame, true);
    AddDressing(root, "TerminalConcrete", concrete, kConcrete, true);
    GameObject* windows = AddGlowDressing(root, "TerminalLitWindows", lit, kWarmLight, kWarmLight);
    windows->SetActive(false);
    night.NightOnly.push_back(windows);
    night.Lamps.push_back(windows->GetComponent<engine::Light>());
}

// The tower's cab on top of its shaft ("Tower" in the airfield), its roof, antenna and red beacon.
void TowerCab(GameObject& root, NightLamps& night, glm::vec3 base) {
    DressingMesh glass, concrete, lit;
    const glm::vec3 top = base + glm::vec3(0.0f, 30.0f, 0.0f);
    concrete.Tube(top, top + glm::vec3(0.0f, 0.8f, 0.0f), 7.6f, 7.6f, 8);
    glass.Tube(top + glm::vec3(0.0f, 0.8f, 0.0f), top + glm::vec3(0.0f, 4.8f, 0.0f), 7.0f, 7.6f, 8);
    lit.Tube(top + glm::vec3(0.0f, 0.9f, 0.0f), top + glm::vec3(0.0f, 4.7f, 0.0f), 7.1f, 7.7f, 8);
    concrete.Tube(top + glm::vec3(0.0f, 4.8f, 0.0f), top + glm::vec3(0.0f, 5.6f, 0.0f), 8.0f, 7.4f, 8);
    concrete.Tube(top + glm::vec3(0.0f, 5.6f, 0.0f), top + glm::vec3(0.0f, 12.0f, 0.0f), 0.2f, 0.08f, 6);
    Glass(root, "TowerCabGlass", glass);
    AddDressing(root, "TowerCabConcrete", concrete, kConcrete, true);
    GameObject* cab = AddGlowDressing(root, "TowerCabLit", lit, Color(0.55f, 0.9f, 0.7f, 1.0f),
                                      Color(0.55f, 0.9f, 0.7f, 1.0f));
    cab->SetActive(false);
    night.NightOnly.push_back(cab);
    night.Lamps.push_back(cab->GetComponent<engine::Light>());
    night.Lamps.push_back(AddLampHead(root, "TowerBeacon", top + glm::vec3(0.0f, 12.2f, 0.0f),
                                      glm::vec3(0.4f), Color(1.0f, 0.15f, 0.1f, 1.0f), 1.0f, 1.0f));
}

// Door panels of the hangars (the big one slid open to both sides, the small one shut), and the big
// hangar's lamps inside.
void HangarDoors(GameObject& root, NightLamps& night) {
    DressingMesh doors, lamps;
    // The big hangar: 80 m wide (x -290..-210), its door side at z = 290; 4 panels of 19 m.
    for (int k = 0; k < 4; ++k) {
        const float side = k < 2 ? -1.0f : 1.0f, stack = static_cast<float>(k % 2);
        const glm::vec3 at(-250.0f + side * (30.0f - 1.0f * stack), 6.5f, 289.2f - 0.7f * stack);
        doors.Box(at, {19.0f, 13.0f, 0.5f});
        Solid(root, "HangarDoor" + std::to_string(k), at, {19.0f, 13.0f, 0.5f});
    }
    for (int k = 0; k < 4; ++k) lamps.Box({-280.0f + 20.0f * k + 10.0f, 15.2f, 320.0f}, {1.0f, 0.3f, 40.0f});
    // The small hangar: 60 m (x -185..-125), door side at z = 295, shut.
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 at(-175.0f + 20.0f * k, 5.75f, 294.6f - 0.6f * (k % 2));
        doors.Box(at, {20.0f, 11.5f, 0.5f});
        Solid(root, "HangarDoorShut" + std::to_string(k), at, {20.0f, 11.5f, 0.5f});
    }
    AddDressing(root, "HangarDoors", doors, Color(0.42f, 0.48f, 0.56f, 1.0f), true);
    GameObject* inside =
        AddGlowDressing(root, "HangarLamps", lamps, Color(0.85f, 0.85f, 0.8f, 1.0f), kWarmLight);
    night.Lamps.push_back(inside->GetComponent<engine::Light>());
    // One real lamp lights the floor inside.
    GameObject* bulb = root.CreateChild("HangarLight");
    bulb->transform()->SetPosition({-250.0f, 12.0f, 315.0f});
    auto* light = bulb->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = kWarmLight;
    light->range = 45.0f;
    light->intensity = 1.2f;
    light->SetEnabled(false);
    night.Lamps.push_back(light);
}

// Floodlight masts at the apron's corners: a mast, and a head that carries one of the few real lights.
void Floodlights(GameObject& root, NightLamps& night, DressingMesh& steel) {
    const glm::vec3 masts[] = {
        {-246.0f, 0.0f, -205.0f}, {-246.0f, 0.0f, 205.0f}, {-58.0f, 0.0f, -205.0f}, {-58.0f, 0.0f, 205.0f}};
    int n = 0;
    for (const glm::vec3& at : masts) {
        steel.Tube(at, at + glm::vec3(0.0f, 22.0f, 0.0f), 0.45f, 0.25f, 8);
        steel.Box(at + glm::vec3(0.0f, 22.2f, 0.0f), {4.0f, 0.3f, 0.6f});
        Solid(root, "FloodMast" + std::to_string(n), at + glm::vec3(0.0f, 11.0f, 0.0f), {0.9f, 22.0f, 0.9f});
        night.Lamps.push_back(AddLampHead(root, "FloodHead" + std::to_string(n++),
                                          at + glm::vec3(0.0f, 22.8f, 0.0f), {3.6f, 0.9f, 0.9f}, kWarmLight,
                                          70.0f, 1.4f));
    }
}

// The perimeter fence: posts and three wires drawn merged, one collider a side.
void Fence(GameObject& root, DressingMesh& steel) {
    const float x = 396.0f, z = 1196.0f, h = 2.4f;
    for (float a = -x; a <= x + 0.1f; a += 12.0f)
        for (float side : {-1.0f, 1.0f}) steel.Box({a, h * 0.5f, side * z}, {0.12f, h, 0.12f});
    for (float a = -z; a <= z + 0.1f; a += 12.0f)
        for (float side : {-1.0f, 1.0f}) steel.Box({side * x, h * 0.5f, a}, {0.12f, h, 0.12f});
    for (float y : {0.5f, 1.4f, 2.3f})
        for (float side : {-1.0f, 1.0f}) {
            steel.Box({0.0f, y, side * z}, {2.0f * x, 0.04f, 0.04f});
            steel.Box({side * x, y, 0.0f}, {0.04f, 0.04f, 2.0f * z});
        }
    for (float side : {-1.0f, 1.0f}) {
        Solid(root, "FenceNS", {0.0f, h * 0.5f, side * z}, {2.0f * x, h, 0.3f});
        Solid(root, "FenceEW", {side * x, h * 0.5f, 0.0f}, {0.3f, h, 2.0f * z});
    }
}

// The windsock east of the runway: a striped cone on a pole, blown toward the east.
void Windsock(GameObject& root, DressingMesh& steel, glm::vec3 at) {
    DressingMesh orange, white;
    steel.Tube(at, at + glm::vec3(0.0f, 7.0f, 0.0f), 0.12f, 0.08f, 6);
    const glm::vec3 top = at + glm::vec3(0.15f, 6.7f, 0.0f);
    for (int k = 0; k < 5; ++k) {
        const float a = 0.8f * k, b = 0.8f * (k + 1);
        // The sock droops a little toward its tail.
        (k % 2 ? white : orange)
            .Tube(top + glm::vec3(a, -0.06f * a, 0.0f), top + glm::vec3(b, -0.06f * b, 0.0f),
                  0.55f - 0.06f * a, 0.55f - 0.06f * b, 8);
    }
    AddDressing(root, "WindsockOrange", orange, Color(1.0f, 0.42f, 0.05f, 1.0f), true);
    AddDressing(root, "WindsockWhite", white, kWhitePaint, true);
}

// The parked airliners at the stands, their colliders and the service vehicles round them.
void Stands(GameObject& root, AirportProps& props) {
    int n = 0;
    for (float zs : L::StandZ) {
        // Nose toward the terminal (-x).
        const glm::vec3 centre(L::StandNoseX + 18.5f, 0.0f, zs);
        props.AddAirliner(centre, -90.0f);
        GameObject* plane = root.CreateChild("Airliner" + std::to_string(n));
        plane->transform()->SetPosition(centre);
        plane->transform()->SetEulerAngles({0.0f, -90.0f, 0.0f});
        for (const AirlinerBox& box : kAirlinerBoxes) Solid(*plane, "Body", box.centre, box.size);
        // Behind the tail a baggage train; at alternate stands a fuel truck by the wing or a stair
        // truck at the rear door.
        const glm::vec3 train(L::StandNoseX + 50.0f, 0.0f, zs + 9.0f);
        props.AddBaggageTrain(train, 180.0f, 3);
        Solid(root, "BaggageTrain" + std::to_string(n), train + glm::vec3(0.0f, 0.8f, 5.0f),
              {1.6f, 1.6f, 13.0f});
        if (n % 2 == 0) {
            const glm::vec3 truck(L::StandNoseX + 14.0f, 0.0f, zs + 24.0f);
            props.AddFuelTruck(truck, 90.0f);
            Solid(root, "FuelTruck" + std::to_string(n), truck + glm::vec3(0.0f, 1.6f, 0.0f),
                  {8.0f, 3.2f, 2.4f});
        } else {
            const glm::vec3 truck(L::StandNoseX + 32.5f, 0.0f, zs + 5.8f);
            props.AddStairTruck(truck, 180.0f);
            Solid(root, "StairTruck" + std::to_string(n), truck + glm::vec3(0.0f, 1.2f, 0.0f),
                  {2.2f, 2.4f, 6.0f});
        }
        ++n;
    }
    // A tug and a fuel truck parked by the big hangar.
    props.AddBaggageTrain({-205.0f, 0.0f, 270.0f}, 90.0f, 0);
    Solid(root, "Tug", {-205.0f, 0.8f, 270.0f}, {1.6f, 1.6f, 2.8f}, 90.0f);
    props.AddFuelTruck({-190.0f, 0.0f, 280.0f}, 90.0f);
    Solid(root, "FuelTruckHangar", {-190.0f, 1.6f, 280.0f}, {2.4f, 3.2f, 8.0f}, 90.0f);
}

}  // namespace

void AddAirfield(engine::Scene& scene, GameObject& field) {
    const float runwayEdge = L::RunwayX - L::RunwayWidth * 0.5f;
    kit::AddStrip(field, "Runway", {L::RunwayX, 0.01f, 0.0f}, {L::RunwayWidth, 0.02f, L::RunwayLength},
                  kTarmac);
    // The runway's shoulders, paler.
    for (float side : {-1.0f, 1.0f})
        kit::AddStrip(field, side < 0 ? "ShoulderWest" : "ShoulderEast",
                      {L::RunwayX + side * (L::RunwayWidth * 0.5f + 3.5f), 0.008f, 0.0f},
                      {7.0f, 0.016f, L::RunwayLength}, Color(0.42f, 0.42f, 0.4f, 1.0f));
    const float taxiLength = runwayEdge + 110.0f;
    kit::AddStrip(field, "TaxiwayNorth", {runwayEdge - taxiLength * 0.5f, 0.012f, L::TaxiwayZ},
                  {taxiLength, 0.02f, L::TaxiwayWidth}, kTarmac);
    kit::AddStrip(field, "TaxiwaySouth", {runwayEdge - taxiLength * 0.5f, 0.012f, -L::TaxiwayZ},
                  {taxiLength, 0.02f, L::TaxiwayWidth}, kTarmac);
    kit::AddStrip(field, "TaxiwayLinkNorth", {-90.0f, 0.013f, 306.0f}, {L::TaxiwayWidth, 0.02f, 212.0f},
                  kTarmac);
    kit::AddStrip(field, "TaxiwayLinkSouth", {-90.0f, 0.013f, -306.0f}, {L::TaxiwayWidth, 0.02f, 212.0f},
                  kTarmac);
    const glm::vec3 apronCentre = (L::ApronMin + L::ApronMax) * 0.5f, apronSize = L::ApronMax - L::ApronMin;
    kit::AddStrip(field, "Tarmac", {apronCentre.x, 0.014f, apronCentre.z}, {apronSize.x, 0.02f, apronSize.z},
                  kApron);
    kit::AddStrip(field, "HangarApron", {-200.0f, 0.015f, 247.0f}, {200.0f, 0.02f, 94.0f}, kApron);
    kit::AddStrip(field, "TowerApron", {-235.0f, 0.015f, -265.0f}, {70.0f, 0.02f, 130.0f}, kApron);

    kit::AddBlock(scene, &field, "Terminal", {-340.0f, 10.0f, 0.0f}, {40.0f, 20.0f, 300.0f}, kConcrete);
    // The big hangar: back and side walls and the roof, open at its door side (z = 290); and the small one.
    const Color walls = kCladding;
    kit::AddBlock(scene, &field, "Hangar", {-250.0f, 8.0f, 349.5f}, {80.0f, 16.0f, 1.0f}, walls);
    kit::AddBlock(scene, &field, "HangarWallWest", {-289.5f, 8.0f, 320.0f}, {1.0f, 16.0f, 60.0f}, walls);
    kit::AddBlock(scene, &field, "HangarWallEast", {-210.5f, 8.0f, 320.0f}, {1.0f, 16.0f, 60.0f}, walls);
    kit::AddBlock(scene, &field, "HangarRoof", {-250.0f, 16.5f, 320.0f}, {82.0f, 1.0f, 62.0f},
                  Color(0.5f, 0.52f, 0.55f, 1.0f));
    kit::AddBlock(scene, &field, "HangarLintel", {-250.0f, 14.5f, 290.5f}, {80.0f, 3.0f, 1.0f}, walls);
    kit::AddBlock(scene, &field, "HangarSmall", {-155.0f, 7.0f, 320.0f}, {60.0f, 14.0f, 50.0f},
                  Color(0.66f, 0.6f, 0.52f, 1.0f));
    kit::AddBlock(scene, &field, "Tower", {-250.0f, 15.0f, -300.0f}, {10.0f, 30.0f, 10.0f}, kConcrete);
    kit::AddBlock(scene, &field, "TowerBase", {-250.0f, 3.0f, -285.0f}, {24.0f, 6.0f, 18.0f}, kCladding);
}

GameObject* AddAirportDressing(engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject("AirfieldDressing");
    GameObject* switchObject = scene.CreateGameObject("NightLamps");
    auto* night = switchObject->AddComponent<NightLamps>();
    if (GameObject* sun = scene.Find("Sun")) night->Sun = sun->GetComponent<engine::Light>();

    DressingMesh white, yellow, edge, green, blue, steel;
    RunwayPaint(white);
    TaxiwayPaint(yellow, white);
    FieldLights(edge, green, blue);
    AddDressing(*root, "RunwayPaint", white, kWhitePaint);
    AddDressing(*root, "TaxiwayPaint", yellow, kYellowPaint);
    const struct {
        const char* name;
        const DressingMesh& mesh;
        Color color, glow;
    } rows[] = {{"EdgeLights", edge, Color(0.95f, 0.92f, 0.8f, 1.0f), Color(1.0f, 0.95f, 0.8f, 1.0f)},
                {"ThresholdLights", green, Color(0.2f, 0.9f, 0.35f, 1.0f), Color(0.2f, 1.0f, 0.4f, 1.0f)},
                {"TaxiwayLights", blue, Color(0.2f, 0.4f, 1.0f, 1.0f), Color(0.3f, 0.5f, 1.0f, 1.0f)}};
    for (const auto& row : rows)
        night->Lamps.push_back(
            AddGlowDressing(*root, row.name, row.mesh, row.color, row.glow)->GetComponent<engine::Light>());

    Terminal(*root, *night);
    TowerCab(*root, *night, {-250.0f, 0.0f, -300.0f});
    HangarDoors(*root, *night);
    Floodlights(*root, *night, steel);
    Fence(*root, steel);
    Windsock(*root, steel, {L::RunwayX + 40.0f, 0.0f, 300.0f});
    AddDressing(*root, "Steel", steel, Color(0.5f, 0.52f, 0.55f, 1.0f), true);

    AirportProps props;
    Stands(*root, props);
    AddDressing(*root, "PropsWhite", props.white, Color(0.94f, 0.95f, 0.96f, 1.0f), true);
    AddDressing(*root, "PropsLivery", props.livery, Color(0.1f, 0.35f, 0.7f, 1.0f), true);
    AddDressing(*root, "PropsDark", props.dark, Color(0.1f, 0.11f, 0.13f, 1.0f), true);
    AddDressing(*root, "PropsYellow", props.yellow, Color(0.95f, 0.72f, 0.1f, 1.0f), true);
    return root;
}

}  // namespace content
