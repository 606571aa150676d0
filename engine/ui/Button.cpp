/*
 * The held flag gates both events, so repeated presses or releases are ignored; it changes before
 * the event runs, so listeners see the new state.
 */
#include "engine/ui/Button.h"

#include "engine/ui/GuardedEvent.h"

namespace engine {

Button::Button() {
    GuardEvent(*this, onClick, "onClick");
    GuardEvent(*this, onPress, "onPress");
    GuardEvent(*this, onRelease, "onRelease");
}

void Button::Press() {
    if (isHeld_) return;
    isHeld_ = true;
    onPress.Invoke();
}

void Button::Release() {
    if (!isHeld_) return;
    isHeld_ = false;
    onRelease.Invoke();
}

void Button::OnDisable() {
    Release();
}

}  // namespace engine
