/*
 * Takes on a load at a pickup point: the zone's panel is closed, the car loaded and the point put
 * out.
 */
#include "game/jobs/CargoPickup.h"

#include "engine/core/GameObject.h"
#include "game/jobs/CargoRack.h"
#include "game/jobs/PenomaticHandler.h"
#include "game/jobs/StopZonePanel.h"

namespace game {

void CargoPickup::Load(engine::Component& point, StopZonePanel& zone, engine::CarController* car,
                       engine::GameObject* panel, bool& isShowed) {
    zone.Close(car, panel);
    // Without a panel there is no handler, and ChosenRear falls back to the stock height.
    PenomaticHandler* peno = panel ? panel->GetComponentInParent<PenomaticHandler>() : nullptr;
    CargoRack::Load(car, CargoRack::ChosenRear(peno));
    isShowed = false;
    point.gameObject()->SetActive(false);
}

}  // namespace game
