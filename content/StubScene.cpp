// Start content until the boot scenes take over: one scene "Stub" with a title and a start button.

#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/BootCommands.h"

namespace content {

namespace {

// Builds the whole screen in code: the title at 0.7 of the canvas height, the button at 0.4, and a
// click that changes the title's text.
void BuildStub(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(*canvas);

    engine::GameObject* title = canvas->CreateChild("Title");
    engine::RectTransform::Ensure(*title).Place({0.5f, 0.7f}, {0.0f, 0.0f}, {600.0f, 80.0f});
    auto* titleText = title->AddComponent<engine::Text>();
    titleText->text = "Vornik";
    titleText->fontSize = 48;
    titleText->alignment = engine::TextAnchor::MiddleCenter;
    titleText->color = engine::Color::White();
    titleText->raycastTarget = false;

    engine::GameObject* start = canvas->CreateChild("StartButton");
    engine::RectTransform::Ensure(*start).Place({0.5f, 0.4f}, {0.0f, 0.0f}, {240.0f, 64.0f});
    start->AddComponent<engine::Image>()->color = engine::Color(0.20f, 0.45f, 0.85f, 1.0f);
    auto* button = start->AddComponent<engine::Button>();

    engine::GameObject* label = start->CreateChild("Label");
    engine::RectTransform::Ensure(*label).Stretch();
    auto* labelText = label->AddComponent<engine::Text>();
    labelText->text = "Start";
    labelText->fontSize = 28;
    labelText->alignment = engine::TextAnchor::MiddleCenter;
    labelText->color = engine::Color::White();
    // The label is stretched over the whole button, so it must let clicks through to it.
    labelText->raycastTarget = false;

    // The listener holds the title weakly and tests it at the click, so a title that has been
    // destroyed is skipped.
    engine::Ref<engine::Text> titleRef(titleText);
    button->onClick.AddListener([titleRef] {
        if (titleRef) titleRef->text = "Started";
    });
}

}  // namespace

// Content.cpp defines this function and the two below as well, so a program can link only one of
// the two sources.
void RegisterContent(engine::Engine& engine) {
    engine.sceneManager().Register("Stub", BuildStub);
}

std::string StartScene() {
    // Must match the name registered above.
    return "Stub";
}

void AddScriptCommands(engine::ScriptDriver& driver) {
    // The drive and multiplayer commands are left out, as no such scenes are registered here.
    game::RegisterBootCommands(driver);
}

}  // namespace content
