/*
 * Keeps the wanted front and rear heights and the air charge, and moves them while pad buttons
 * call the Pressed operations. Each operation first pays through Drain, then moves its height by
 * Step towards a limit, then hands the result to the car's Customizeation_V3. Start loads the
 * charge and starts the search for the player's car, whose wheels supply the starting heights.
 * SaveCharge and RechargePeno are the two places that write the charge to the store.
 */
#include "game/jobs/PenomaticHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/drive/FindPlayer.h"
#include "game/garage/Customizeation_V3.h"
#include "game/jobs/JobPayment.h"

namespace game {

void PenomaticHandler::Start() {
    PenoLeft = GameData::Of(engine()).GetFloat(ChargeKey);
    ShowCharge();
    StartCoroutine(FindCar());
    isOpened = true;
    if (OpenAndClosePeno) {
        engine::Ref<PenomaticHandler> self(this);
        OpenAndClosePeno->onClick.AddListener([self] {
            if (self) self->OpenAndClose();
        });
    }
}

engine::Routine PenomaticHandler::FindCar() {
    co_await FindPlayer(*this, PlayerCar);
    // Without a car the heights keep their present values, and the Apply methods do nothing.
    if (!PlayerCar) co_return;
    // The left wheel stands for its axle. Starting from the real distance makes the first press
    // move the car from its present height instead of jumping to the field's default.
    if (engine::WheelCollider* front = PlayerCar->FrontLeftWheelCollider())
        FrontSuspenion = front->suspensionDistance;
    if (engine::WheelCollider* rear = PlayerCar->RearLeftWheelCollider())
        RearSuspenion = rear->suspensionDistance;
}

void PenomaticHandler::OpenAndClose() {
    // isOpened holds what the next call will do, not what is on screen: Start sets it to true, so
    // the first call shows the pad, hides StartEngine and leaves the flag false.
    if (PenoHandler) PenoHandler->SetActive(isOpened);
    if (StartEngine) StartEngine->SetActive(!isOpened);
    isOpened = !isOpened;
}

void PenomaticHandler::ShowCharge() {
    if (PenoLeftCharge) PenoLeftCharge->SetFillAmount(PenoLeft);
}

// Each height operation must call this first and stop on false, so an empty charge moves nothing.
// The frame that uses up the last of the charge still returns true.
bool PenomaticHandler::Drain() {
    if (PenoLeft <= 0.0f) {
        if (ChargePenoPanel) ChargePenoPanel->SetActive(true);
        return false;
    }
    PenoLeft = std::max(0.0f, PenoLeft - DrainPerSecond * engine().time().deltaTime());
    ShowCharge();
    return true;
}

// The share of the remaining distance to cover in this frame: speedpeno 1 and a 0.02 s frame give
// 0.02. The upper clamp keeps a long frame from passing the limit.
float PenomaticHandler::Step() const {
    return std::clamp(speedpeno * engine().time().deltaTime(), 0.0f, 1.0f);
}

void PenomaticHandler::ApplyFront() {
    // A missing car or a car without the component is skipped, but the new height stays in the
    // field.
    if (Customizeation_V3* dress = PlayerCar ? PlayerCar->GetComponent<Customizeation_V3>() : nullptr)
        dress->ChangeFrontSuspension(FrontSuspenion);
}

void PenomaticHandler::ApplyRear() {
    if (Customizeation_V3* dress = PlayerCar ? PlayerCar->GetComponent<Customizeation_V3>() : nullptr)
        dress->ChangeRearSuspension(RearSuspenion);
}

void PenomaticHandler::FrontUpPressed() {
    if (!Drain()) return;
    // Moves by a share of the gap, so the motion slows near the limit: with a step of 0.02, 0.5
    // becomes 0.52, then 0.5396.
    FrontSuspenion += (Highest - FrontSuspenion) * Step();
    ApplyFront();
}

void PenomaticHandler::FrontDownPressed() {
    if (!Drain()) return;
    FrontSuspenion += (Lowest - FrontSuspenion) * Step();
    ApplyFront();
}

void PenomaticHandler::RearUpPressed() {
    if (!Drain()) return;
    RearSuspenion += (Highest - RearSuspenion) * Step();
    ApplyRear();
}

void PenomaticHandler::RearDownPressed() {
    if (!Drain()) return;
    RearSuspenion += (Lowest - RearSuspenion) * Step();
    ApplyRear();
}

void PenomaticHandler::BothUpPressed() {
    if (!Drain()) return;
    // Both axles start from the rear height, so a front at 1.0 and a rear at 0.5 both become 0.52
    // with a step of 0.02; a front set apart from the rear joins it at once.
    FrontSuspenion = RearSuspenion = RearSuspenion + (Highest - RearSuspenion) * Step();
    ApplyRear();
    ApplyFront();
}

void PenomaticHandler::BothDownPressed() {
    if (!Drain()) return;
    // The rear leads here too: with a front at 1.0, a rear at 0.5 and a step of 0.02, both become
    // 0.492.
    FrontSuspenion = RearSuspenion = RearSuspenion + (Lowest - RearSuspenion) * Step();
    ApplyRear();
    ApplyFront();
}

void PenomaticHandler::SaveCharge() {
    // PenoLeft is stored when no bar is set; otherwise the fill is read back, which ShowCharge
    // updates after each drain.
    GameData::Of(engine()).SetFloat(ChargeKey, PenoLeftCharge ? PenoLeftCharge->fillAmount() : PenoLeft);
}

void PenomaticHandler::RechargePeno() {
    if (JobPayment::Charge(engine(), RccPlayerName, "air suspension refill") != JobPayment::Outcome::Done)
        return;
    // The store and PenoLeft must both be set: the next button release saves the charge in use
    // over the stored one.
    GameData::Of(engine()).SetFloat(ChargeKey, 1.0f);
    PenoLeft = 1.0f;
    ShowCharge();
    if (ChargePenoPanel) ChargePenoPanel->SetActive(false);
}

void PenomaticHandler::CloseChargePeno() {
    if (ChargePenoPanel) ChargePenoPanel->SetActive(false);
}

void PenomaticHandler::Reflect(engine::TypeBuilder<PenomaticHandler>& t) {
    using P = PenomaticHandler;
    t.Field("ChargePenoPanel", &P::ChargePenoPanel).Field("OpenAndClosePeno", &P::OpenAndClosePeno);
    t.Field("PenoHandler", &P::PenoHandler).Field("StartEngine", &P::StartEngine);
    t.Field("PenoLeftCharge", &P::PenoLeftCharge).Field("isOpened", &P::isOpened);
    t.Field("speedpeno", &P::speedpeno).Field("FrontSuspenion", &P::FrontSuspenion);
    t.Field("RearSuspenion", &P::RearSuspenion).Field("PenoLeft", &P::PenoLeft);
    t.Field("RccPlayerName", &P::RccPlayerName);
    t.Op("OpenAndClose", &P::OpenAndClose).Op("FrontUpPressed", &P::FrontUpPressed);
    t.Op("FrontDownPressed", &P::FrontDownPressed).Op("RearUpPressed", &P::RearUpPressed);
    t.Op("RearDownPressed", &P::RearDownPressed).Op("BothUpPressed", &P::BothUpPressed);
    t.Op("BothDownPressed", &P::BothDownPressed).Op("SaveCharge", &P::SaveCharge);
    t.Op("RechargePeno", &P::RechargePeno).Op("CloseChargePeno", &P::CloseChargePeno);
}

}  // namespace game
