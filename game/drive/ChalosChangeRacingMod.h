#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/vehicle/VehicleSettings.h"

namespace game {

/// The mountain map's preset, set once at start: drift when "ChalosRaceMode" is non-zero,
/// simulation otherwise; a change of the choice in the map's menu applies it again (Apply).
class ChalosChangeRacingMod : public engine::Component {
    VORNIK_COMPONENT(ChalosChangeRacingMod)
public:
    void Start() override;
    void Apply();

private:
    engine::VehicleSettings* settings_ = nullptr;
};

}  // namespace game
