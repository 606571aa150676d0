/*
 * Measures the distance to the player's car each frame and acts on three zones: near, where the
 * catch bar runs; middle, where it is stopped and the chase goes on; and far, where the car gives
 * up. DisThis and DesFromCargo are the two ways out, and gone_ lets only the first of them take
 * effect.
 */
#include "game/jobs/Police_AI_Catch.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/CatchPoliceUI.h"

namespace game {

namespace {
CatchPoliceUI* FindCatchUI(engine::Engine& engine) {
    engine::GameObject* object = engine.Find(CatchPoliceUI::ObjectName);
    return object ? object->GetComponent<CatchPoliceUI>() : nullptr;
}
}  // namespace

void Police_AI_Catch::Awake() {
    if (engine::GameObject* controller = engine().Find(CargoController::ObjectName))
        CargoSystem = controller->GetComponent<CargoController>();
    CatchUI = FindCatchUI(engine());
    if (engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle())
        Player = car->gameObject();
    // Later code tests this Ref, because the raw Player pointer could not show that the car has
    // been destroyed.
    player_ = engine::Ref<engine::GameObject>(Player);
    if (!Item) Item = GetComponent<engine::MapItem>();
    Chase();
}

void Police_AI_Catch::Chase() {
    auto* driver = GetComponent<engine::AIDriver>();
    if (!driver) return;
    driver->mode = engine::AIDriver::kChaseTarget;
    driver->target = player_.get();
}

void Police_AI_Catch::Update() {
    if (gone_ || !player_) return;
    const float d = glm::length(player_->transform()->position() - transform()->position());
    if (d > LostDistance) {
        DisThis();
        return;
    }
    if (d < CatchDistance) {
        // isCatch makes Active run once per approach: distances of 60, 49, 48 and 55 start the bar
        // at 49 only and stop it at 55. Exactly 50 counts as outside, and exactly 200 still
        // chases.
        if (!isCatch) {
            isCatch = true;
            if (CatchUI) CatchUI->Active();
        }
    } else {
        if (CatchUI) CatchUI->DeActive();
        isCatch = false;
    }
}

void Police_AI_Catch::DisThis() {
    if (gone_) return;
    // Set before the calls below, so that a call back into either exit during them does nothing.
    gone_ = true;
    if (CargoSystem) CargoSystem->InstasePolice(player_.get());
    if (Item) Item->DestroyItem();
    // Cleared so that no pointer to the destroyed marker remains.
    Item = nullptr;
    Destroy(gameObject());
}

void Police_AI_Catch::DesFromCargo() {
    if (gone_) return;
    gone_ = true;
    // Looked up again, so a catch UI that could not be found at Awake is still stopped here.
    CatchUI = FindCatchUI(engine());
    if (Item) Item->DestroyItem();
    Item = nullptr;
    Destroy(gameObject());
    if (CatchUI) CatchUI->DeActive();
    isCatch = false;
}

void Police_AI_Catch::Reflect(engine::TypeBuilder<Police_AI_Catch>& t) {
    using P = Police_AI_Catch;
    t.Field("Player", &P::Player).Field("CatchUI", &P::CatchUI).Field("CargoSystem", &P::CargoSystem);
    t.Field("isCatch", &P::isCatch);
    t.Op("DisThis", &P::DisThis).Op("DesFromCargo", &P::DesFromCargo);
}

}  // namespace game
