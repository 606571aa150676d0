/*
 * Runs a fuel station as trigger steps and button presses that meet in isShowed and zone_.
 * Entering grants permission, each step inside lets the zone open or close the panel, and the
 * buttons act only while this station shows it. Closing is indirect: a button clears isShowed, and
 * the next step inside hides the panel and releases the car.
 */
#include "game/jobs/PompBenzin.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/JobPayment.h"

namespace game {

void PompBenzin::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    engine::Ref<PompBenzin> self(this);
    // Binds a button to a member function; a null button is skipped, and a click after the station
    // is gone does nothing.
    auto bind = [&](engine::Button* button, void (PompBenzin::*op)()) {
        if (button)
            button->onClick.AddListener([self, op] {
                if (PompBenzin* station = self.get()) (station->*op)();
            });
    };
    bind(TurnOffButton, &PompBenzin::TurnOffCar);
    bind(NazelButton, &PompBenzin::FillTank);
    bind(ClosePanel, &PompBenzin::ClosePanelPressed);
}

void PompBenzin::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("BodyCollider")) isShowed = true;
}

void PompBenzin::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("BodyCollider")) return;
    engine::CarController* car = StopZonePanel::PlayerCarOf(*this, PlayerCar);
    zone_.Step(isShowed, car, PompBenzinPanel);
    if (!zone_.showing() || !car) return;
    // The two views are opposites refreshed on each step, so killing the engine swaps them on a
    // later step without TurnOffCar touching them.
    if (BeforeTurnOffCar) BeforeTurnOffCar->SetActive(car->engineRunning);
    if (AfterTurnOffCar) AfterTurnOffCar->SetActive(!car->engineRunning);
}

void PompBenzin::TurnOffCar() {
    if (zone_.showing() && PlayerCar) PlayerCar->KillEngine();
}

void PompBenzin::FillTank() {
    // A panel shared by several stations answers only for the one that shows it.
    if (!zone_.showing() || !PlayerCar) return;
    // Payment comes first: unless the outcome is Done, the tank and isShowed stay untouched and
    // the panel remains open.
    if (JobPayment::Charge(engine(), RccPlayerName, "PompBenzin") != JobPayment::Outcome::Done) return;
    isShowed = false;
    PlayerCar->fuelTank = FullTank;
}

void PompBenzin::ClosePanelPressed() {
    if (zone_.showing()) isShowed = false;
}

void PompBenzin::Reflect(engine::TypeBuilder<PompBenzin>& t) {
    using P = PompBenzin;
    t.Field("PompBenzinPanel", &P::PompBenzinPanel).Field("BeforeTurnOffCar", &P::BeforeTurnOffCar);
    t.Field("AfterTurnOffCar", &P::AfterTurnOffCar).Field("TurnOffButton", &P::TurnOffButton);
    t.Field("NazelButton", &P::NazelButton).Field("ClosePanel", &P::ClosePanel);
    t.Field("RccPlayerName", &P::RccPlayerName).Field("isShowed", &P::isShowed);
    t.Op("TurnOffCar", &P::TurnOffCar)
        .Op("FillTank", &P::FillTank)
        .Op("ClosePanelPressed", &P::ClosePanelPressed);
}

}  // namespace game
