#include "game/jobs/SendPlaceTimeri.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoRack.h"
#include "game/jobs/PenomaticHandler.h"

namespace game {

void SendPlaceTimeri::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    engine::Ref<SendPlaceTimeri> self(this);
    if (OkPanel)
        OkPanel->onClick.AddListener([self] {
            if (self) self->OkPressed();
        });
    if (ClosePanel)
        ClosePanel->onClick.AddListener([self] {
            if (self) self->ClosePanelPressed();
        });
}

void SendPlaceTimeri::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("BodyCollider")) isShowed = true;
}

void SendPlaceTimeri::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag("BodyCollider"))
        zone_.Step(isShowed, StopZonePanel::PlayerCarOf(*this, PlayerCar), SendCargoTimeriPanel);
}

void SendPlaceTimeri::ClosePanelPressed() {
    if (zone_.showing()) isShowed = false;
}

void SendPlaceTimeri::OkPressed() {
    if (!zone_.showing()) return;
    zone_.Close(PlayerCar.get(), SendCargoTimeriPanel);
    PenomaticHandler* peno =
        SendCargoTimeriPanel ? SendCargoTimeriPanel->GetComponentInParent<PenomaticHandler>() : nullptr;
    CargoRack::Load(PlayerCar.get(), CargoRack::ChosenRear(peno));
    isShowed = false;
    gameObject()->SetActive(false);
}

void SendPlaceTimeri::Reflect(engine::TypeBuilder<SendPlaceTimeri>& t) {
    t.Field("SendCargoTimeriPanel", &SendPlaceTimeri::SendCargoTimeriPanel);
    t.Field("ClosePanel", &SendPlaceTimeri::ClosePanel).Field("OkPanel", &SendPlaceTimeri::OkPanel);
    t.Field("isShowed", &SendPlaceTimeri::isShowed);
    t.Op("OkPressed", &SendPlaceTimeri::OkPressed)
        .Op("ClosePanelPressed", &SendPlaceTimeri::ClosePanelPressed);
}

}  // namespace game
