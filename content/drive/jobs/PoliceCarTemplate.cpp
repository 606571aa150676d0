/*
 * Builds the police chaser by extending a template that is already registered: the new template's
 * builder runs the old one on the same root object, then adds the tag, light bar, siren, sound,
 * marker and driver. The lookup happens once, during registration, so the plain police template
 * has to be registered before this runs. One minimap marker is shared by the component that
 * colours it and by the one that handles the catch, and the siren component holds both flares and
 * both clips.
 */
#include "content/drive/jobs/PoliceCarTemplate.h"

#include "content/cars/CarTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/MinimapPoliceColored.h"
#include "game/jobs/PoliceLivery.h"
#include "game/jobs/Police_AI_Catch.h"
#include "game/jobs/Police_AI_siren.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

// Chase speed (km/h) and pull: faster than a careless driver in town, slower than one flat out on a
// straight, and a little slower off the line than the player's cars.
constexpr float kChaseSpeed = 140.0f;
constexpr float kChaseTorque = 2400.0f;

// Makes one lamp of the bar, a cube and a light of the same colour, and returns it switched off so
// that it stays dark until something activates it. With x at 0.35 and a width of 0.55 the cube
// runs from 0.075 to 0.625, inside the housing's half width of 0.65, and the lamp at -0.35 mirrors
// it.
GameObject* Flare(GameObject& bar, const char* name, float x, Color colour) {
    GameObject* flare = bar.CreateChild(name);
    flare->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    auto* lens = flare->AddComponent<engine::MeshRenderer>();
    lens->shape.kind = engine::MeshShape::Kind::Cube;
    lens->shape.size = {0.55f, 0.14f, 0.26f};
    lens->material()->SetColor(colour);
    auto* light = flare->AddComponent<engine::Light>();
    light->color = colour;
    light->intensity = 2.0f;
    light->range = 12.0f;
    flare->SetActive(false);
    return flare;
}

}  // namespace

void RegisterPoliceCarTemplate(engine::Engine& engine) {
    const engine::Template* police = engine.FindTemplate(PoliceCarTemplate);
    if (!police) return;
    // The builder is copied out and then captured by value, because the lambda runs after this
    // function has returned and must not lean on its locals.
    auto base = police->build;
    engine.RegisterTemplate(engine::Template{
        PoliceAITemplate, [base](GameObject& root) {
            // The base goes first: the steps below look for a MapItem and a CarController that it
            // may have added.
            base(root);
            root.SetTag(game::CargoController::PoliceTag);
            GameObject* bar = root.CreateChild("PoliceLightBar");
            bar->transform()->SetLocalPosition({0.0f, 1.15f, -0.2f});
            auto* housing = bar->AddComponent<engine::MeshRenderer>();
            housing->shape.kind = engine::MeshShape::Kind::Cube;
            housing->shape.size = {1.3f, 0.1f, 0.3f};
            housing->material()->SetColor(Color(0.1f, 0.1f, 0.12f, 1.0f));
            root.AddComponent<game::PoliceLivery>();
            auto* siren = root.AddComponent<game::Police_AI_siren>();
            siren->RedFlares = Flare(*bar, "RedFlares", 0.35f, Color(1.0f, 0.05f, 0.05f, 1.0f));
            siren->BlueFlares = Flare(*bar, "BlueFlares", -0.35f, Color(0.1f, 0.2f, 1.0f, 1.0f));
            siren->Siren1 = engine::AudioClip("gen:siren-1");
            siren->Siren2 = engine::AudioClip("gen:siren-2");
            auto* sound = root.AddComponent<engine::AudioSource>();
            sound->clip = siren->Siren1;
            sound->loop = true;
            sound->playOnAwake = true;
            sound->spatialBlend = 1.0f;

            // A marker from the base build is reused and restyled, so the car does not carry two.
            auto* marker = root.GetComponent<engine::MapItem>();
            if (!marker) marker = root.AddComponent<engine::MapItem>();
            marker->icon = "car";
            marker->rotateWithObject = true;
            marker->iconSize = 14.0f;
            marker->iconColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
            root.AddComponent<game::MinimapPoliceColored>()->Item = marker;

            // Without a CarController the torque is skipped, while the driver is still added and
            // told to chase.
            if (auto* car = root.GetComponent<engine::CarController>()) car->engineTorque = kChaseTorque;
            auto* driver = root.AddComponent<engine::AIDriver>();
            driver->mode = engine::AIDriver::kChaseTarget;
            driver->chaseSpeed = kChaseSpeed;
            driver->stopDistance = 6.0f;
            auto* catcher = root.AddComponent<game::Police_AI_Catch>();
            catcher->Item = marker;
        }});
}

}  // namespace content
