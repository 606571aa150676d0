#pragma once

#include <cstdint>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/vehicle/VehicleSettings.h"

namespace game {

/// Sets the vehicle package's behaviour preset once when a map starts: on "City" by "RaceMode"
/// (1 simulation, anything else drift), always drift on "Airport", simulation anywhere else. The
/// preset stays in force until the next map sets it; a change of the choice in the map's pause
/// menu applies it again at once (Apply).
class ChangeRacingMod : public engine::Component {
    VORNIK_COMPONENT(ChangeRacingMod)
public:
    void Start() override;
    /// Sets the preset from the active scene and the stored choice.
    void Apply();
    /// The preset for a scene and a stored "RaceMode".
    static engine::BehaviorType PresetFor(std::string_view scene, int32_t raceMode);

private:
    engine::VehicleSettings* settings_ = nullptr;
};

}  // namespace game
