// The parking yard's looks round the level courses.
#include "content/drive/ParkingDressing.h"

#include <cmath>
#include <string>

#include "content/drive/DressingMesh.h"
#include "content/drive/MapKit.h"
#include "content/drive/NightLamps.h"
#include "content/drive/ParkingProps.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using P = ParkingLayout;
namespace kit = mapkit;

const Color kPaint(0.93f, 0.93f, 0.9f, 1.0f);
const Color kKerb(0.78f, 0.77f, 0.74f, 1.0f);
const Color kLamp(1.0f, 0.86f, 0.6f, 1.0f);
const Color kCarColours[] = {{0.7f, 0.1f, 0.1f, 1.0f},    {0.15f, 0.3f, 0.65f, 1.0f},
                             {0.85f, 0.85f, 0.82f, 1.0f}, {0.2f, 0.2f, 0.22f, 1.0f},
                             {0.55f, 0.58f, 0.6f, 1.0f},  {0.1f, 0.45f, 0.3f, 1.0f}};

void Solid(GameObject& parent, std::string name, glm::vec3 centre, glm::vec3 size, float yaw = 0.0f) {
    GameObject* object = parent.CreateChild(std::move(name));
    object->transform()->SetLocalPosition(centre);
    object->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    object->AddComponent<engine::BoxCollider>()->size = size;
}

// The kerb round the course area (low enough to mount), open at the entrance.
void Kerbs(GameObject& root, DressingMesh& kerb) {
    const glm::vec3 a = P::CourseMin, b = P::CourseMax;
    const float h = 0.15f, w = 0.3f;
    auto piece = [&](const std::string& name, glm::vec3 centre, glm::vec3 size) {
        kerb.Box(centre, size);
        Solid(root, name, centre, size);
    };
    piece("KerbNorth", {(a.x + b.x) * 0.5f, h * 0.5f, b.z}, {b.x - a.x + w, h, w});
    piece("KerbWest", {a.x, h * 0.5f, (a.z + b.z) * 0.5f}, {w, h, b.z - a.z});
    piece("KerbEast", {b.x, h * 0.5f, (a.z + b.z) * 0.5f}, {w, h, b.z - a.z});
    const float gap = P::EntranceHalfWidth;
    piece("KerbSouthWest", {(a.x - gap) * 0.5f, h * 0.5f, a.z}, {-gap - a.x + w, h, w});
    piece("KerbSouthEast", {(b.x + gap) * 0.5f, h * 0.5f, a.z}, {b.x - gap + w, h, w});
}

// Rows of bays north and south of the course area and along its sides; some hold a parked car.
void Bays(GameObject& root, DressingMesh& paint, DressingMesh& dark, DressingMesh (&bodies)[6]) {
    const DressingMesh body = ParkingProps::CarBody(), glass = ParkingProps::CarDark();
    int bay = 0, parked = 0;
    // A row of `count` bays 2.8 m wide, 5.5 m deep, starting at `from` along `step`, cars facing `yaw`.
    auto row = [&](glm::vec3 from, glm::vec3 step, glm::vec3 depth, int count, float yaw) {
        for (int k = 0; k <= count; ++k) {
            const glm::vec3 line = from + step * static_cast<float>(k) + depth * 0.5f;
            const bool alongZ = std::abs(depth.z) > 0.0f;
            paint.Mark({line.x, 0.03f, line.z}, 0.12f, 5.5f, alongZ ? 0.0f : 90.0f);
        }
        const glm::vec3 back = from + step * (static_cast<float>(count) * 0.5f) + depth;
        const bool alongZ = std::abs(depth.z) > 0.0f;
        paint.Mark({back.x, 0.03f, back.z}, 0.12f, 2.8f * static_cast<float>(count), alongZ ? 90.0f : 0.0f);
        for (int k = 0; k < count; ++k, ++bay) {
            if ((bay * 5 + 3) % 7 > 2) continue;  // about three bays in seven taken
            const glm::vec3 at = from + step * (static_cast<float>(k) + 0.5f) + depth * 0.5f;
            bodies[parked % 6].Append(body, at, yaw);
            dark.Append(glass, at, yaw);
            Solid(root, "ParkedCar" + std::to_string(parked++), at + glm::vec3(0.0f, 0.7f, 0.0f),
                  {1.9f, 1.4f, 4.4f}, yaw);
        }
    };
    row({-56.0f, 0.0f, 62.0f}, {2.8f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.5f}, 40, 0.0f);
    row({-56.0f, 0.0f, -62.0f}, {2.8f, 0.0f, 0.0f}, {0.0f, 0.0f, -5.5f}, 17, 180.0f);
    row({10.0f, 0.0f, -62.0f}, {2.8f, 0.0f, 0.0f}, {0.0f, 0.0f, -5.5f}, 17, 180.0f);
    row({-58.0f, 0.0f, -40.0f}, {0.0f, 0.0f, 2.8f}, {-5.5f, 0.0f, 0.0f}, 30, -90.0f);
    row({58.0f, 0.0f, -40.0f}, {0.0f, 0.0f, 2.8f}, {5.5f, 0.0f, 0.0f}, 30, 90.0f);
}

// Lamp posts round the course area: a pole and an arm drawn merged, each head its own lamp reaching
// well into the course area (the renderer keeps the nearest few lights, so the far side costs nothing).
void LampPosts(GameObject& root, NightLamps& night, DressingMesh& steel) {
    const glm::vec3 posts[] = {{-52.0f, 0.0f, -52.0f}, {52.0f, 0.0f, -52.0f},  {-52.0f, 0.0f, 56.0f},
                               {52.0f, 0.0f, 56.0f},   {-20.0f, 0.0f, -52.0f}, {20.0f, 0.0f, -52.0f},
                               {-20.0f, 0.0f, 56.0f},  {20.0f, 0.0f, 56.0f},   {-52.0f, 0.0f, 2.0f},
                               {52.0f, 0.0f, 2.0f}};
    int n = 0;
    for (const glm::vec3& at : posts) {
        // The arm reaches toward the course area.
        const glm::vec3 inward = glm::normalize(glm::vec3(-at.x, 0.0f, -at.z + 2.0f));
        steel.Tube(at, at + glm::vec3(0.0f, 8.0f, 0.0f), 0.14f, 0.09f, 8);
        const glm::vec3 end = at + glm::vec3(0.0f, 8.0f, 0.0f) + inward * 1.6f;
        steel.Tube(at + glm::vec3(0.0f, 7.9f, 0.0f), end, 0.06f, 0.06f, 6);
        Solid(root, "LampPost" + std::to_string(n), at + glm::vec3(0.0f, 4.0f, 0.0f), {0.35f, 8.0f, 0.35f});
        GameObject* head = kit::AddStrip(root, "LampHead" + std::to_string(n),
                                         end + glm::vec3(0.0f, -0.12f, 0.0f), {0.6f, 0.18f, 0.35f}, kLamp);
        head->GetComponent<engine::MeshRenderer>()->castShadows = false;
        auto* light = head->AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->color = kLamp;
        light->range = 34.0f;
        light->intensity = 1.3f;
        light->SetEnabled(false);
        night.Lamps.push_back(light);
        ++n;
    }
}

// The attendant's booth by the entrance with its raised boom, and striped barriers along the lane.
void Booth(GameObject& root, DressingMesh& white, DressingMesh& red, DressingMesh& dark) {
    const glm::vec3 at(11.0f, 0.0f, -53.0f);
    white.Box(at + glm::vec3(0.0f, 1.3f, 0.0f), {3.0f, 2.6f, 2.4f});
    white.Box(at + glm::vec3(0.0f, 2.75f, 0.0f), {3.6f, 0.3f, 3.0f});
    red.Box(at + glm::vec3(0.0f, 2.95f, 0.0f), {3.4f, 0.12f, 2.8f});
    dark.Box(at + glm::vec3(0.0f, 1.75f, 1.21f), {2.4f, 1.0f, 0.05f});
    dark.Box(at + glm::vec3(-1.51f, 1.75f, 0.0f), {0.05f, 1.0f, 1.8f});
    dark.Box(at + glm::vec3(0.4f, 0.95f, -1.21f), {0.8f, 1.9f, 0.05f});  // door
    Solid(root, "Booth", at + glm::vec3(0.0f, 1.4f, 0.0f), {3.6f, 2.8f, 3.0f});
    // The boom, raised: a post and the striped arm standing up beside the entrance.
    const glm::vec3 post(7.5f, 0.0f, -48.0f);
    white.Box(post + glm::vec3(0.0f, 0.55f, 0.0f), {0.5f, 1.1f, 0.5f});
    for (int k = 0; k < 6; ++k)
        (k % 2 ? white : red).Box(post + glm::vec3(0.0f, 1.35f + 0.8f * k, 0.0f), {0.12f, 0.8f, 0.12f});
    Solid(root, "BoomPost", post + glm::vec3(0.0f, 0.55f, 0.0f), {0.5f, 1.1f, 0.5f});
    // Barriers lining the lane from the yard to the entrance.
    const DressingMesh stripes = ParkingProps::Stripes({3.0f, 0.8f, 0.4f}, 0.3f);
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 centre(side * (P::EntranceHalfWidth + 0.5f), 0.5f, -56.0f - 3.4f * k);
            white.Box(centre, {0.4f, 0.8f, 3.0f});
            red.Append(stripes, centre, 90.0f);
            Solid(root, "LaneBarrier", centre, {0.4f, 0.8f, 3.0f});
        }
}

}  // namespace

GameObject* AddParkingDressing(engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject("CourseDressing");
    auto* night = scene.CreateGameObject("NightLamps")->AddComponent<NightLamps>();
    if (GameObject* sun = scene.Find("Sun")) night->Sun = sun->GetComponent<engine::Light>();

    const glm::vec3 a = P::CourseMin, b = P::CourseMax;
    kit::AddStrip(*root, "CourseAsphalt", {(a.x + b.x) * 0.5f, 0.012f, (a.z + b.z) * 0.5f},
                  {b.x - a.x, 0.006f, b.z - a.z}, Color(0.2f, 0.2f, 0.22f, 1.0f));
    DressingMesh kerb, paint, dark, steel, white, red, bodies[6];
    Kerbs(*root, kerb);
    Bays(*root, paint, dark, bodies);
    LampPosts(*root, *night, steel);
    Booth(*root, white, red, dark);
    // The lane from the yard's south wall to the entrance: edge lines.
    for (float side : {-1.0f, 1.0f})
        paint.Mark({side * (P::EntranceHalfWidth - 0.4f), 0.03f, -97.0f}, 0.15f, 102.0f);
    AddDressing(*root, "Kerbs", kerb, kKerb, true);
    AddDressing(*root, "BayPaint", paint, kPaint);
    AddDressing(*root, "Steel", steel, Color(0.45f, 0.47f, 0.5f, 1.0f), true);
    AddDressing(*root, "White", white, Color(0.92f, 0.92f, 0.9f, 1.0f), true);
    AddDressing(*root, "Red", red, Color(0.8f, 0.12f, 0.1f, 1.0f), true);
    AddDressing(*root, "Dark", dark, Color(0.08f, 0.09f, 0.1f, 1.0f), true);
    for (int k = 0; k < 6; ++k)
        if (!bodies[k].empty())
            AddDressing(*root, "ParkedCars" + std::to_string(k), bodies[k], kCarColours[k], true);
    return root;
}

}  // namespace content
