#pragma once

namespace engine {

/// What a driver asks of a car: pedals, steering, hand brake, nitro and the gearbox and engine
/// buttons pressed since the car last looked. The on-screen driving controls, the AI driver and
/// the network each fill one and hand it over with CarController::SetInput; the car drives on
/// nothing else. The field names are the car's own (`car->gasInput`).
struct CarInput {
    /// Throttle 0..1.
    float gasInput = 0.0f;
    /// Brake 0..1; with the automatic gearbox, held at a standstill it engages reverse.
    float brakeInput = 0.0f;
    /// Steering -1 (left) .. 1 (right).
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    /// Nitro: above 0.5 the nitro burns when installed (the driving controls give 1..2.5 while held).
    float boostInput = 0.0f;
    /// Presses not yet carried out: the car takes them at its next physics step, in the order
    /// neutral, up, down, engine, and sets them back to 0.
    int gearUpRequests = 0;
    int gearDownRequests = 0;
    int neutralRequests = 0;
    int engineStartStopRequests = 0;
};

}  // namespace engine
