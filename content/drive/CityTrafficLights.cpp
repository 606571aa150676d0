#include "content/drive/CityTrafficLights.h"

#include <string>

#include "content/drive/CityMap.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficLights.h"
#include "engine/traffic/TrafficSpawner.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TrafficSignal;

// A pole stands this far from both road centre lines (on the pavement, clear of the kerb).
constexpr float kPoleOffset = CityMap::RoadWidth * 0.5f + 1.5f;
constexpr float kPoleHeight = 3.4f;
constexpr float kHeadHeight = 2.9f;  // centre of the head
constexpr float kLampSize = 0.24f;
constexpr float kLampPitch = 0.3f;

engine::MeshRenderer* Draw(GameObject& object, engine::MeshShape::Kind kind, glm::vec3 size,
                           engine::Color colour, bool shadows) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->shape.kind = kind;
    renderer->shape.size = size;
    renderer->castShadows = shadows;
    renderer->material()->SetColor(colour);
    return renderer;
}

// A head on a pole facing `towards` (a flat unit axis, where the cars it shows to come from),
// seen by the cars of `axis`: a dark housing with red over amber over green on its face.
void AddHead(engine::TrafficLights& lights, GameObject& pole, glm::vec3 foot, const std::string& name,
             glm::vec3 towards, int axis) {
    GameObject* head = pole.CreateChild(name);
    // On the pole, on the side the cars see.
    head->transform()->SetPosition(foot + glm::vec3(0.0f, kHeadHeight, 0.0f) + towards * 0.2f);
    const bool alongZ = towards.z != 0.0f;
    const glm::vec3 housing = alongZ ? glm::vec3(0.4f, 1.05f, 0.25f) : glm::vec3(0.25f, 1.05f, 0.4f);
    Draw(*head, engine::MeshShape::Kind::Cube, housing, engine::Color(0.08f, 0.08f, 0.09f, 1.0f), true);
    const TrafficSignal colours[3] = {TrafficSignal::Red, TrafficSignal::Amber, TrafficSignal::Green};
    const char* names[3] = {"Red", "Amber", "Green"};
    const glm::vec3 lampSize =
        alongZ ? glm::vec3(kLampSize, kLampSize, 0.06f) : glm::vec3(0.06f, kLampSize, kLampSize);
    for (int k = 0; k < 3; ++k) {
        GameObject* lamp = head->CreateChild(names[k]);
        lamp->transform()->SetPosition(head->transform()->position() +
                                       glm::vec3(0.0f, kLampPitch * static_cast<float>(1 - k), 0.0f) +
                                       towards * 0.14f);
        lights.AddLamp(axis, colours[k],
                       Draw(*lamp, engine::MeshShape::Kind::Cube, lampSize,
                            engine::TrafficLights::LampColour(colours[k], false), false));
    }
}

}  // namespace

void AddCityTrafficLights(engine::Scene& scene, engine::TrafficSpawner& traffic) {
    GameObject* root = scene.CreateGameObject("TrafficLights");
    for (size_t i = 0; i < CityMap::Roads.size(); ++i)
        for (size_t k = 0; k < CityMap::Roads.size(); ++k) {
            const float x = CityMap::Roads[i], z = CityMap::Roads[k];
            GameObject* junction =
                root->CreateChild("Junction" + std::to_string(i) + "_" + std::to_string(k));
            junction->transform()->SetPosition({x, 0.0f, z});
            auto* lights = junction->AddComponent<engine::TrafficLights>();
            // Out of step with the neighbours: each junction a few seconds on from the last.
            lights->offset = static_cast<float>((i * 5 + k * 11) % 17) * 2.0f;
            traffic.trafficLights.push_back(lights);
            for (int corner = 0; corner < 4; ++corner) {
                const float sx = corner % 2 ? 1.0f : -1.0f, sz = corner / 2 ? 1.0f : -1.0f;
                GameObject* pole = junction->CreateChild("Pole" + std::to_string(corner));
                const glm::vec3 foot{x + sx * kPoleOffset, 0.0f, z + sz * kPoleOffset};
                pole->transform()->SetPosition(foot + glm::vec3(0.0f, kPoleHeight * 0.5f, 0.0f));
                Draw(*pole, engine::MeshShape::Kind::Cylinder, {0.16f, kPoleHeight, 0.16f},
                     engine::Color(0.3f, 0.32f, 0.34f, 1.0f), true);
                // The player can drive onto the pavement: the pole is solid (the traffic keeps to its lanes).
                pole->AddComponent<engine::BoxCollider>()->size = {0.2f, kPoleHeight, 0.2f};
                // The far corners face the cars coming: a corner north of the junction faces the
                // northbound cars (from the south), one to the east the eastbound cars.
                AddHead(*lights, *pole, foot, "HeadNS", {0.0f, 0.0f, -sz}, 0);
                AddHead(*lights, *pole, foot, "HeadEW", {-sx, 0.0f, 0.0f}, 1);
            }
        }
}

}  // namespace content
