#include "game/jobs/SendPlace.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/SceneNames.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/CargoRack.h"
#include "game/jobs/PenomaticHandler.h"
#include "game/jobs/Police_AI_Catch.h"

namespace game {

void SendPlace::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    engine::Ref<SendPlace> self(this);
    if (OkPanel)
        OkPanel->onClick.AddListener([self] {
            if (self) self->OkPressed();
        });
    if (ClosePanel)
        ClosePanel->onClick.AddListener([self] {
            if (self) self->ClosePanelPressed();
        });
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
        for (engine::GameObject* car : engine().FindGameObjectsWithTag(CargoController::PoliceTag))
            if (auto* police = car->GetComponent<Police_AI_Catch>()) police->DesFromCargo();
        if (PoliceAIPrefab && PoliceSpawnPoint)
            Instantiate(*PoliceAIPrefab, PoliceSpawnPoint->transform()->position(),
                        PoliceSpawnPoint->transform()->rotation());
    }
    // Control back and the panel closed: the point goes out below, so no further step would.
    zone_.Close(PlayerCar.get(), SendCargoPanel);
    PenomaticHandler* peno =
        SendCargoPanel ? SendCargoPanel->GetComponentInParent<PenomaticHandler>() : nullptr;
    CargoRack::Load(PlayerCar.get(), CargoRack::ChosenRear(peno));
    isShowed = false;
    gameObject()->SetActive(false);
}

void SendPlace::Reflect(engine::TypeBuilder<SendPlace>& t) {
    t.Field("SendCargoPanel", &SendPlace::SendCargoPanel).Field("ClosePanel", &SendPlace::ClosePanel);
    t.Field("OkPanel", &SendPlace::OkPanel).Field("PoliceSpawnPoint", &SendPlace::PoliceSpawnPoint);
    t.Field("isShowed", &SendPlace::isShowed);
    t.Op("OkPressed", &SendPlace::OkPressed).Op("ClosePanelPressed", &SendPlace::ClosePanelPressed);
}

}  // namespace game
