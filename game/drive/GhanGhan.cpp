/*
 * Start hands the wait to a routine, which then enables the AI driver and the car controller
 * together.
 */
#include "game/drive/GhanGhan.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"

namespace game {

void GhanGhan::Start() {
    StartCoroutine(StartDriving());
}

engine::Routine GhanGhan::StartDriving() {
    co_await engine::WaitForSeconds(Delay);
    auto* driver = GetComponent<engine::AIDriver>();
    auto* car = GetComponent<engine::CarController>();
    // Both are checked before either is enabled, so a car that lacks one is not left half switched
    // on.
    if (!driver || !car)
        throw std::runtime_error("GhanGhan: no AIDriver or CarController on " + gameObject()->path());
    driver->SetEnabled(true);
    car->SetEnabled(true);
}

}  // namespace game
