#pragma once

#include <functional>
#include <vector>

namespace engine {

class Engine;
class CarController;
class DrivingControls;

/// How every car of the package handles: realistic grip, or a tail-happy setup for drifting.
enum class BehaviorType { Simulation = 0, Drift = 1 };

/// How the on-screen driving controls steer (the numbers are the game's stored control modes).
enum class ControllerType { TouchButtons = 0, Tilt = 1, SteeringWheel = 2 };

/// Handling numbers of one behaviour preset; the car controller scales its own values with them.
struct BehaviorPreset {
    float frontGrip = 1.0f;         ///< front tyre friction slip multiplier
    float rearGrip = 1.0f;          ///< rear tyre friction slip multiplier
    float torqueMultiplier = 1.0f;  ///< engine torque multiplier (power oversteer)
    float steerAngleMultiplier = 1.0f;
    float counterSteerFactor = 0.1f;  ///< how strongly steering is helped against the slide (0..1)
    float steeringHelper = 0.1f;      ///< velocity pulled toward the heading per second (0..1)
    float tractionHelper = 0.1f;      ///< yaw-rate damping while sliding (0..1)
    float angularDamping = 0.05f;
    bool abs = true;
    bool tcs = true;
    bool esp = true;
};

/// The vehicle package's global settings: one per Engine, reached with VehicleSettings::Of(engine).
/// The game's settings screen, loader and map scripts write it; every car and driving control reads it.
struct VehicleSettings {
    /// The engine's vehicle settings (made with the vehicle system on first use).
    static VehicleSettings& Of(Engine& engine);

    BehaviorType behaviorType = BehaviorType::Simulation;
    /// Suppresses every particle effect of the package (smoke, flames, skid marks).
    bool dontUseAnyParticleEffects = false;
    ControllerType controllerType = ControllerType::TouchButtons;
    /// Automatic gearbox for the player's car (false: the driver shifts).
    bool useAutomaticGear = true;
    bool useSkidmarks = true;

    BehaviorPreset simulationPreset{};
    BehaviorPreset driftPreset{.frontGrip = 1.0f,
                               .rearGrip = 0.75f,
                               .torqueMultiplier = 1.35f,
                               .steerAngleMultiplier = 1.15f,
                               .counterSteerFactor = 0.6f,
                               .steeringHelper = 0.02f,
                               .tractionHelper = 0.02f,
                               .angularDamping = 0.02f,
                               .abs = false,
                               .tcs = false,
                               .esp = false};
    /// The preset of the current behaviour type.
    const BehaviorPreset& ActivePreset() const {
        return behaviorType == BehaviorType::Drift ? driftPreset : simulationPreset;
    }

    /// Creation step: called once for every car controller as it initialises, before its first
    /// physics step (the game applies upgrades, damage settings and scene flags here).
    std::vector<std::function<void(CarController&)>> carCreatedHooks;
    /// Called for every car after each of its physics steps (slide detection, scoring).
    std::vector<std::function<void(CarController&)>> carFixedStepHooks;
    /// Called for every car once per frame, after its own per-frame update.
    std::vector<std::function<void(CarController&)>> carUpdateHooks;
    /// Called when on-screen driving controls start in a scene.
    std::vector<std::function<void(DrivingControls&)>> controlsStartHooks;
    /// Called every frame by the driving controls after they read the inputs and before they hand
    /// them to the car (the game may change DrivingControls::inputs here, e.g. for nitro).
    std::vector<std::function<void(DrivingControls&)>> controlsUpdateHooks;
};

}  // namespace engine
