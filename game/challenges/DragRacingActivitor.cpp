/*
 * Keeps at most one of the start points in Drags active, picked at random, and restores what a
 * race takes from the driver. Start runs ActiveRand at once and leaves a coroutine to fill in
 * PlayerCar, so HoldStill has to cope with the car not being there yet.
 */
#include "game/challenges/DragRacingActivitor.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/minimap/MapItem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/NosCharge.h"

namespace game {

void DragRacingActivitor::Start() {
    ActiveRand();
    StartCoroutine(FindPlayer(*this, PlayerCar));
}

void DragRacingActivitor::ActiveRand() {
    if (DisNOs) DisNOs->interactable = true;
    if (CheatCode) CheatCode->interactable = true;
    if (mobilo) mobilo->onOrOffDragingNos(false);
    // Clears the previous pick first; otherwise two start points could be lit together.
    HideAllDrags();
    if (Drags.empty()) return;
    const int pick = engine().random().Range(0, static_cast<int>(Drags.size()));
    // A null entry can be picked too, and then no start point is lit this time.
    if (engine::GameObject* drag = Drags[static_cast<size_t>(pick)]) {
        drag->SetActive(true);
        if (auto* marker = drag->GetComponent<engine::MapItem>()) marker->Show();
    }
}

void DragRacingActivitor::HideAllDrags() {
    for (engine::GameObject* drag : Drags) {
        if (!drag) continue;
        drag->SetActive(false);
        if (auto* marker = drag->GetComponent<engine::MapItem>()) marker->Hide();
    }
}

void DragRacingActivitor::isKinematicc() {
    StartCoroutine(HoldStill());
}

engine::Routine DragRacingActivitor::HoldStill() {
    engine::Ref<engine::CarController> car = PlayerCar;
    if (!car || !car->rigid()) co_return;
    car->rigid()->isKinematic = true;
    co_await engine::WaitForSeconds(1.0f);
    // The car can go away during the one-second wait, so both it and its body are checked again.
    if (car && car->rigid()) car->rigid()->isKinematic = false;
}

void DragRacingActivitor::Reflect(engine::TypeBuilder<DragRacingActivitor>& t) {
    VORNIK_FIELDS(t, Drags);
    t.Op("ActiveRand", &DragRacingActivitor::ActiveRand)
        .Op("HideAllDrags", &DragRacingActivitor::HideAllDrags)
        .Op("isKinematicc", &DragRacingActivitor::isKinematicc);
}

}  // namespace game
