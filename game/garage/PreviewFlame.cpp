/*
 * Turns the press and release of a button into flames on the shown car, by way of the
 * GarageFlamePreview on that car's controller. SetPreview remembers the lit controller, so release
 * reaches it.
 */
#include "game/garage/PreviewFlame.h"

#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/GarageFlamePreview.h"

namespace game {

void PreviewFlame::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The listeners may outlive this component, so they hold a Ref and test it before each call.
    engine::Ref<PreviewFlame> self(this);
    button->onPress.AddListener([self] {
        if (self) self->SetPreview(true);
    });
    button->onRelease.AddListener([self] {
        if (self) self->SetPreview(false);
    });
}

void PreviewFlame::SetPreview(bool on) {
    // Letting go ends the flames of the car that got them, even if another car is shown by then.
    if (previewed_) GarageFlamePreview::Of(*previewed_).PreviewFlameOnGarage(false);
    // Cleared before the early exits, so a release or a press without a car leaves nothing
    // remembered.
    previewed_ = {};
    if (!on) return;
    engine::GameObject* car = CarSelection ? CarSelection->shownCar() : nullptr;
    if (auto* controller = car ? car->GetComponentInChildren<engine::CarController>(true) : nullptr) {
        GarageFlamePreview::Of(*controller).PreviewFlameOnGarage(true);
        previewed_ = engine::Ref<engine::CarController>(controller);
    }
}

void PreviewFlame::Reflect(engine::TypeBuilder<PreviewFlame>& t) {
    t.Field("CarSelection", &PreviewFlame::CarSelection).Op("SetPreview", &PreviewFlame::SetPreview);
}

}  // namespace game
