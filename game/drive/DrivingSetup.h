#pragma once

namespace engine {
class DrivingControls;
class Engine;
}  // namespace engine

namespace game {

class DATA;

/// The stored control settings put on the on-screen driving controls when they start on a map:
/// "Pedal" 1 makes the gas a gradual pedal (2 a plain button), "Sensor" is the tilt sensitivity,
/// the gear buttons show when "Gear" is 1 or the gearbox is manual ("GearCar" 1), and the steering
/// controls follow the control method: the left / right buttons, the on-screen steering wheel, or
/// tilt. Tilt needs a motion sensor; on a device without one the buttons steer instead.
struct DrivingSetup {
    /// Applies the settings to these controls (and the vehicle package's controller type).
    static void Apply(engine::DrivingControls& controls, const DATA& data);
    /// Adds Apply to the driving controls' start hooks of this engine (once).
    static void Install(engine::Engine& engine);
};

}  // namespace game
