/*
 * Puts a load on a car or takes it off through its Customizeation_V3, changing the cargo bars and
 * the rear height together. The chosen height is not stored here, so the caller passes it again
 * for Unload to restore it.
 */
#include "game/jobs/CargoRack.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "game/garage/Customizeation_V3.h"
#include "game/jobs/PenomaticHandler.h"

namespace game {

namespace {
constexpr float kStockRear = 0.5f;
}

float CargoRack::ChosenRear(const PenomaticHandler* peno) {
    return peno ? peno->RearSuspenion : kStockRear;
}

Customizeation_V3* CargoRack::DressOf(engine::CarController* car) {
    return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

void CargoRack::Load(engine::CarController* car, float chosenRear) {
    Customizeation_V3* dress = DressOf(car);
    if (!dress) return;
    // The draw starts at 1 because 0 is the unloaded look.
    dress->ActiveCargoBars(car->engine().random().Range(1, 3));
    dress->ChangeRearSuspension(chosenRear > 0.9f ? 0.5f : 0.3f);
}

void CargoRack::Unload(engine::CarController* car, float chosenRear) {
    Customizeation_V3* dress = DressOf(car);
    if (!dress) return;
    dress->ActiveCargoBars(0);
    dress->ChangeRearSuspension(chosenRear);
}

}  // namespace game
