#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/vehicle/CarInput.h"

namespace engine {

class Button;
class CarController;
class Slider;
struct VehicleSettings;

/// The inputs the driving controls computed this frame, before they go to the car.
struct DrivingInputs {
    float gas = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float handbrake = 0.0f;
    /// Nitro control 0..1 as pressed.
    float nitro = 0.0f;
    /// What the car receives as boostInput (the nitro control unless a hook changes it).
    float boost = 0.0f;
};

/// The on-screen driving controls of the player's car. Every frame they read the Input axes "gas",
/// "brake", "steer", "handbrake" and "nitro" (keyboard, gamepad, automation) together with their
/// hold buttons, the device tilt or the steering wheel (by the global controller type), run the
/// controls-update hooks and hand the result as a CarInput to the active player car, or to `car`
/// when set. The gear and engine buttons (and the Input buttons "gear_up", "gear_down" and
/// "neutral") go with it as presses for the car's next physics step.
class DrivingControls : public Component {
    VORNIK_COMPONENT(DrivingControls)
public:
    /// Hold buttons (any may be null).
    Button* gasButton = nullptr;
    Button* brakeButton = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    Button* handbrakeButton = nullptr;
    Button* nitroButton = nullptr;
    /// Click buttons bound at start.
    Button* gearUpButton = nullptr;
    Button* gearDownButton = nullptr;
    Button* neutralButton = nullptr;
    Button* engineStartButton = nullptr;
    /// The steering wheel widget: a slider from -1 (left) to 1 (right), or steeringWheelInput.
    Slider* steeringWheel = nullptr;
    float steeringWheelInput = 0.0f;

    /// Gradual gas pedal: holding the gas button raises the throttle over `pedalRiseTime` seconds.
    bool useGradualGasPedal = false;
    float pedalRiseTime = 0.6f;
    /// Tilt steering: device tilt (x, in g) times sensitivity gives the steering.
    float tiltSensitivity = 2.0f;
    /// Seconds button steering takes to reach full lock.
    float buttonSteerTime = 0.25f;
    /// The car to feed instead of the active player vehicle (null: the player's car).
    CarController* car = nullptr;

    /// This frame's inputs (hooks may change them before they reach the car).
    DrivingInputs inputs;

    /// The car these controls drive now, or null.
    CarController* TargetCar() const;
    /// Gear presses for the car.
    void GearShiftUp();
    void GearShiftDown();
    void GearShiftToN();
    /// Starts a stopped engine or stops a running one.
    void StartEngine();
    /// What went to the car in the last frame.
    const CarInput& lastInput() const { return sent_; }

    void Start() override;
    void Update() override;
    static void Reflect(TypeBuilder<DrivingControls>& type);

private:
    VehicleSettings* settings_ = nullptr;
    float pedal_ = 0.0f;
    float buttonSteer_ = 0.0f;
    CarInput presses_;  // gear and engine presses since the last hand-over
    CarInput sent_;
};

}  // namespace engine
