/*
 * Runs the nitro from two hooks on the driving controls: the start hook loads the stored charge,
 * and the update hook rewrites the gas and boost inputs of the frame and drains NosLeft. The
 * charge changes only in memory while the button is held and reaches the store on release or
 * refill. An empty charge opens the refill panel and takes control away from the car; closing the
 * panel or buying a refill gives it back.
 */
#include "game/jobs/NosCharge.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"
#include "game/jobs/JobPayment.h"

namespace game {
namespace {

// An empty marker: its presence in the engine records that the hooks are in place. Without it a
// second InstallHooks would add them again, and each frame would drain the charge twice.
struct NosHooksInstalled : engine::EngineSystem {};

// A claim counter that advances by chance at each start of the controls: 1 in 10, up to 50.
void DrawClaim(engine::Engine& engine, const char* key) {
    if (engine.random().Range(0, 10) != 6) return;
    DATA& data = GameData::Of(engine);
    if (data.GetInt(key) != 50) data.SetInt(key, data.GetInt(key) + 1);
}

}  // namespace

void NosCharge::InstallHooks(engine::Engine& engine) {
    if (engine.GetSystem<NosHooksInstalled>()) return;
    engine.AddSystem<NosHooksInstalled>();
    engine::VehicleSettings& settings = engine::VehicleSettings::Of(engine);
    settings.controlsStartHooks.push_back([](engine::DrivingControls& controls) {
        // Controls without a NosCharge on their object skip the nitro but still take part in both
        // draws.
        if (auto* nos = controls.GetComponent<NosCharge>()) nos->ControlsStarted();
        DrawClaim(controls.engine(), StoreKeys::HANC);
        DrawClaim(controls.engine(), StoreKeys::DRIC);
    });
    settings.controlsUpdateHooks.push_back([](engine::DrivingControls& controls) {
        if (auto* nos = controls.GetComponent<NosCharge>()) nos->ControlsUpdate(controls);
    });
}

void NosCharge::ShowCharge() {
    if (NosChargeBar) NosChargeBar->SetFillAmount(NosLeft);
}

void NosCharge::ControlsStarted() {
    NosLeft = GameData::Of(engine()).GetFloat(ChargeKey);
    ShowCharge();
}

void NosCharge::ControlsUpdate(engine::DrivingControls& controls) {
    engine::DrivingInputs& in = controls.inputs;
    const bool held = in.nitro > 0.0f;
    // A release is a frame without nitro right after one with it. held_ is updated before the drag
    // check below, so it stays correct when a drag race begins or ends with the button down.
    if (held_ && !held) NitroReleased();
    held_ = held;
    if (IsDraging) {
        in.boost = 0.0f;
        return;
    }
    if (!held) return;
    in.gas = 1.0f;
    // A half-pressed 0.2 gives 0.5 and is raised to 1, 0.8 gives 2, and a full 1.0 gives 2.5.
    in.boost = std::clamp(2.5f * in.nitro, 1.0f, 2.5f);
    if (NosLeft > 0.0f) {
        // Scaling by the frame time makes a full charge last 100 seconds of holding at any frame
        // rate. The frame that reaches zero still boosts; the next held frame takes the empty
        // branch.
        NosLeft = std::max(0.0f, NosLeft - DrainPerSecond * engine().time().deltaTime());
        ShowCharge();
    } else {
        in.boost = 0.0f;
        if (ChargeNosPanel) ChargeNosPanel->SetActive(true);
        if (engine::CarController* car = controls.TargetCar())
            engine::PlayerVehicleManager::SetControl(*car, false);
    }
}

void NosCharge::NitroReleased() {
    if (IsDraging) return;
    SaveLastNos();
    DATA& data = GameData::Of(engine());
    // Counting stops once the stored value equals UsesGoal, so later releases save only the
    // charge.
    if (data.GetInt(UsesKey) != UsesGoal) data.SetInt(UsesKey, data.GetInt(UsesKey) + 1);
}

void NosCharge::SaveLastNos() {
    GameData::Of(engine()).SetFloat(ChargeKey, NosLeft);
}

void NosCharge::CloseChargeNos() {
    // A panel button passes no controls, so the car is taken from the vehicle manager here.
    if (engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle())
        engine::PlayerVehicleManager::SetControl(*car, true);
    if (ChargeNosPanel) ChargeNosPanel->SetActive(false);
}

void NosCharge::onOrOffDragingNos(bool flag) {
    IsDraging = flag;
}

void NosCharge::RechargeNos() {
    // A refused charge leaves the panel open and the car without control; the player can still
    // leave through CloseChargeNos.
    if (JobPayment::Charge(engine(), RccPlayerName, "nitro refill") != JobPayment::Outcome::Done) return;
    GameData::Of(engine()).SetFloat(ChargeKey, 1.0f);
    NosLeft = 1.0f;
    ShowCharge();
    CloseChargeNos();
}

void NosCharge::Reflect(engine::TypeBuilder<NosCharge>& t) {
    t.Field("NosCharge", &NosCharge::NosChargeBar).Field("ChargeNosPanel", &NosCharge::ChargeNosPanel);
    t.Field("RccPlayerName", &NosCharge::RccPlayerName).Field("NosLeft", &NosCharge::NosLeft);
    t.Field("IsDraging", &NosCharge::IsDraging);
    t.Op("SaveLastNos", &NosCharge::SaveLastNos).Op("CloseChargeNos", &NosCharge::CloseChargeNos);
    t.Op("onOrOffDragingNos", &NosCharge::onOrOffDragingNos).Op("RechargeNos", &NosCharge::RechargeNos);
}

}  // namespace game
