/*
 * Waits out the delay in a coroutine, then enables the car controller and the AI driver, skipping
 * either if absent; both must start disabled for the hold to work.
 */
#include "game/challenges/DragRacerStart.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"

namespace game {

void DragRacerStart::Start() {
    StartCoroutine(Go());
}

engine::Routine DragRacerStart::Go() {
    co_await engine::WaitForSeconds(Delay);
    if (auto* car = GetComponent<engine::CarController>()) car->SetEnabled(true);
    if (auto* driver = GetComponent<engine::AIDriver>()) driver->SetEnabled(true);
}

}  // namespace game
