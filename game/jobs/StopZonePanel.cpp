/*
 * Keeps one flag, showing_, that ties opening the panel to taking the car's control, so that both
 * are undone together and only once.
 */
#include "game/jobs/StopZonePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/drive/FindPlayer.h"

namespace game {

engine::CarController* StopZonePanel::PlayerCarOf(engine::Component& self,
                                                  engine::Ref<engine::CarController>& car) {
    // The result is kept in the caller's reference, so later steps skip the lookup; if no vehicle
    // is active yet, the next call tries again.
    if (!car && self.engine().time().timeSinceLevelLoad() >= FindPlayerDelay)
        car = engine::PlayerVehicleManager::Of(self.engine()).activePlayerVehicle();
    return car.get();
}

void StopZonePanel::Step(bool isShowed, engine::CarController* car, engine::GameObject* panel) {
    if (!isShowed) {
        Close(car, panel);
        return;
    }
    // A speed of 0.9 opens the panel and 1.0 does not; a panel already open stays open, since only
    // a withdrawn permission closes it.
    if (!car || car->speed >= StoppedSpeed) return;
    if (panel) panel->SetActive(true);
    engine::PlayerVehicleManager::SetControl(*car, false);
    showing_ = true;
}

void StopZonePanel::Close(engine::CarController* car, engine::GameObject* panel) {
    if (!showing_) return;
    showing_ = false;
    if (panel) panel->SetActive(false);
    if (car) engine::PlayerVehicleManager::SetControl(*car, true);
}

}  // namespace game
