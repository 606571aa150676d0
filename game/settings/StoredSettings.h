#pragma once

#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class DATA;

/// The stored settings that take effect whether or not the settings screen is ever opened: each
/// time a scene has loaded (the garage and every map) the quality level, skid marks, control method,
/// gearbox mode and the garage sun are applied from the store, and the resolution choice once per
/// run (again only when it changed). A stored value outside its list leaves that setting as it is.
/// The settings screen applies the same values again when it opens and when the player chooses.
class StoredSettings : public engine::EngineSystem {
public:
    /// Adds the system to the engine (once; a second call finds the first).
    static StoredSettings& Install(engine::Engine& engine);

    /// Applies the stored values to the engine now (and the garage sun of `scene` when given).
    void Apply(engine::Engine& engine, engine::Scene* scene);

    /// The vehicle package's controller type for a stored "ControlWith" (1 tilt, 2 buttons,
    /// 3 steering wheel); nullopt for any other value.
    static std::optional<engine::ControllerType> ControllerTypeFor(int controlWith);
    /// The automatic gearbox for a stored "GearCar" (1 manual, 0 automatic); nullopt otherwise.
    static std::optional<bool> AutomaticGearFor(int gearCar);
    /// Whether a "Graphic" value is one of the quality levels the screen offers (0, 2, 5).
    static bool IsQualityChoice(int graphic);

    void OnSceneLoaded(engine::Engine& engine, engine::Scene& scene) override;

private:
    std::optional<int> appliedResolution_;
};

}  // namespace game
