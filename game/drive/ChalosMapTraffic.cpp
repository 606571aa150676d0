/*
 * Links a slider to the traffic spawner's car count. Start binds the listener and sets the opening
 * count.
 */
#include "game/drive/ChalosMapTraffic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Slider.h"

namespace game {

void ChalosMapTraffic::Start() {
    if (!TStraffic || !TrafficSlider)
        throw std::runtime_error("ChalosMapTraffic: TStraffic or TrafficSlider is not set");
    // The Ref lets the listener do nothing if the slider outlives this component.
    engine::Ref<ChalosMapTraffic> self(this);
    TrafficSlider->onValueChanged.AddListener([self](float value) {
        if (self) self->changeTrafficVale(value);
    });
    TrafficSlider->SetValue(static_cast<float>(StartCars));
    // Written directly too, so the count does not depend on SetValue raising the event.
    TStraffic->numberOfCars = StartCars;
}

void ChalosMapTraffic::changeTrafficVale(float value) {
    if (!TStraffic) throw std::runtime_error("ChalosMapTraffic: TStraffic is not set");
    if (!std::isfinite(value) || value < 0.0f) value = 0.0f;
    // Capped before the cast, as converting an out-of-range float to int is undefined; 7.9 becomes
    // 7.
    TStraffic->numberOfCars = static_cast<int>(std::min(value, 1000.0f));
}

void ChalosMapTraffic::Reflect(engine::TypeBuilder<ChalosMapTraffic>& t) {
    VORNIK_FIELDS(t, TStraffic, TrafficSlider);
    t.Op("changeTrafficVale", &ChalosMapTraffic::changeTrafficVale);
}

}  // namespace game
