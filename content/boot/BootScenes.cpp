#include "content/boot/BootScenes.h"

#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "content/Widgets.h"
#include "content/boot/LoadingTips.h"
#include "content/boot/PistonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/PistonAnimController.h"
#include "game/boot/SceneNames.h"
#include "game/extras/FPS_GUI.h"

namespace content {
namespace {

using engine::GameObject;
using game::SceneNames;

// A part of the splash engine: a shape of `size` in `colour` at `position` under `parent`.
GameObject* Part(GameObject& parent, std::string name, engine::MeshShape::Kind kind, glm::vec3 position,
                 glm::vec3 size, engine::Color colour, glm::vec3 degrees = {}) {
    GameObject* part = parent.CreateChild(std::move(name));
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalEulerAngles(degrees);
    auto* mesh = part->AddComponent<engine::MeshRenderer>();
    mesh->shape.kind = kind;
    mesh->shape.size = size;
    mesh->castShadows = false;
    mesh->material()->SetColor(colour);
    return part;
}

// One cylinder of an engine cut open: the bore's walls and head with its valves and plug, the piston
// with its rings, the connecting rod and the crank with its pin and counterweight. PistonAnimation
// turns it over.
void AddPistonEngine(engine::Scene& scene) {
    using Kind = engine::MeshShape::Kind;
    const engine::Color block(0.30f, 0.32f, 0.36f, 1.0f), steel(0.62f, 0.64f, 0.68f, 1.0f),
        alloy(0.84f, 0.85f, 0.88f, 1.0f), dark(0.16f, 0.17f, 0.19f, 1.0f), brass(0.80f, 0.60f, 0.25f, 1.0f);
    GameObject* engineObject = scene.CreateGameObject("PistonEngine");
    engineObject->transform()->SetPosition({0.0f, 0.3f, 0.0f});
    auto* animation = engineObject->AddComponent<PistonAnimation>();

    // The bore: two walls, the head over them with two valves and the plug between them.
    for (float side : {-1.0f, 1.0f}) {
        Part(*engineObject, side < 0 ? "WallLeft" : "WallRight", Kind::Cube, {side * 0.56f, 0.35f, 0.0f},
             {0.14f, 1.3f, 0.9f}, block);
        Part(*engineObject, side < 0 ? "FinLeft" : "FinRight", Kind::Cube, {side * 0.70f, 0.55f, 0.0f},
             {0.14f, 0.08f, 0.8f}, dark);
        Part(*engineObject, side < 0 ? "ValveLeft" : "ValveRight", Kind::Cylinder,
             {side * 0.22f, 1.18f, 0.0f}, {0.07f, 0.45f, 0.07f}, steel);
        Part(*engineObject, side < 0 ? "SpringLeft" : "SpringRight", Kind::Cylinder,
             {side * 0.22f, 1.32f, 0.0f}, {0.16f, 0.14f, 0.16f}, brass);
    }
    Part(*engineObject, "Head", Kind::Cube, {0.0f, 1.1f, 0.0f}, {1.26f, 0.2f, 0.95f}, block);
    Part(*engineObject, "Plug", Kind::Cylinder, {0.0f, 1.3f, 0.0f}, {0.08f, 0.3f, 0.08f}, alloy);
    GameObject* flash = Part(*engineObject, "Flash", Kind::Sphere, {0.0f, 0.88f, 0.0f}, {0.8f, 0.22f, 0.6f},
                             engine::Color(1.0f, 0.55f, 0.1f, 1.0f));
    flash->SetActive(false);

    // The piston rides on its pin: crown, rings and skirt.
    GameObject* piston = engineObject->CreateChild("Piston");
    Part(*piston, "Crown", Kind::Cylinder, {0.0f, 0.14f, 0.0f}, {0.96f, 0.36f, 0.96f}, alloy);
    for (int ring = 0; ring < 3; ++ring)
        Part(*piston, "Ring" + std::to_string(ring), Kind::Cylinder,
             {0.0f, 0.27f - 0.06f * static_cast<float>(ring), 0.0f}, {0.975f, 0.025f, 0.975f}, dark);
    Part(*piston, "Pin", Kind::Cylinder, {0.0f, 0.0f, -0.48f}, {0.12f, 0.04f, 0.12f}, steel,
         {90.0f, 0.0f, 0.0f});

    // The rod stands along its local up between the two pins.
    GameObject* rod = engineObject->CreateChild("Rod");
    Part(*rod, "Beam", Kind::Cube, {0.0f, 0.0f, -0.3f}, {0.12f, animation->rodLength, 0.08f}, steel);
    Part(*rod, "BigEnd", Kind::Cylinder, {0.0f, -0.5f * animation->rodLength, -0.3f}, {0.22f, 0.1f, 0.22f},
         steel, {90.0f, 0.0f, 0.0f});

    // The crank: a disc facing the camera with the throw's pin and the counterweight opposite it.
    GameObject* crank = engineObject->CreateChild("Crank");
    Part(*crank, "Web", Kind::Cylinder, {0.0f, 0.0f, -0.2f}, {0.9f, 0.1f, 0.9f}, block, {90.0f, 0.0f, 0.0f});
    Part(*crank, "Counterweight", Kind::Cube, {0.0f, -0.25f, -0.27f}, {0.6f, 0.3f, 0.05f}, dark);
    Part(*crank, "Throw", Kind::Cylinder, {0.0f, 0.5f * animation->stroke, -0.3f}, {0.1f, 0.12f, 0.1f}, alloy,
         {90.0f, 0.0f, 0.0f});
    Part(*crank, "Journal", Kind::Cylinder, {0.0f, 0.0f, 0.0f}, {0.16f, 0.7f, 0.16f}, steel,
         {90.0f, 0.0f, 0.0f});
    engineObject->AddComponent<game::PistonAnimController>();
}

void BuildSplash(engine::Scene& scene) {
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 1.35f, -5.0f});
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::Camera::ClearFlags::SolidColor;
    view->backgroundColor = engine::Color::Black();
    // A work lamp from above the camera's left shoulder.
    GameObject* lamp = scene.CreateGameObject("Lamp");
    lamp->transform()->SetEulerAngles({35.0f, -25.0f, 0.0f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.3f;

    AddPistonEngine(scene);

    // The game's title over the engine.
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->screenMatchMode = engine::ScreenMatchMode::Expand;
    engine::RectTransform::Ensure(*canvas);
    engine::Text* title =
        widgets::Label(*canvas, "Title", "VORNIK", {0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 120.0f}, 96);
    title->color = engine::Color(0.95f, 0.72f, 0.20f, 1.0f);
    widgets::Label(*canvas, "Subtitle", "ﮏﯿﻧﺭﻭ", {0.5f, 1.0f}, {0.0f, -180.0f}, {600.0f, 70.0f}, 48);
}

void BuildLoading(engine::Scene& scene) {
    // One root: the loader, its music and its panel survive every scene change together.
    GameObject* root = scene.CreateGameObject("LoadingScript");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = 100;  // over every scene's own interface
    canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
    auto* music = root->AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip("gen:menu-loop");
    music->loop = true;

    GameObject* panel = root->CreateChild("LoadingPanel");
    engine::RectTransform::Ensure(*panel).Stretch();
    // The map's picture ("loading/city.png" ...) as it is, under a dark strip for the tip and the bar.
    panel->AddComponent<engine::Image>()->color = engine::Color::White();
    GameObject* strip = widgets::Panel(*panel, "Strip", {0.5f, 0.0f}, {0.0f, 0.0f}, {1280.0f, 170.0f},
                                       engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto& stripRect = engine::RectTransform::Ensure(*strip);
    stripRect.anchorMin = {0.0f, 0.0f};
    stripRect.anchorMax = {1.0f, 0.0f};
    stripRect.pivot = {0.5f, 0.0f};
    stripRect.sizeDelta = {0.0f, 170.0f};
    strip->GetComponent<engine::Image>()->raycastTarget = false;

    GameObject* barObject = panel->CreateChild("LoadingBar");
    engine::RectTransform::Ensure(*barObject).Place({0.5f, 0.0f}, {0.0f, 60.0f}, {900.0f, 24.0f});
    barObject->AddComponent<engine::Image>()->color = engine::Color::Gray();
    auto* bar = barObject->AddComponent<engine::Slider>();
    bar->interactable = false;

    auto* tip = widgets::Label(*panel, "Tip", "", {0.5f, 0.0f}, {0.0f, 120.0f}, {1000.0f, 48.0f}, 28);
    auto* version = widgets::Label(*panel, "Version", "", {1.0f, 0.0f}, {-90.0f, 20.0f}, {160.0f, 28.0f}, 18);

    auto* loader = root->AddComponent<game::LoadingScript>();
    loader->loadingBar = bar;
    loader->LoadingPanel = panel;
    loader->Audio = music;
    loader->TextDisplay = tip;
    for (std::string_view t : LoadingTips()) loader->Texts.emplace_back(t);
    loader->Imgs = {"loading/garage.png", "loading/city.png", "loading/airport.png", "loading/mountain.png"};
    loader->VersionCode = version;

    // The frame-rate label over every scene, when the build asks for it.
    engine::Engine& engine = scene.engine();
    if (engine.hasSettings() && engine.settings().Has("fps_label") &&
        engine.settings().GetBool("fps_label")) {
        GameObject* fps = scene.CreateGameObject("FPS_GUI");
        fps->AddComponent<game::FPS_GUI>();
        engine.DontDestroyOnLoad(fps);
    }
}

void BuildPlaceholder(engine::Scene& scene, std::string title) {
    GameObject* root = scene.CreateGameObject("Canvas");
    root->AddComponent<engine::Canvas>();
    widgets::Label(*root, "Title", std::move(title), {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 60.0f}, 40);
}

}  // namespace

void RegisterBootScenes(engine::Engine& engine) {
    // Made now rather than from inside a frame: the store and the render switches the boot uses.
    game::GameData::Of(engine);
    engine::QualitySettings::Of(engine);
    engine::SceneManager& scenes = engine.sceneManager();
    scenes.Register(std::string(SceneNames::Splash), BuildSplash);
    scenes.Register(std::string(SceneNames::Loading), BuildLoading);
    for (std::string_view name : {SceneNames::Garage, SceneNames::City, SceneNames::Airport,
                                  SceneNames::Parking, SceneNames::CityLocalMulti, SceneNames::SaveAndLoad}) {
        scenes.Register(std::string(name),
                        [title = std::string(name)](engine::Scene& s) { BuildPlaceholder(s, title); });
    }
}

}  // namespace content
