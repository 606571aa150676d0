#include "content/boot/BootScenes.h"

#include <string>

#include "content/Widgets.h"
#include "content/boot/LoadingTips.h"
#include "content/boot/PistonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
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

void BuildSplash(engine::Scene& scene) {
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0.0f, 1.0f, -4.0f});
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::Camera::ClearFlags::SolidColor;
    view->backgroundColor = engine::Color::Black();

    GameObject* engineBlock = scene.CreateGameObject("PistonEngine");
    auto* cylinder = engineBlock->AddComponent<engine::MeshRenderer>();
    cylinder->shape.kind = engine::MeshShape::Kind::Cylinder;
    cylinder->shape.size = {1.0f, 2.0f, 1.0f};
    GameObject* piston = engineBlock->CreateChild("Piston");
    auto* head = piston->AddComponent<engine::MeshRenderer>();
    head->shape.kind = engine::MeshShape::Kind::Cylinder;
    head->shape.size = {0.9f, 0.4f, 0.9f};
    engineBlock->AddComponent<PistonAnimation>();
    engineBlock->AddComponent<game::PistonAnimController>();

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
