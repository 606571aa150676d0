#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class Slider;
class TrafficSpawner;
}  // namespace engine

namespace game {

/// The mountain map's traffic: 5 cars at start (slider and spawner), then as many as the slider
/// shows (truncated). The traffic settings are not read there.
class ChalosMapTraffic : public engine::Component {
    VORNIK_COMPONENT(ChalosMapTraffic)
public:
    static constexpr int StartCars = 5;
    engine::TrafficSpawner* TStraffic = nullptr;
    engine::Slider* TrafficSlider = nullptr;

    void Start() override;
    /// Bound to the slider's value-changed event.
    void changeTrafficVale(float value);

    static void Reflect(engine::TypeBuilder<ChalosMapTraffic>& t);
};

}  // namespace game
