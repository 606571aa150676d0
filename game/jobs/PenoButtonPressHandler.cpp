/*
 * Turns the press and release events of a button into a continuous command: the events set and
 * clear one flag, picked by PenoWhat, and Update calls the matching PenomaticHandler operation in
 * each frame the flag is set. How far the car moves and what it costs is decided in the handler.
 */
#include "game/jobs/PenoButtonPressHandler.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/jobs/PenomaticHandler.h"

namespace game {

void PenoButtonPressHandler::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<PenoButtonPressHandler> self(this);
    button->onPress.AddListener([self] {
        if (self) self->Pressed();
    });
    button->onRelease.AddListener([self] {
        if (self) self->Released();
    });
}

// Returns a reference so that Pressed and Released share one mapping and clear the same flag they
// set. A PenoWhat outside the enum acts as FrontUp.
bool& PenoButtonPressHandler::Flag() {
    switch (PenoWhat) {
        case FrontDown:
            return isFrontDownPressed;
        case RearUp:
            return isRaerUpPressed;
        case RearDown:
            return isRaerDownPressed;
        case BothUp:
            return isBothUpPressed;
        case BothDown:
            return isBothDownPressed;
        default:
            return isFrontUpPressed;
    }
}

void PenoButtonPressHandler::Pressed() {
    Flag() = true;
}

void PenoButtonPressHandler::Released() {
    // The handler drains the charge in memory on each held frame; storing it here means one write
    // per release.
    if (PenoHandler) PenoHandler->SaveCharge();
    Flag() = false;
}

void PenoButtonPressHandler::Update() {
    if (!PenoHandler) return;
    PenomaticHandler& p = *PenoHandler;
    // At most one operation runs per frame, so this button drains the charge once even if several
    // flags are set. The order of the tests decides which one wins, front up first.
    if (isFrontUpPressed)
        p.FrontUpPressed();
    else if (isFrontDownPressed)
        p.FrontDownPressed();
    else if (isRaerUpPressed)
        p.RearUpPressed();
    else if (isRaerDownPressed)
        p.RearDownPressed();
    else if (isBothDownPressed)
        p.BothDownPressed();
    else if (isBothUpPressed)
        p.BothUpPressed();
}

void PenoButtonPressHandler::Reflect(engine::TypeBuilder<PenoButtonPressHandler>& t) {
    using P = PenoButtonPressHandler;
    t.Field("PenoHandler", &P::PenoHandler).Field("PenoWhat", &P::PenoWhat);
    t.Field("isFrontDownPressed", &P::isFrontDownPressed).Field("isFrontUpPressed", &P::isFrontUpPressed);
    t.Field("isRaerDownPressed", &P::isRaerDownPressed).Field("isRaerUpPressed", &P::isRaerUpPressed);
    t.Field("isBothUpPressed", &P::isBothUpPressed).Field("isBothDownPressed", &P::isBothDownPressed);
}

}  // namespace game
