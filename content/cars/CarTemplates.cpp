#include "content/cars/CarTemplates.h"

#include <algorithm>
#include <cmath>

#include "content/cars/CarBody.h"
#include "content/cars/CustomisationParts.h"

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/drive/PlayerCarSpawn.h"
#include "game/drive/TrafficContract.h"

namespace content {
namespace {

using engine::GameObject;

constexpr const char* kGroups[] = {"Spoilers",    "Hoods",      "Roofs",     "Egzozs",
                                   "BokselBands", "Covers",     "AvizAyneh", "PolicyLightParent",
                                   "CargoBars",   "PelakFront", "PelakRear"};

// The ride height (suspension distance) a car has before its look sets one.
constexpr float kRideHeight = 0.5f;

GameObject* Child(GameObject& parent, const char* name, glm::vec3 at = glm::vec3(0.0f)) {
    GameObject* child = parent.CreateChild(name);
    child->transform()->SetLocalPosition(at);
    return child;
}

// A surface of the generated body on its own object, so that each takes its own material.
engine::MeshRenderer* Surface(GameObject& parent, const char* name, const engine::TriangleMeshPtr& mesh) {
    auto* drawn = parent.CreateChild(name)->AddComponent<engine::MeshRenderer>();
    drawn->shape.kind = engine::MeshShape::Kind::Mesh;
    drawn->shape.mesh = mesh;
    return drawn;
}

void BuildCar(GameObject& root, const CarSheet& sheet, bool playerBody, const CarBodyMeshes& surfaces) {
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->mass = sheet.mass;
    body->centerOfMass = {0.0f, sheet.bodyCenter.y * 0.5f, 0.0f};

    // The drawn body: the painted hull on "Chassis", its glazing, trim, lamps and cabin lining beside it
    // (all in the car's own space).
    GameObject* chassis = Child(root, "Chassis");
    auto* drawn = chassis->AddComponent<engine::MeshRenderer>();
    drawn->shape.kind = engine::MeshShape::Kind::Mesh;
    drawn->shape.mesh = surfaces.paint;
    Surface(root, "Mirrors", surfaces.mirrors);
    for (const auto& [name, pane] :
         {std::pair{"Windshield", surfaces.windscreen}, std::pair{"RearWindow", surfaces.rearWindow},
          std::pair{"LeftWindow", surfaces.leftWindows}, std::pair{"RightWindow", surfaces.rightWindows}})
        Surface(root, name, pane)->castShadows = false;
    Surface(root, "Trim", surfaces.trim);
    Surface(root, "HeadLamps", surfaces.headLamps);
    Surface(root, "TailLamps", surfaces.tailLamps);
    // Only the player's cars are ever seen from inside.
    if (playerBody) Surface(root, "Lining", surfaces.lining)->castShadows = false;

    GameObject* collider = Child(root, "BodyCollider");
    if (playerBody) collider->SetTag("BodyCollider");
    auto* box = collider->AddComponent<engine::BoxCollider>();
    box->size = sheet.bodySize;
    box->center = sheet.bodyCenter;

    const struct {
        const char* name;
        const char* model;
        const char* tyre;
        float x, z;
    } wheels[] = {{"FL", "Default_FL", "FL_Tire", sheet.halfTrack, sheet.frontAxleZ},
                  {"FR", "Default_FR", "FR_Tire", -sheet.halfTrack, sheet.frontAxleZ},
                  {"RL", "Default_RL", "RL_Tire", sheet.halfTrack, sheet.rearAxleZ},
                  {"RR", "Default_RR", "RR_Tire", -sheet.halfTrack, sheet.rearAxleZ}};
    // The spring's top is placed so that the loaded wheel sits in its arch at the ride height every car
    // starts with (the look's default); the ride-height setting moves the body a quarter of its change.
    const float wheelbase = sheet.frontAxleZ - sheet.rearAxleZ;
    for (const auto& w : wheels) {
        const glm::vec3 at{w.x, sheet.wheelHeight, w.z};
        const float axleShare =
            std::abs(w.z == sheet.frontAxleZ ? sheet.rearAxleZ : sheet.frontAxleZ) / wheelbase;
        const float load = sheet.mass * 9.81f * axleShare * 0.5f;
        // The wheel models turn about their X axis (the axle): the tyre's cylinder lies along it.
        GameObject* model = Child(root, w.model, at);
        auto* rim = model->CreateChild("Tyre")->AddComponent<engine::MeshRenderer>();
        rim->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        rim->shape.kind = engine::MeshShape::Kind::Cylinder;
        rim->shape.size = {sheet.wheelRadius * 2.0f, 0.25f, sheet.wheelRadius * 2.0f};
        GameObject* tyre = Child(root, w.tyre, at);
        tyre->CreateChild("Rings");
        tyre->SetActive(false);
        auto* wheel = Child(root, w.name)->AddComponent<engine::WheelCollider>();
        wheel->radius = sheet.wheelRadius;
        wheel->suspensionDistance = wheel->rideReferenceDistance = kRideHeight;
        wheel->rideHeightShare = 0.25f;
        const float sag = std::min(load / wheel->suspensionSpring, 0.8f * kRideHeight);
        wheel->transform()->SetLocalPosition(at + glm::vec3(0.0f, kRideHeight - sag, 0.0f));
        wheel->wheelModel = model;
        wheel->alternateModels = {tyre};  // the custom tyre, shown instead of the stock wheel
    }

    Child(root, "HoodCamera", sheet.hoodCamera);
    for (const char* group : kGroups) root.CreateChild(group);
    Child(root, "Default_Exhust", {0.4f, 0.3f, sheet.rearAxleZ - 0.8f});
    Child(root, "HeadLight1", {0.6f, 0.6f, sheet.bodySize.z * 0.5f});
    Child(root, "HeadLight2", {-0.6f, 0.6f, sheet.bodySize.z * 0.5f});
    Child(root, "NeonLight", {0.0f, 0.1f, 0.0f});

    auto* car = root.AddComponent<engine::CarController>();
    car->engineTorque = sheet.engineTorque;
    car->maxspeed = sheet.maxSpeed;
    car->brakeTorque = sheet.brakeTorque;
    car->totalGears = sheet.gears;
    car->wheelTypeChoise = sheet.drive;
    if (playerBody) root.AddComponent<game::TrafficContract>();
}

}  // namespace

std::string TrafficCarTemplate(size_t index) {
    return "Traffic" + std::to_string(index);
}

engine::Template MakeCarTemplate(const CarSheet& sheet, std::string templateName, bool playerBody) {
    const bool police = templateName == PoliceCarTemplate;
    // The body's meshes are lofted once per template and shared by every car made from it.
    std::shared_ptr<const CarBodyMeshes> surfaces =
        BuildCarBody(sheet, playerBody ? BodyDetail::Full : BodyDetail::Coarse);
    return engine::Template{std::move(templateName), [sheet, playerBody, police, surfaces](GameObject& root) {
                                BuildCar(root, sheet, playerBody, *surfaces);
                                AddCustomisationParts(root, sheet);
                                // Every car is an arrow on the minimap: the player's own is drawn
                                // at the centre by the map itself.
                                auto* marker = root.AddComponent<engine::MapItem>();
                                marker->icon = "car";
                                marker->rotateWithObject = true;
                                marker->iconSize = 12.0f;
                                marker->iconColor = police       ? engine::Color(0.95f, 0.2f, 0.2f, 1.0f)
                                                    : playerBody ? engine::Color(0.3f, 0.8f, 1.0f, 1.0f)
                                                                 : engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
                            }};
}

void RegisterCarTemplates(engine::Engine& engine, const CarSheets& specs) {
    for (const CarSheet& car : specs.cars)
        engine.RegisterTemplate(MakeCarTemplate(car, game::PlayerCarSpawn::TemplateName(car.index), true));
    engine.RegisterTemplate(MakeCarTemplate(specs.police, PoliceCarTemplate, false));
    for (size_t i = 0; i < specs.traffic.size(); ++i)
        engine.RegisterTemplate(MakeCarTemplate(specs.traffic[i], TrafficCarTemplate(i), false));
}

}  // namespace content
