#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
class Image;
class Text;
}  // namespace engine

namespace game {

class NosCharge;

/// The driving screen's dashboard for the player's car: the speed in km/h, the gear ("R", "N", or
/// the gear number), the rev counter (a bar filled to RPM / maximum RPM, red near the limiter), the
/// nitro gauge (the nitro charge of the driving controls, or empty for a car without nitro); the fuel
/// gauge beside them is a FuelGauge. Every reference may be missing.
class Dashboard : public engine::Component {
    VORNIK_COMPONENT(Dashboard)
public:
    engine::Text* SpeedText = nullptr;
    engine::Text* GearText = nullptr;
    engine::Text* RpmText = nullptr;
    engine::Image* RpmBar = nullptr;
    engine::Image* NitroBar = nullptr;
    /// Share of the maximum RPM from which the rev counter shows red.
    float redLine = 0.85f;

    void Update() override;

    /// The gear as the dashboard writes it.
    static std::string GearLabel(const engine::CarController& car);

    static void Reflect(engine::TypeBuilder<Dashboard>& t);

private:
    NosCharge* nos_ = nullptr;
    bool nosLooked_ = false;
};

}  // namespace game
