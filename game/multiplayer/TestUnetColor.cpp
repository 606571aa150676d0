/*
 * Carries one colour from the local player's stored data through a command into a SyncVar, whose
 * hook paints the car.
 */
#include "game/multiplayer/TestUnetColor.h"

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

TestUnetColor::TestUnetColor() {
    RegisterSync(bodyColor);
    // The lookup runs on each change, and a car without the component is skipped.
    bodyColor.SetHook([this](const engine::Color&, const engine::Color& now) {
        if (auto* dress = GetComponentInChildren<Customizeation_V3>(true)) dress->ChangeBodyColor(now);
    });
    // Must read exactly what CmdSetBodyColor writes; a failed read leaves bodyColor untouched.
    cmdSetBodyColor_ = RegisterCommand("CmdSetBodyColor", [this](engine::NetReader& r) {
        const engine::Color c = r.ReadColor();
        if (!r.ok()) return false;
        bodyColor.Set(c);
        return true;
    });
}

void TestUnetColor::OnStartLocalPlayer() {
    DATA& data = GameData::Of(engine());
    CmdSetBodyColor(data.GetColor(DATA::CarKey(data.GetInt("CAR_Selected"), DATA::Option_BodyColor)));
}

void TestUnetColor::CmdSetBodyColor(const engine::Color& color) {
    engine::NetWriter w;
    w.WriteColor(color);
    SendCommand(cmdSetBodyColor_, w);
}

}  // namespace game
