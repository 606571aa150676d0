/*
 * Carries a player's name from the owning device to a label that follows the car on other screens.
 * The owner picks a name and sends it as a command, whose handler sets the synced variable; its
 * hook then updates the label. Start builds the label for remote cars only, LateUpdate projects
 * the car's position to place it, and a null label makes the other steps do nothing.
 */
#include "game/multiplayer/NameTag.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/StoreKeys.h"

namespace game {

namespace {

constexpr glm::vec2 kTagSize{240.0f, 36.0f};

}  // namespace

NameTag::NameTag() {
    RegisterSync(playerName);
    // A name that arrives before Start finds no label yet; Start then copies the current value
    // itself.
    playerName.SetHook([this](const std::string&, const std::string& now) {
        if (label) label->text = now;
    });
    cmdSetName_ = RegisterCommand("CmdSetPlayerName", [this](engine::NetReader& r) {
        const std::string name = r.ReadString(kMaxNameBytes);
        // A failed read leaves the current name unchanged.
        if (!r.ok()) return false;
        playerName.Set(name);
        return true;
    });
}

void NameTag::OnStartLocalPlayer() {
    engine::PlayerPrefs* prefs = engine::PlayerPrefs::Of(engine());
    std::string name;
    if (prefs && prefs->GetInt(StoreKeys::ISsetName) != 0) name = prefs->GetString(StoreKeys::PlayerName);
    if (name.empty()) name = "Player " + std::to_string(netId());
    // Cut at a character boundary within the limit.
    if (name.size() > kMaxNameBytes) {
        // UTF-8 continuation bytes have the top bits 10. If a two-byte character fills bytes 95
        // and 96, byte 96 is such a byte, so the cut moves to 95 and the whole character is
        // dropped.
        size_t cut = kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    CmdSetPlayerName(name);
}

void NameTag::CmdSetPlayerName(const std::string& name) {
    engine::NetWriter w;
    w.WriteString(name);
    SendCommand(cmdSetName_, w);
}

void NameTag::Start() {
    if (isLocalPlayer() || netId() == 0) return;
    // One canvas of tags per scene, laid out in screen pixels.
    engine::GameObject* root = engine().Find("NameTags");
    // The first remote car creates the shared canvas and later ones find it by name.
    if (!root) {
        root = engine().CreateGameObject("NameTags");
        root->AddComponent<engine::Canvas>()->sortOrder = 5;
    }
    canvas_ = root->GetComponent<engine::Canvas>();
    engine::GameObject* tag = root->CreateChild("Tag" + std::to_string(netId()));
    engine::RectTransform::Ensure(*tag).Place({0.0f, 0.0f}, {0.0f, 0.0f}, kTagSize);
    label = tag->AddComponent<engine::Text>();
    label->text = playerName.get();
    label->color = engine::Color::White();
    label->fontSize = 22;
    label->alignment = engine::TextAnchor::MiddleCenter;
}

void NameTag::LateUpdate() {
    if (!label || !canvas_) return;
    engine::Camera* camera = engine::Camera::main(engine());
    const engine::Screen& screen = engine::Screen::Of(engine());
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    bool shown = false;
    if (camera && size.x > 0 && size.y > 0) {
        const glm::vec4 clip = camera->ProjectionMatrix(size.x / size.y) * camera->worldToCameraMatrix() *
                               glm::vec4(transform()->position() + glm::vec3(0.0f, height, 0.0f), 1.0f);
        // At or behind the camera plane w is not positive, and dividing by it would fail or mirror
        // the point onto the screen.
        if (clip.w > 0.0f) {
            const glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
            // The screen spans -1 to 1; the margin keeps a tag active while its centre is just
            // past the edge and part of it may still be visible.
            shown = ndc.x > -1.2f && ndc.x < 1.2f && ndc.y > -1.2f && ndc.y < 1.2f;
            canvas_->referenceResolution = size;
            // Maps -1..1 to pixels, then steps back half a tag to centre it: on a 1920 by 1080
            // screen, ndc (0, 0) gives (960, 540) and so (840, 522).
            const glm::vec2 at = (ndc * 0.5f + 0.5f) * size - kTagSize * 0.5f;
            engine::RectTransform::Ensure(*label->gameObject()).Place({0.0f, 0.0f}, at, kTagSize);
        }
    }
    if (label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
}

void NameTag::OnDestroy() {
    // The label hangs under the shared canvas object, not under the car, so it has to be destroyed
    // separately.
    if (label) engine().Destroy(label->gameObject());
    label = nullptr;
}

}  // namespace game
