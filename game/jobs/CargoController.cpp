/*
 * Runs the cargo job as a cycle between two phases, told apart by IsCargoOrNot. Start gathers the
 * points and lights a pickup; ActiveRandomGetCargo then lights a delivery and records the length
 * of the run, and ActiveRandomSendCargo returns to the pickup phase. Being caught unloads the car
 * and starts over from a new pickup. Shaken-off police cars are replaced by a delayed coroutine
 * that checks the phase again before it places one.
 */
#include "game/jobs/CargoController.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoPoints.h"
#include "game/jobs/CargoRack.h"
#include "game/jobs/CatchPoliceUI.h"
#include "game/jobs/GetPlace.h"
#include "game/jobs/PenomaticHandler.h"
#include "game/jobs/Police_AI_Catch.h"

namespace game {

bool CargoController::WithPolice() const {
    return engine().sceneManager().activeSceneName() != SceneNames::MountainMap;
}

void CargoController::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    CargoGetArray = CargoPoints::Children(CargoGet);
    CargoSendArray = CargoPoints::Children(CargoSend);
    std::string missing;
    if (CargoGetArray.empty())
        missing = "no delivery points (CargoGet)";
    else if (CargoSendArray.empty())
        missing = "no pickup points (CargoSend)";
    else if (WithPolice() && !CatchUI)
        missing = "no catch indicator (CatchUI)";
    else if (WithPolice() && !PoliceAiPrefab)
        missing = "no police car template (PoliceAiPrefab)";
    // Disabling the component does not stop direct calls to its methods, so ready_ stays false as
    // well and the methods that change phase return at once.
    if (!missing.empty()) {
        engine().log().Write("CargoController: " + missing + "; the cargo job is off in this map");
        CargoPoints::HideAll(CargoGetArray);
        CargoPoints::HideAll(CargoSendArray);
        SetEnabled(false);
        return;
    }
    ready_ = true;
    ActiveRandomSendCargo();
}

void CargoController::ActiveRandomSendCargo() {
    if (!Ready()) return;
    // Cleared first: a Replace still waiting out its delay sees the flag and places no car.
    IsCargoOrNot = false;
    if (WithPolice()) DisPolice();
    CargoPoints::HideAll(CargoSendArray);
    litPickup_ = CargoPoints::LightRandom(CargoSendArray, engine().random());
}

// Takes the job from pickup to delivery. The run is the straight line between the two lit points:
// a pickup at (0, 0, 0) and a delivery at (300, 0, 400) give a RunLength of 500.
void CargoController::ActiveRandomGetCargo() {
    if (!Ready()) return;
    IsCargoOrNot = true;
    CargoPoints::HideAll(CargoGetArray);
    engine::GameObject* delivery = CargoPoints::LightRandom(CargoGetArray, engine().random());
    // The prize grows with the length of the run from the pickup.
    if (GetPlace* place = delivery ? delivery->GetComponent<GetPlace>() : nullptr; place && litPickup_)
        place->RunLength =
            glm::length(delivery->transform()->position() - litPickup_->transform()->position());
    CargoPoints::HideAll(CargoSendArray);
}

// Drops the load and lights a fresh pickup, which may be the same point again. Both sets of points
// are hidden first, so the old delivery goes dark.
void CargoController::RetryCargo_When_CatchPolice() {
    if (!Ready()) return;
    IsCargoOrNot = false;
    DisPolice();
    CargoRack::Unload(PlayerCar.get(), CargoRack::ChosenRear(peno));
    CargoPoints::HideAll(CargoGetArray);
    CargoPoints::HideAll(CargoSendArray);
    litPickup_ = CargoPoints::LightRandom(CargoSendArray, engine().random());
}

void CargoController::HideAllSend() {
    CargoPoints::HideAll(CargoSendArray);
}

std::vector<engine::GameObject*> CargoController::PoliceCars() const {
    std::vector<engine::GameObject*> cars;
    // Cars already due for destruction can still be found by tag; counting them would keep Replace
    // from placing a new one.
    for (engine::GameObject* car : engine().FindGameObjectsWithTag(PoliceTag))
        if (!car->destroyScheduled()) cars.push_back(car);
    return cars;
}

// The escape counts at once, whether or not a new car appears later. The counter rests at the
// goal: 79 becomes 80, and 80 stays.
void CargoController::InstasePolice(engine::GameObject* player) {
    StartCoroutine(Replace(player));
    DATA& data = GameData::Of(engine());
    if (data.GetInt(EscapesKey) != EscapesGoal) data.SetInt(EscapesKey, data.GetInt(EscapesKey) + 1);
}

engine::Routine CargoController::Replace(engine::GameObject* player) {
    // The player object may be destroyed during the wait, so it is held by Ref and tested again
    // afterwards.
    engine::Ref<engine::GameObject> target(player);
    co_await engine::WaitForSeconds(ReplacementDelay);
    // The delivery may have ended or another police car appeared in the meantime; either way no
    // car is added.
    if (!IsCargoOrNot || !PoliceCars().empty() || !PoliceAiPrefab || !target) co_return;
    // Offset on both ground axes at the player's height: a player at (100, 0, 50) gets the car at
    // (110, 0, 60), about 14 units away.
    const glm::vec3 at =
        target->transform()->position() + glm::vec3(ReplacementOffset, 0.0f, ReplacementOffset);
    Instantiate(*PoliceAiPrefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Callable with no police about: the indicator is switched off if there is one, and an empty list
// ends the call.
void CargoController::DisPolice() {
    if (CatchUI) CatchUI->DeActive();
    std::vector<engine::GameObject*> cars = PoliceCars();
    if (cars.empty()) return;
    if (auto* police = cars.front()->GetComponent<Police_AI_Catch>()) police->DesFromCargo();
}

void CargoController::Reflect(engine::TypeBuilder<CargoController>& t) {
    using C = CargoController;
    t.Field("peno", &C::peno).Field("CargoGet", &C::CargoGet).Field("CargoGetArray", &C::CargoGetArray);
    t.Field("CargoSend", &C::CargoSend).Field("CargoSendArray", &C::CargoSendArray);
    t.Field("IsCargoOrNot", &C::IsCargoOrNot).Field("CatchUI", &C::CatchUI);
    t.Op("ActiveRandomSendCargo", &C::ActiveRandomSendCargo)
        .Op("ActiveRandomGetCargo", &C::ActiveRandomGetCargo);
    t.Op("RetryCargo_When_CatchPolice", &C::RetryCargo_When_CatchPolice).Op("HideAllSend", &C::HideAllSend);
    t.Op("DisPolice", &C::DisPolice);
}

}  // namespace game
