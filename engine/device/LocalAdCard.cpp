/*
 * Builds the advertisement card from a canvas, a backdrop and three text lines, counts it down and
 * reports its end. Update lowers `remaining` and destroys the root at zero; the callback runs from
 * OnDestroy, so a finished countdown and a removed object are reported the same way.
 */
#include "engine/device/LocalAdCard.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Text& CardLine(GameObject& card, std::string name, std::string text, float y, int fontSize) {
    GameObject* object = card.CreateChild(std::move(name));
    RectTransform::Ensure(*object).Place({0.5f, 0.5f}, {0.0f, y}, {1100.0f, 80.0f});
    auto* line = object->AddComponent<Text>();
    line->text = std::move(text);
    line->fontSize = fontSize;
    line->alignment = TextAnchor::MiddleCenter;
    line->color = Color::White();
    // The text takes no pointer hits, which leaves the clicks to the backdrop.
    line->raycastTarget = false;
    return *line;
}

// Rounds up, so 2.1 reads as 3 and 0 appears only once the time is gone; the last frame's
// overshoot below zero is held at 0.
std::string CountdownText(float seconds) {
    return "closes in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds)))) + " s";
}

}  // namespace

GameObject& LocalAdCard::Open(Engine& engine, const std::string& appId, const std::string& placement,
                              float seconds, std::function<void()> closed) {
    GameObject* root = engine.CreateGameObject("LocalAdCard");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = 500;  // over the game's interface and its loading panel
    // The card covers the screen and takes every click while it is up, as a video would.
    GameObject* backdrop = root->CreateChild("Backdrop");
    RectTransform::Ensure(*backdrop).Stretch();
    backdrop->AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.07f, 0.97f);
    CardLine(*root, "Title", "ADVERTISEMENT", 120.0f, 56);
    CardLine(*root, "Ids", "app " + appId + "  /  placement " + placement, 20.0f, 24);
    auto* card = root->AddComponent<LocalAdCard>();
    card->remaining = seconds;
    card->countdown = &CardLine(*root, "Countdown", CountdownText(seconds), -100.0f, 32);
    card->closed_ = std::move(closed);
    return *root;
}

void LocalAdCard::Update() {
    // Unscaled time keeps the card counting while the game is paused.
    remaining -= engine().time().unscaledDeltaTime();
    if (countdown) countdown->text = CountdownText(remaining);
    if (remaining <= 0.0f) engine().Destroy(gameObject());
}

void LocalAdCard::OnDestroy() {
    // The callback is taken out of closed_ before it runs, so a second OnDestroy finds it empty
    // and cannot report twice.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace engine
