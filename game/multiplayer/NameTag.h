#pragma once

#include <string>

#include "engine/net/NetworkBehaviour.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

/// The owner's player name over every remote car: the owner sends its name once (the plain store's
/// "PlayerName" when one was set, else "Player" and the car's netId); other devices show it as a
/// label kept above the car on screen.
class NameTag : public engine::NetworkBehaviour {
    VORNIK_COMPONENT(NameTag)
public:
    static constexpr size_t kMaxNameBytes = 96;
    engine::SyncVar<std::string> playerName;
    /// Metres above the car's origin.
    float height = 2.2f;
    /// The label (remote cars only).
    engine::Text* label = nullptr;

    NameTag();
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnStartLocalPlayer() override;
    void CmdSetPlayerName(const std::string& name);

    static void Reflect(engine::TypeBuilder<NameTag>& t) {
        t.Base<engine::NetworkBehaviour>();
        VORNIK_FIELDS(t, label, height);
    }

private:
    engine::Canvas* canvas_ = nullptr;
    int cmdSetName_ = 0;
};

}  // namespace game
