#include "content/cars/CustomisationParts.h"

#include "content/cars/CarBody.h"
#include "content/cars/VariantSetMaker.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/garage/Customizeation_V3.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using Kind = engine::MeshShape::Kind;

// The interior mirror hangs just under the roof, above the driver's eye line, so that from the cockpit
// it sits at the top of the windscreen rather than across the road ahead.
constexpr float kMirrorBelowRoof = 0.06f;

constexpr char GlassShader[] = "VornikCarGlass";

GameObject* Child(GameObject& parent, const std::string& name, glm::vec3 at,
                  glm::vec3 rot = glm::vec3(0.0f)) {
    GameObject* child = parent.CreateChild(name);
    child->transform()->SetLocalPosition(at);
    if (rot != glm::vec3(0.0f)) child->transform()->SetLocalEulerAngles(rot);
    return child;
}

engine::MeshRenderer* Mesh(GameObject& object, Kind kind, glm::vec3 size, const Color& colour) {
    auto* mesh = object.AddComponent<engine::MeshRenderer>();
    mesh->shape.kind = kind;
    mesh->shape.size = size;
    engine::Material material(object.name(), CarShader);
    material.SetColor("_BaseColor", colour);
    mesh->SetMaterial(material);
    return mesh;
}

GameObject* Place(GameObject& root, const char* name, glm::vec3 at, glm::vec3 rot = glm::vec3(0.0f)) {
    GameObject* object = root.Find(name);
    if (!object) object = root.CreateChild(name);
    object->transform()->SetLocalPosition(at);
    if (rot != glm::vec3(0.0f)) object->transform()->SetLocalEulerAngles(rot);
    return object;
}

engine::Projector* AddProjector(GameObject& object, const Color& colour, float fieldOfView) {
    auto* projector = object.AddComponent<engine::Projector>();
    projector->material = std::make_shared<engine::Material>(object.name(), "Projector");
    projector->material->SetColor(colour);
    projector->fieldOfView = fieldOfView;
    return projector;
}

engine::ParticleSystem* AddSmoke(GameObject& object, const Color& colour) {
    auto* smoke = object.AddComponent<engine::ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->startColor = colour;
    smoke->startSize = 0.6f;
    smoke->startSpeed = 1.5f;
    smoke->startLifetime = 2.0f;
    return smoke;
}

// A plate: a board (the frame texture) and eight sprite slots: two digits, the letter, three
// digits, then the two digits of the region.
void BuildPlate(GameObject& plate) {
    Mesh(plate, Kind::Quad, {0.52f, 0.12f, 1.0f}, Color::White());
    for (int slot = 0; slot < 8; ++slot) {
        const float x = -0.21f + 0.06f * static_cast<float>(slot);
        GameObject* character = Child(plate, "Slot" + std::to_string(slot), {x, 0.0f, 0.005f});
        character->transform()->SetLocalScale({0.05f, 0.09f, 1.0f});  // a sprite is a 1-m square
        auto* sprite = character->AddComponent<engine::SpriteRenderer>();
        sprite->color = Color::Black();
    }
}

// The cabin's furniture and the driver, each piece the interior colour paints in the dashboard list.
void AddCabin(GameObject& root, game::Customizeation_V3& dress, const CarBodyLayout& l) {
    const Color interior = Color::Gray();
    const float roofTop = l.roofY;
    const float dashWidth = l.halfWidth * 1.8f;
    dress.DashboardRendrers.push_back(
        Mesh(*Child(root, "Dashboard", l.dashboard), Kind::Cube, {dashWidth, 0.14f, 0.34f}, interior));
    for (float x : {l.seat.x, -l.seat.x}) {
        GameObject* seat =
            Child(root, x > 0 ? "SeatLeft" : "SeatRight", l.seat * glm::vec3(0, 1, 1) + glm::vec3(x, 0, 0));
        dress.DashboardRendrers.push_back(Mesh(*seat, Kind::Cube, {0.48f, 0.14f, 0.5f}, interior));
        dress.DashboardRendrers.push_back(Mesh(*Child(*seat, "Back", {0, 0.34f, -0.24f}, {-12, 0, 0}),
                                               Kind::Cube, {0.48f, 0.6f, 0.12f}, interior));
    }
    GameObject* wheel = Child(root, "SteeringWheel", l.steeringWheel, {-70, 0, 0});
    Mesh(*wheel, Kind::Cylinder, {0.36f, 0.015f, 0.36f}, Color{0.08f, 0.08f, 0.08f, 1});
    Mesh(*Child(*wheel, "Hub", {0, 0.02f, 0}), Kind::Cylinder, {0.1f, 0.03f, 0.1f},
         Color{0.15f, 0.15f, 0.16f, 1});
    GameObject* lever = Child(root, "GearLever", {0.0f, l.seat.y + 0.2f, l.seat.z + 0.35f}, {-15, 0, 0});
    Mesh(*lever, Kind::Cylinder, {0.025f, 0.1f, 0.025f}, Color{0.12f, 0.12f, 0.12f, 1});
    Mesh(*Child(*lever, "Knob", {0, 0.11f, 0}), Kind::Sphere, {0.05f, 0.05f, 0.05f},
         Color{0.2f, 0.2f, 0.2f, 1});
    const glm::vec3 mirrorAt{0.0f, roofTop - kMirrorBelowRoof, l.roofFrontZ - 0.08f};
    Mesh(*Child(root, "InteriorMirror", mirrorAt), Kind::Cube, {0.2f, 0.05f, 0.03f},
         Color{0.1f, 0.1f, 0.1f, 1});
    // The garage's seat view, which starts looking straight ahead: from between the front seats' backs,
    // a little below the driver's eye, so that the wheel, the dashboard with its figure and the mirror's
    // pendant all stand above the shop strips.
    // A short cabin (a pickup's) keeps it in front of the rear window.
    Child(root, "InteriorView", {0.0f, l.eye.y - 0.06f, std::max(l.eye.z - 0.6f, l.roofRearZ + 0.05f)});
    // The driver sits in the left seat with the whole head below the roof.
    const float torso = 0.3f;  // half the body's height
    const float headTop = std::min(l.seat.y + 0.07f + torso * 2.0f + 0.24f, roofTop - 0.08f);
    GameObject* driver = Child(root, "DriverFigure", {l.seat.x, headTop - 0.24f - torso, l.seat.z + 0.02f});
    Mesh(*driver, Kind::Capsule, {0.36f, torso, 0.26f}, Color{0.2f, 0.3f, 0.6f, 1});
    Mesh(*Child(*driver, "Head", {0, torso + 0.13f, 0.02f}), Kind::Sphere, {0.2f, 0.22f, 0.2f},
         Color{0.9f, 0.75f, 0.6f, 1});
    dress.DriverFigure = driver;
}

}  // namespace

void AddCustomisationParts(GameObject& root, const CarSheet& sheet, const VariantSet& variants) {
    auto* dress = root.AddComponent<game::Customizeation_V3>();
    dress->isAI = sheet.index < 0;

    const glm::vec3 body = sheet.bodySize;
    const CarBodyLayout l = LayoutCarBody(sheet);
    const float roofTop = l.roofY;
    const float cabinZ = (l.roofFrontZ + l.roofRearZ) * 0.5f;

    // Paintable surfaces: the hull and its mirrors; glass; the cabin's lining and furniture.
    if (GameObject* chassis = root.Find("Chassis"))
        if (auto* mesh = chassis->GetComponent<engine::MeshRenderer>()) {
            engine::Material paint("Chassis", CarShader);
            mesh->SetMaterial(paint);
            dress->BodyRendrers.push_back(mesh);
        }
    auto surface = [&root](const char* name, const Color& colour, const char* shader,
                           float reflection) -> engine::MeshRenderer* {
        GameObject* object = root.Find(name);
        auto* mesh = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!mesh) return nullptr;
        engine::Material material(name, shader);
        material.SetColor("_BaseColor", colour);
        if (reflection > 0.0f) material.SetFloat("_ReflectionStrength", reflection);
        mesh->SetMaterial(material);
        return mesh;
    };
    if (auto* mirrors = surface("Mirrors", Color::White(), CarShader, 0.0f)) {
        mirrors->SetMaterial(engine::Material("Chassis", CarShader));  // painted with the body
        dress->BodyRendrers.push_back(mirrors);
    }
    // Glass blends by its tint's alpha (the window shop's colour).
    for (const char* pane : {"Windshield", "RearWindow", "LeftWindow", "RightWindow"})
        if (auto* glass = surface(pane, Color{0, 0, 0, 0.5f}, GlassShader, 0.6f))
            dress->WindowRendrers.push_back(glass);
    surface("Trim", Color{0.07f, 0.07f, 0.08f, 1}, CarShader, 0.0f);
    surface("HeadLamps", Color{0.95f, 0.95f, 0.88f, 1}, CarShader, 0.8f);
    surface("TailLamps", Color{0.75f, 0.04f, 0.04f, 1}, CarShader, 0.5f);
    const Color interior = Color::Gray();
    if (auto* lining = surface("Lining", interior, CarShader, 0.0f))
        dress->DashboardRendrers.push_back(lining);

    // The cabin: dashboard under the windscreen, two front seats, steering wheel, gear lever and the
    // interior mirror; the interior colour shop paints all but the wheel's rim and the lever. Only
    // the player's cars have one: nobody looks into a passing car, whose look hides the driver anyway.
    const float dashZ = l.dashboard.z;
    const glm::vec3 mirrorAt{0.0f, roofTop - kMirrorBelowRoof, l.roofFrontZ - 0.08f};
    if (sheet.index >= 0) AddCabin(root, *dress, l);
    // The drive cameras' place at the driver's eye.
    Child(root, "CockpitCamera", l.eye);

    // Wheels: stock wheel models get a rim (their second mesh), custom tyres a tyre and the rims.
    const char* stock[] = {"Default_FL", "Default_FR", "Default_RL", "Default_RR"};
    const char* tyres[] = {"FL_Tire", "FR_Tire", "RL_Tire", "RR_Tire"};
    GameObject** stockRefs[] = {&dress->Default_FL, &dress->Default_FR, &dress->Default_RL,
                                &dress->Default_RR};
    GameObject** tyreRefs[] = {&dress->FL_Tire, &dress->FR_Tire, &dress->RL_Tire, &dress->RR_Tire};
    const float diameter = sheet.wheelRadius * 2.0f;
    for (int w = 0; w < 4; ++w) {
        GameObject* model = root.Find(stock[w]);
        if (model) {
            const Color rubber{0.07f, 0.07f, 0.07f, 1};
            if (auto* tyreMesh = model->GetComponentInChildren<engine::MeshRenderer>(true)) {
                engine::Material material(tyreMesh->gameObject()->name(), CarShader);
                material.SetColor("_BaseColor", rubber);
                tyreMesh->SetMaterial(material);
            } else {
                Mesh(*Child(*model, "Tyre", {0, 0, 0}, {0, 0, 90}), Kind::Cylinder,
                     {diameter, 0.25f, diameter}, rubber);
            }
            const float side = w % 2 == 0 ? 0.11f : -0.11f;
            Mesh(*Child(*model, "Rim", {side, 0, 0}, {0, 0, 90}), Kind::Cylinder,
                 {diameter * 0.65f, 0.05f, diameter * 0.65f}, Color::White());
        }
        *stockRefs[w] = model;
        GameObject* tyre = root.Find(tyres[w]);
        if (!tyre) continue;
        *tyreRefs[w] = tyre;
        Mesh(*Child(*tyre, "TyreMesh", {0, 0, 0}, {0, 0, 90}), Kind::Cylinder, {diameter, 0.26f, diameter},
             Color{0.05f, 0.05f, 0.05f, 1});
        GameObject* rings = tyre->Find("Rings");
        if (!rings) rings = tyre->CreateChild("Rings");
        // The rim models are drawn for a unit wheel with a small barrel: widened to fill about 70 % of
        // the tyre, as the stock rim does, keeping their depth.
        rings->transform()->SetLocalScale({diameter, diameter * 1.3f, diameter * 1.3f});
        // The rim sits in the tyre's outer face, so that its spokes show beside the tread.
        rings->transform()->SetLocalPosition({w % 2 == 0 ? 0.08f : -0.08f, 0.0f, 0.0f});
        if (w % 2 == 1) rings->transform()->SetLocalEulerAngles({0, 180, 0});
    }

    // Exchangeable groups at their places on the body; their variants are made as they are shown.
    const struct {
        const char* name;
        glm::vec3 at;
        GameObject** ref;
    } groups[] = {
        {"Spoilers", {0, l.deckY, l.rearZ + 0.25f}, &dress->Spoilers},
        {"Hoods", {0, l.bonnetY, (l.windscreenZ + l.frontZ) * 0.5f}, &dress->Hoods},
        {"Roofs", {0, roofTop, cabinZ}, &dress->Roofs},
        {"Egzozs", {0.4f, l.sillY + 0.03f, l.rearZ - 0.02f}, &dress->Egzozs},
        {"BokselBands", {-0.45f, l.sillY + 0.1f, l.frontZ + 0.04f}, &dress->BokselBands},
        {"Covers", l.steeringWheel, &dress->Covers},
        {"AvizAyneh", mirrorAt - glm::vec3(0, 0.05f, 0.02f), &dress->AvizAyneh},
        {"PolicyLightParent", {0, roofTop + 0.04f, cabinZ}, &dress->PolicyLightParent},
        {"CargoBars", {0, roofTop, cabinZ - 0.1f}, &dress->CargoBars},
    };
    for (const auto& g : groups) {
        *g.ref = Place(root, g.name, g.at);
    }
    // The covers are made leaning the other way: turned to lie on the steering wheel.
    dress->Covers->transform()->SetLocalEulerAngles({-140, 0, 0});
    // The tow hooks are made pointing back: turned to stand out of the front bumper, beside the plate,
    // where the tow-hook shop shows the car from.
    dress->BokselBands->transform()->SetLocalEulerAngles({0, 180, 0});
    GameObject* stockExhaust =
        Place(root, "Default_Exhust", {0.4f, l.sillY + 0.03f, l.rearZ - 0.02f}, {90, 0, 0});
    if (!stockExhaust->GetComponent<engine::MeshRenderer>())
        Mesh(*stockExhaust, Kind::Cylinder, {0.07f, 0.15f, 0.07f}, Color{0.3f, 0.3f, 0.3f, 1});
    dress->Default_Exhust = stockExhaust;

    dress->PelakFront = Place(root, "PelakFront", {0, l.sillY + 0.13f, l.frontZ + 0.06f});
    dress->PelakRear = Place(root, "PelakRear", {0, l.sillY + 0.3f, l.rearZ - 0.02f}, {0, 180, 0});
    BuildPlate(*dress->PelakFront);
    BuildPlate(*dress->PelakRear);

    GameObject* emoji = Child(root, "Emoji", {-0.25f, l.dashboard.y + 0.13f, dashZ});
    Mesh(*emoji, Kind::Sphere, {0.08f, 0.08f, 0.08f}, Color::White());
    emoji->SetActive(false);
    dress->Emoji = emoji;
    // The sticker lies on the rear window, leaning with it.
    const glm::vec2 rearGlass{l.roofRearZ - l.rearWindowZ, roofTop - l.deckY};
    const float lean = glm::degrees(std::atan2(rearGlass.x, rearGlass.y));
    GameObject* sticker =
        Child(root, "BehindWindowSprite",
              {0, (roofTop + l.deckY) * 0.5f, (l.roofRearZ + l.rearWindowZ) * 0.5f - 0.03f}, {-lean, 180, 0});
    // Stickers are twice as wide as high; this one fills most of the rear window.
    sticker->transform()->SetLocalScale({std::min(0.6f, body.x * 0.4f), std::min(0.3f, body.x * 0.2f), 1.0f});
    dress->BehindWindowSprite = sticker->AddComponent<engine::SpriteRenderer>();

    GameObject* headLight1 =
        Place(root, "HeadLight1", {l.halfWidth * 0.68f, sheet.shape.nose - 0.1f, l.frontZ});
    GameObject* headLight2 =
        Place(root, "HeadLight2", {-l.halfWidth * 0.68f, sheet.shape.nose - 0.1f, l.frontZ});
    for (GameObject* light : {headLight1, headLight2}) {
        AddProjector(*light, Color::White(), 40.0f);
        light->SetActive(false);
    }
    dress->HeadLight1 = headLight1;
    dress->HeadLight2 = headLight2;
    GameObject* neon = Place(root, "NeonLight", {0, 0.1f, 0}, {90, 0, 0});
    AddProjector(*neon, Color::Black(), 90.0f)->orthographicSize = body.z * 0.6f;
    dress->NeonLight = neon;

    dress->Doodza = AddSmoke(*Child(root, "Doodza", {0.4f, l.sillY + 0.06f, l.rearZ - 0.1f}), Color::White());
    GameObject* kapotSmoke = Child(root, "KapotSmoke", {0, l.bonnetY + 0.05f, l.frontZ - 0.6f});
    AddSmoke(*kapotSmoke, Color::Gray());
    kapotSmoke->SetActive(false);
    GameObject* kapotFire = Child(root, "KapotFire", {0, l.bonnetY + 0.05f, l.frontZ - 0.6f});
    AddSmoke(*kapotFire, Color{1.0f, 0.45f, 0.05f, 1});
    kapotFire->SetActive(false);
    dress->KapotSmoke = kapotSmoke;
    dress->KapotFire = kapotFire;

    dress->PelakNumbers = variants.List("PelakNumbers");
    dress->PelakAlphabets = variants.List("PelakAlphabets");
    dress->PelakTextures = variants.List("PelakTextures");
    dress->CarDecals = variants.List("CarDecals");
    dress->EmojiTextures = variants.List("EmojiTextures");
    dress->BehindWindowSprites = variants.List("BehindWindowSprites");
    dress->BodyCubeMap = variants.List("BodyCubeMap");
    dress->variantMaker = std::make_shared<VariantSetMaker>(variants);
    dress->BuildArrays();
}

void AddCustomisationParts(GameObject& root, const CarSheet& sheet) {
    const auto& variants = GameVariants();
    if (!variants) {
        root.engine().log().Write("Customisation variants not loaded: " + variants.error());
        static const VariantSet none;
        AddCustomisationParts(root, sheet, none);
        return;
    }
    AddCustomisationParts(root, sheet, *variants);
}

}  // namespace content
