/*
 * Collects the driver's input once per frame and passes it to one car. Start binds the click
 * buttons to methods that only count presses; Update merges input axes, held buttons and the
 * chosen steering source into inputs, lets the settings' hooks change them, then sends them with
 * the counted presses. Presses wait in presses_ until a hand-over or until there is no car to take
 * them, and sent_ keeps a copy of what was last sent.
 */
#include "engine/vehicle/DrivingControls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

namespace {
float Held(const Button* b) {
    return b && b->isHeld() ? 1.0f : 0.0f;
}
}  // namespace

CarController* DrivingControls::TargetCar() const {
    return car ? car : PlayerVehicleManager::Of(engine()).activePlayerVehicle();
}

void DrivingControls::Start() {
    settings_ = &VehicleSettings::Of(engine());
    // The listeners hold a Ref and test it on each click, so a button that outlives these controls
    // does nothing instead of calling into a destroyed component.
    Ref<DrivingControls> self(this);
    auto bind = [&](Button* button, void (DrivingControls::*op)()) {
        if (button)
            button->onClick.AddListener([self, op] {
                if (DrivingControls* c = self.get()) (c->*op)();
            });
    };
    bind(gearUpButton, &DrivingControls::GearShiftUp);
    bind(gearDownButton, &DrivingControls::GearShiftDown);
    bind(neutralButton, &DrivingControls::GearShiftToN);
    bind(engineStartButton, &DrivingControls::StartEngine);
    for (auto& hook : settings_->controlsStartHooks)
        if (hook) engine().Guarded(this, "controls start hook", [&] { hook(*this); });
}

void DrivingControls::Update() {
    // Covers an Update that runs before Start has fetched the settings.
    if (!settings_) settings_ = &VehicleSettings::Of(engine());
    const Input& in = engine::Input::Of(engine());
    float dt = engine().time().deltaTime();

    float gasHeld = Held(gasButton);
    if (useGradualGasPedal) {
        // The pedal rises linearly and drops to 0 on release. With a rise time of 0.6 s, a frame
        // of 0.03 s adds 0.05.
        pedal_ = gasHeld > 0.0f ? std::min(1.0f, pedal_ + dt / std::max(pedalRiseTime, 0.01f)) : 0.0f;
        gasHeld = pedal_;
    }
    float steer = 0.0f;
    switch (settings_->controllerType) {
        case ControllerType::TouchButtons: {
            // Holding both buttons gives a target of 0, so the steering returns to the centre.
            float target = Held(rightButton) - Held(leftButton);
            float step = dt / std::max(buttonSteerTime, 0.01f);
            // Moves toward the target by at most one step and stops exactly on it. Going from full
            // left to full right covers 2 units and so takes twice buttonSteerTime.
            buttonSteer_ = buttonSteer_ < target ? std::min(buttonSteer_ + step, target)
                                                 : std::max(buttonSteer_ - step, target);
            steer = buttonSteer_;
            break;
        }
        case ControllerType::Tilt:
            steer = in.acceleration().x * tiltSensitivity;
            break;
        case ControllerType::SteeringWheel:
            steer = steeringWheel ? steeringWheel->value() : steeringWheelInput;
            break;
    }
    // Steering is signed, so the larger magnitude wins instead of the larger value: -0.8 beats
    // 0.5. On a tie the axis is taken.
    auto strongest = [](float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; };
    inputs.gas = std::clamp(std::max(in.GetAxis("gas"), gasHeld), 0.0f, 1.0f);
    inputs.brake = std::clamp(std::max(in.GetAxis("brake"), Held(brakeButton)), 0.0f, 1.0f);
    inputs.steer = std::clamp(strongest(in.GetAxis("steer"), steer), -1.0f, 1.0f);
    inputs.handbrake = std::clamp(std::max(in.GetAxis("handbrake"), Held(handbrakeButton)), 0.0f, 1.0f);
    inputs.nitro = std::clamp(std::max(in.GetAxis("nitro"), Held(nitroButton)), 0.0f, 1.0f);
    // Copied before the hooks run, so a hook must change inputs.boost to affect the car; changing
    // inputs.nitro has no effect on what is sent. Nothing is clamped after the hooks, which lets
    // boost go above 1.
    inputs.boost = inputs.nitro;
    for (auto& hook : settings_->controlsUpdateHooks)
        if (hook) engine().Guarded(this, "controls update hook", [&] { hook(*this); });

    // Counted before the hand-over below, so these presses go out in the same frame.
    if (in.GetButtonDown("gear_up")) GearShiftUp();
    if (in.GetButtonDown("gear_down")) GearShiftDown();
    if (in.GetButtonDown("neutral")) GearShiftToN();

    CarController* target = TargetCar();
    // A car under external control gets nothing from here, and lastInput() keeps the values of the
    // last real hand-over.
    if (!target || target->externalController) {
        presses_ = {};  // a press without a car to take it is gone
        return;
    }
    // Starting from presses_ carries the four press counts over; the analogue fields are then all
    // overwritten.
    CarInput out = presses_;
    out.gasInput = inputs.gas;
    out.brakeInput = inputs.brake;
    out.steerInput = inputs.steer;
    out.handbrakeInput = inputs.handbrake;
    out.boostInput = inputs.boost;
    target->SetInput(out);
    sent_ = out;
    // Cleared after sending so that each press reaches a car once.
    presses_ = {};
}

// A count instead of a flag, so two clicks before the next hand-over shift two gears.
void DrivingControls::GearShiftUp() {
    ++presses_.gearUpRequests;
}
void DrivingControls::GearShiftDown() {
    ++presses_.gearDownRequests;
}
void DrivingControls::GearShiftToN() {
    ++presses_.neutralRequests;
}
void DrivingControls::StartEngine() {
    ++presses_.engineStartStopRequests;
}

void DrivingControls::Reflect(TypeBuilder<DrivingControls>& t) {
    using D = DrivingControls;
    t.Field("gasButton", &D::gasButton)
        .Field("brakeButton", &D::brakeButton)
        .Field("leftButton", &D::leftButton);
    t.Field("rightButton", &D::rightButton).Field("handbrakeButton", &D::handbrakeButton);
    t.Field("nitroButton", &D::nitroButton).Field("gearUpButton", &D::gearUpButton);
    t.Field("gearDownButton", &D::gearDownButton).Field("neutralButton", &D::neutralButton);
    t.Field("engineStartButton", &D::engineStartButton).Field("steeringWheel", &D::steeringWheel);
    t.Field("steeringWheelInput", &D::steeringWheelInput).Field("useGradualGasPedal", &D::useGradualGasPedal);
    t.Field("pedalRiseTime", &D::pedalRiseTime).Field("tiltSensitivity", &D::tiltSensitivity);
    t.Field("buttonSteerTime", &D::buttonSteerTime).Field("car", &D::car);
    t.Op("GearShiftUp", &D::GearShiftUp).Op("GearShiftDown", &D::GearShiftDown);
    t.Op("GearShiftToN", &D::GearShiftToN).Op("StartEngine", &D::StartEngine);
}

}  // namespace engine
