/*
 * Sells a repair: OpenPanel takes control of the car away, PayRepair charges the price and repairs
 * at once, and the Repairing coroutine closes the panels and gives control back after its wait.
 * During that wait repairing_ blocks both ClosePanel and a second payment.
 */
#include "game/jobs/FixCar.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/JobPayment.h"

namespace game {

void FixCar::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    engine::Ref<FixCar> self(this);
    // Ties a button to a method through a member pointer. An unset button is passed over, and the
    // Ref makes a click after the component is gone do nothing.
    auto bind = [&](engine::Button* button, void (FixCar::*op)()) {
        if (button)
            button->onClick.AddListener([self, op] {
                if (FixCar* fix = self.get()) (fix->*op)();
            });
    };
    bind(FixButton, &FixCar::OpenPanel);
    bind(OkFixButton, &FixCar::PayRepair);
    bind(CloseButton, &FixCar::ClosePanel);
}

void FixCar::OpenPanel() {
    if (PlayerCar) engine::PlayerVehicleManager::SetControl(*PlayerCar, false);
    if (FixCarPanel) FixCarPanel->SetActive(true);
}

void FixCar::ClosePanel() {
    if (repairing_) return;  // the car is being repaired: it is freed when that is done
    if (PlayerCar) engine::PlayerVehicleManager::SetControl(*PlayerCar, true);
    if (FixCarPanel) FixCarPanel->SetActive(false);
}

void FixCar::PayRepair() {
    if (repairing_) return;
    // On any outcome but Done the car stays unrepaired and repairing_ stays false, so the panel
    // can still be closed.
    if (JobPayment::Charge(engine(), RccPlayerName, "FixCar") != JobPayment::Outcome::Done) return;
    if (PlayerCar) PlayerCar->Repair();
    if (LoadingPanel) LoadingPanel->SetActive(true);
    DATA& data = GameData::Of(engine());
    // Counting stops at the goal: 19 becomes 20, and later repairs leave it there.
    if (data.GetInt(RepairsKey) != RepairsGoal) data.SetInt(RepairsKey, data.GetInt(RepairsKey) + 1);
    // Set before the coroutine starts, since Repairing is what clears it.
    repairing_ = true;
    StartCoroutine(Repairing());
}

engine::Routine FixCar::Repairing() {
    co_await engine::WaitForSeconds(RepairSeconds);
    repairing_ = false;
    if (FixCarPanel) FixCarPanel->SetActive(false);
    // Tested again because the car may have gone during the wait.
    if (PlayerCar) engine::PlayerVehicleManager::SetControl(*PlayerCar, true);
    if (LoadingPanel) LoadingPanel->SetActive(false);
}

void FixCar::Reflect(engine::TypeBuilder<FixCar>& t) {
    t.Field("FixCarPanel", &FixCar::FixCarPanel).Field("LoadingPanel", &FixCar::LoadingPanel);
    t.Field("FixButton", &FixCar::FixButton).Field("OkFixButton", &FixCar::OkFixButton);
    t.Field("CloseButton", &FixCar::CloseButton).Field("RccPlayerName", &FixCar::RccPlayerName);
    t.Op("OpenPanel", &FixCar::OpenPanel)
        .Op("ClosePanel", &FixCar::ClosePanel)
        .Op("PayRepair", &FixCar::PayRepair);
}

}  // namespace game
