#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/vehicle/VehicleSettings.h"

namespace game {

/// The mountain map's preset, set once at start: drift when "ChalosRaceMode" is non-zero,
/// simulation otherwise.
class ChalosChangeRacingMod : public engine::Component {
    VORNIK_COMPONENT(ChalosChangeRacingMod)
public:
    void Start() override;

private:
    engine::VehicleSettings* settings_ = nullptr;
};

}  // namespace game
