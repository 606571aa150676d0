#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

/// On the screen that holds it: asks a first-time player for a display name (kept in the plain
/// preferences "PlayerName" / "ISsetName") and, on the Android device role, reports the device
/// and its balance to the game server, showing the server's announcement once per its key.
class UserOnlineHandler : public engine::Component {
    VORNIK_COMPONENT(UserOnlineHandler)
public:
    engine::Text* Line1 = nullptr;
    engine::Text* Line2 = nullptr;
    engine::Text* Line3 = nullptr;
    engine::Text* Line4 = nullptr;
    engine::Text* Line5 = nullptr;
    engine::GameObject* AdminPanel = nullptr;
    engine::Text* PlayerNameText = nullptr;
    engine::InputField* InName = nullptr;
    engine::GameObject* PlayerNamePanel = nullptr;

    /// Opening the screen: the report (Android role), the name panel for a player without a name.
    void Start() override;
    /// The name panel's confirm: a name of more than three characters is kept and shown.
    void OkName();
    /// Shows the kept name, once there is one.
    void UpdatePlayerName();
    /// The announcement's confirm: hides it.
    void Iagree();
    /// The presence report and the announcement it may bring.
    engine::Routine ReportOnline();

    /// The plain preference that records "announcement `key` was shown". Kept under a prefix of its
    /// own, so that a key sent by the server can never name (and overwrite) a key the game uses.
    static std::string SeenKey(std::string_view key);
    /// Whether `key` names an entry the game itself keeps in the store: one of its plain keys, or
    /// the cipher text of an encrypted key.
    bool IsGameKey(std::string_view key);

    static void Reflect(engine::TypeBuilder<UserOnlineHandler>& t);
};

}  // namespace game
