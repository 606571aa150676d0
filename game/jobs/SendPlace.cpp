/*
 * Offers a load in a trigger zone and, once it is accepted, replaces the police pursuit before
 * loading the car. The trigger callbacks only set the permission and step the zone; the buttons
 * answer only while this point shows the panel. Refusing just clears isShowed, so the panel goes
 * away on the next step inside.
 */
#include "game/jobs/SendPlace.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/SceneNames.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/CargoPickup.h"
#include "game/jobs/Police_AI_Catch.h"

namespace game {

void SendPlace::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    CargoPickup::Connect(*this);
}

void SendPlace::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("BodyCollider")) isShowed = true;
}

void SendPlace::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("BodyCollider"))
        zone_.Step(isShowed, StopZonePanel::PlayerCarOf(*this, PlayerCar), SendCargoPanel);
}

void SendPlace::ClosePanelPressed() {
    // A shared panel answers only for the point that shows it.
    if (zone_.showing()) isShowed = false;
}

void SendPlace::OkPressed() {
    if (!zone_.showing()) return;
    if (engine().sceneManager().activeSceneName() != SceneNames::MountainMap) {
        // Police cars already in the scene are dealt with before the new one is created, so the
        // new car cannot be among those found here.
        for (engine::GameObject* car : engine().FindGameObjectsWithTag(CargoController::PoliceTag))
            if (auto* police = car->GetComponent<Police_AI_Catch>()) police->DesFromCargo();
        // Without both a template and a spawn point no police car is created, but the load still
        // goes ahead.
        if (PoliceAIPrefab && PoliceSpawnPoint)
            Instantiate(*PoliceAIPrefab, PoliceSpawnPoint->transform()->position(),
                        PoliceSpawnPoint->transform()->rotation());
    }
    CargoPickup::Load(*this, zone_, PlayerCar.get(), SendCargoPanel, isShowed);
}

void SendPlace::Reflect(engine::TypeBuilder<SendPlace>& t) {
    VORNIK_FIELDS(t, SendCargoPanel, ClosePanel, OkPanel, PoliceSpawnPoint, isShowed);
    t.Op("OkPressed", &SendPlace::OkPressed).Op("ClosePanelPressed", &SendPlace::ClosePanelPressed);
}

}  // namespace game
