/*
 * Completes a delivery at this point in two stages. A body collider in the trigger is enough to
 * call Sucss on the clock and DesFromCargo on the police cars; the prize, the unloading and the
 * loss of control wait until the car is slower than StoppedSpeed. The point then switches itself
 * off.
 */
#include "game/jobs/GetPlace.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/SceneNames.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/CargoPoints.h"
#include "game/jobs/CargoPrize.h"
#include "game/jobs/CargoRack.h"
#include "game/jobs/Ietime.h"
#include "game/jobs/PenomaticHandler.h"
#include "game/jobs/Police_AI_Catch.h"
#include "game/jobs/StopZonePanel.h"

namespace game {

void GetPlace::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
}

void GetPlace::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("BodyCollider")) return;
    if (IsTimeriGet && IEt) IEt->Sucss();
    // Cars already due for destruction are passed over, as this can run again while the player's
    // car is still rolling.
    if (engine().sceneManager().activeSceneName() != SceneNames::MountainMap)
        for (engine::GameObject* car : engine().FindGameObjectsWithTag(CargoController::PoliceTag))
            if (auto* police = car->GetComponent<Police_AI_Catch>(); police && !car->destroyScheduled())
                police->DesFromCargo();
    StopZonePanel::PlayerCarOf(*this, PlayerCar);
    // A missing or moving car ends the call here, and a later stay event tries again.
    if (!PlayerCar || PlayerCar->speed >= StopZonePanel::StoppedSpeed) return;
    if (PrizeCargoPanel) {
        // Priced before the panel is shown, so it opens with the amount already set.
        if (auto* prize = PrizeCargoPanel->GetComponent<CargoPrize>()) prize->PriceRun(RunLength);
        PrizeCargoPanel->SetActive(true);
    }
    CargoRack::Unload(PlayerCar.get(), CargoRack::ChosenRear(peno));
    engine::PlayerVehicleManager::SetControl(*PlayerCar, false);
    CargoPoints::ShowMarker(gameObject(), false);
    // Comes last, so that a finished delivery is not run a second time.
    gameObject()->SetActive(false);
}

void GetPlace::Reflect(engine::TypeBuilder<GetPlace>& t) {
    t.Field("PrizeCargoPanel", &GetPlace::PrizeCargoPanel).Field("peno", &GetPlace::peno);
    t.Field("IEt", &GetPlace::IEt).Field("IsTimeriGet", &GetPlace::IsTimeriGet);
    t.Field("RunLength", &GetPlace::RunLength);
}

}  // namespace game
