#include "game/garage/GarageFlamePreview.h"

#include "engine/vehicle/CarController.h"

namespace game {

engine::CarController* GarageFlamePreview::Car() {
    return GetComponent<engine::CarController>();
}

GarageFlamePreview& GarageFlamePreview::Of(engine::CarController& car) {
    if (auto* preview = car.GetComponent<GarageFlamePreview>()) return *preview;
    return *car.gameObject()->AddComponent<GarageFlamePreview>();
}

void GarageFlamePreview::PreviewFlameOnGarage(bool on) {
    bool was = on_;
    on_ = on;
    engine::CarController* car = Car();
    if (!car) return;
    // At once, for a car that is not stepped; a stepped car works its flames out again each step.
    if (on)
        car->exhaustFlameActive = true;
    else if (was)
        car->exhaustFlameActive = false;
}

void GarageFlamePreview::LateUpdate() {
    if (!on_) return;
    if (engine::CarController* car = Car()) car->exhaustFlameActive = true;
}

void GarageFlamePreview::Reflect(engine::TypeBuilder<GarageFlamePreview>& t) {
    t.Op("PreviewFlameOnGarage", &GarageFlamePreview::PreviewFlameOnGarage);
}

}  // namespace game
