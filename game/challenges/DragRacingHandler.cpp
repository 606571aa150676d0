/*
 * Runs one drag-race start point from the car stopping in its trigger to the moment the race
 * begins. isShowed links the trigger callbacks and the buttons: entering sets it, OnTriggerStay
 * opens or closes the panel according to it, and ClosePanelPressed merely clears it. OkPressed
 * sets up the whole race in one pass and switches this object off as its last step. Driving
 * control is taken away when the panel opens and given back on either way out.
 */
#include "game/challenges/DragRacingHandler.h"

#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/challenges/CheatCode.h"
#include "game/challenges/SpawnDragRacer.h"
#include "game/drive/FindPlayer.h"
#include "game/drive/PDD.h"
#include "game/jobs/NosCharge.h"

namespace game {

void DragRacingHandler::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    if (OkPanel) OkPanel->onClick.AddListener([this] { OkPressed(); });
    if (ClosePanel) ClosePanel->onClick.AddListener([this] { ClosePanelPressed(); });
}

void DragRacingHandler::OnTriggerEnter(engine::Collider& other) {
    // Set on entry only, so a panel the player closed stays closed until the car leaves and comes
    // in again.
    if (other.CompareTag("BodyCollider")) isShowed = true;
}

void DragRacingHandler::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("BodyCollider") || !PlayerCar || !DragRacingPanel) return;
    if (!isShowed) {
        // The open panel doubles as the mark that control was taken, so control is given back once
        // and not on each later step.
        if (DragRacingPanel->activeSelf()) {
            DragRacingPanel->SetActive(false);
            engine::PlayerVehicleManager::SetControl(*PlayerCar, true);
        }
        return;
    }
    if (PlayerCar->speed < 1.0f) {
        DragRacingPanel->SetActive(true);
        engine::PlayerVehicleManager::SetControl(*PlayerCar, false);
    }
}

void DragRacingHandler::ClosePanelPressed() {
    isShowed = false;
}

void DragRacingHandler::OkPressed() {
    if (!PlayerCar) throw std::runtime_error("DragRacingHandler: no player car");
    // Checked before anything changes, so a missing part cannot leave the race half set up.
    if (!Spawner || !Droper || !PlayerPos || !DragPlaner)
        throw std::runtime_error("DragRacingHandler: the strip is not set up");
    // 1. Control back; the count-down starts with its panel.
    engine::PlayerVehicleManager::SetControl(*PlayerCar, true);
    if (DragRacingPanel) DragRacingPanel->SetActive(false);
    if (CountDownPanel) CountDownPanel->SetActive(true);
    // 2. No traffic, now or after the race.
    for (engine::GameObject* car : engine().FindGameObjectsWithTag("TrafficCar")) car->SetActive(false);
    if (Traffics) {
        Traffics->numberOfCars = 0;
        Traffics->DespawnAll();
    }
    // 3. On the line, level, facing down the strip, at rest.
    const glm::quat heading(glm::radians(glm::vec3(0.0f, PlayerLocalRotate, 0.0f)));
    // A car with a body is moved through physics and its speeds are cleared, or it would carry its
    // old motion off the line; one without a body only has its transform.
    if (engine::Rigidbody* body = PlayerCar->rigid()) {
        body->MovePosition(PlayerPos->transform()->position());
        body->MoveRotation(heading);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    } else {
        PlayerCar->transform()->SetPosition(PlayerPos->transform()->position());
        PlayerCar->transform()->SetRotation(heading);
    }
    // 4-6. The opponent, its prize and its driver.
    const int index = Droper->value();
    engine::GameObject* opponent = Spawner->Spawn(index);
    // Index 1 offers "1,500"; an index outside the six prizes, such as -1 or 6, leaves the earlier
    // prize text standing.
    if (index >= 0 && static_cast<size_t>(index) < Prizes.size()) {
        if (pdd) pdd->LevelNameParser = std::string(Prizes[static_cast<size_t>(index)]);
        if (pddtxt) pddtxt->text = std::string(Prizes[static_cast<size_t>(index)]);
    }
    // AII is null when nothing was spawned or the opponent has no driver, and the waypoint is then
    // skipped.
    AII = opponent ? opponent->GetComponent<engine::AIDriver>() : nullptr;
    if (AII) AII->SetCurrentWaypoint(CurentWaypointSec);
    // 7. The finish.
    DragPlaner->SetActive(true);
    // 8. No nitro, no cheat codes, normal size.
    if (DisNOs) DisNOs->interactable = false;
    if (CheatCode) CheatCode->interactable = false;
    if (Codes) Codes->DisableVensa();
    if (mobilo) mobilo->onOrOffDragingNos(true);
    // 9. This start point is done.
    isShowed = false;
    gameObject()->SetActive(false);
}

void DragRacingHandler::Reflect(engine::TypeBuilder<DragRacingHandler>& t) {
    VORNIK_FIELDS(t, isShowed, PlayerLocalRotate, CurentWaypointSec);
    t.Op("OkPressed", &DragRacingHandler::OkPressed)
        .Op("ClosePanelPressed", &DragRacingHandler::ClosePanelPressed);
}

}  // namespace game
