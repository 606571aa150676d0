/*
 * Offers the timed load with the same zone rule as the other pickup, but accepting it goes
 * straight to the loading step. Entering sets isShowed, the steps inside hand it to the zone
 * together with the player's car, and the buttons work only while this point shows the panel.
 */
#include "game/jobs/SendPlaceTimeri.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoPickup.h"

namespace game {

void SendPlaceTimeri::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    CargoPickup::Connect(*this);
}

void SendPlaceTimeri::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("BodyCollider")) isShowed = true;
}

void SendPlaceTimeri::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("BodyCollider"))
        zone_.Step(isShowed, StopZonePanel::PlayerCarOf(*this, PlayerCar), SendCargoTimeriPanel);
}

void SendPlaceTimeri::ClosePanelPressed() {
    // Only the permission is withdrawn here; the next step inside hides the panel and gives
    // control back.
    if (zone_.showing()) isShowed = false;
}

void SendPlaceTimeri::OkPressed() {
    if (!zone_.showing()) return;
    CargoPickup::Load(*this, zone_, PlayerCar.get(), SendCargoTimeriPanel, isShowed);
}

void SendPlaceTimeri::Reflect(engine::TypeBuilder<SendPlaceTimeri>& t) {
    VORNIK_FIELDS(t, SendCargoTimeriPanel, ClosePanel, OkPanel, isShowed);
    t.Op("OkPressed", &SendPlaceTimeri::OkPressed)
        .Op("ClosePanelPressed", &SendPlaceTimeri::ClosePanelPressed);
}

}  // namespace game
