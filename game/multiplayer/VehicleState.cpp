/*
 * Copies state between a live car controller and the plain records that travel over the network.
 * The Capture functions only read the controller, while the Apply functions overwrite what their
 * record covers, without checking or smoothing the values. Inputs and lights go both ways;
 * configurations are only captured. A field added to a record also needs a line here, or it goes
 * out with the record's default value.
 */
#include "game/multiplayer/VehicleState.h"

#include "engine/vehicle/CarController.h"

namespace game {

VehicleInput CaptureVehicleInput(const engine::CarController& car) {
    VehicleInput i;
    // The pedals and the wheel: the car's one input struct, as its owner's controls filled it.
    const engine::CarInput& in = car;
    i.gasInput = in.gasInput;
    i.brakeInput = in.brakeInput;
    i.steerInput = in.steerInput;
    i.handbrakeInput = in.handbrakeInput;
    i.boostInput = in.boostInput;
    i.clutchInput = car.clutchInput;
    i.idleInput = car.idleInput;
    // The record's gear, direction, fuel and engine flags come from the controller itself, not
    // from its input struct.
    i.gear = car.currentGear;
    i.direction = car.direction;
    i.changingGear = car.changingGear;
    i.fuelInput = car.fuelInput;
    i.engineRunning = car.engineRunning;
    i.canGoReverseNow = car.canGoReverseNow;
    return i;
}

void ApplyVehicleInput(engine::CarController& car, const VehicleInput& i) {
    // A remote copy is driven through the same input struct its owner's controls fill; the
    // gearbox and engine state below follow the owner's car as they are.
    engine::CarInput& in = car;
    // The reference leads to the car's own inputs, so these writes reach the car and not a copy.
    in.gasInput = i.gasInput;
    in.brakeInput = i.brakeInput;
    in.steerInput = i.steerInput;
    in.handbrakeInput = i.handbrakeInput;
    in.boostInput = i.boostInput;
    car.clutchInput = i.clutchInput;
    car.idleInput = i.idleInput;
    // Sets the gear directly instead of requesting a shift; changingGear comes from the same
    // record, so the two describe the same moment.
    car.currentGear = i.gear;
    car.direction = i.direction;
    car.changingGear = i.changingGear;
    car.fuelInput = i.fuelInput;
    car.engineRunning = i.engineRunning;
    car.canGoReverseNow = i.canGoReverseNow;
}

VehicleLights CaptureVehicleLights(const engine::CarController& car) {
    // Filled by position, so the order has to follow the declaration in VehicleLights; swapping
    // the two beams would still compile.
    return {car.lowBeamHeadLightsOn, car.highBeamHeadLightsOn, car.indicatorsOn};
}

void ApplyVehicleLights(engine::CarController& car, const VehicleLights& l) {
    car.lowBeamHeadLightsOn = l.lowBeamHeadLightsOn;
    car.highBeamHeadLightsOn = l.highBeamHeadLightsOn;
    car.indicatorsOn = l.indicatorsOn;
}

VehicleConfigurations CaptureVehicleConfigurations(const engine::CarController& car) {
    VehicleConfigurations c;
    // Gear, direction, changingGear, fuelInput, engineRunning and canGoReverseNow are also part of
    // VehicleInput, so a change in how one of them is captured belongs in both functions.
    c.gear = car.currentGear;
    c.direction = car.direction;
    c.changingGear = car.changingGear;
    c.semiAutomaticGear = car.semiAutomaticGear;
    c.fuelInput = car.fuelInput;
    c.engineRunning = car.engineRunning;
    c.applyEngineTorqueToExtraRearWheelColliders = car.applyEngineTorqueToExtraRearWheelColliders;
    c.wheelTypeChoise = car.wheelTypeChoise;
    c.biasedWheelTorque = car.biasedWheelTorque;
    c.canGoReverseNow = car.canGoReverseNow;
    // From here on the names match one to one; a line left out would compile and send the default,
    // for example a maxEngineRPM of 0.
    c.engineTorque = car.engineTorque;
    c.brakeTorque = car.brakeTorque;
    c.minEngineRPM = car.minEngineRPM;
    c.maxEngineRPM = car.maxEngineRPM;
    c.engineInertia = car.engineInertia;
    c.useRevLimiter = car.useRevLimiter;
    c.useExhaustFlame = car.useExhaustFlame;
    c.useClutchMarginAtFirstGear = car.useClutchMarginAtFirstGear;
    c.highspeedsteerAngle = car.highspeedsteerAngle;
    c.highspeedsteerAngleAtspeed = car.highspeedsteerAngleAtspeed;
    c.antiRollFrontHorizontal = car.antiRollFrontHorizontal;
    c.antiRollRearHorizontal = car.antiRollRearHorizontal;
    c.antiRollVertical = car.antiRollVertical;
    c.maxspeed = car.maxspeed;
    c.engineHeat = car.engineHeat;
    c.engineHeatMultiplier = car.engineHeatMultiplier;
    c.totalGears = car.totalGears;
    c.gearShiftingDelay = car.gearShiftingDelay;
    c.gearShiftingThreshold = car.gearShiftingThreshold;
    c.clutchInertia = car.clutchInertia;
    c.NGear = car.NGear;
    c.launched = car.launched;
    c.ABS = car.ABS;
    c.TCS = car.TCS;
    c.ESP = car.ESP;
    c.steeringHelper = car.steeringHelper;
    c.tractionHelper = car.tractionHelper;
    c.applyCounterSteering = car.applyCounterSteering;
    c.useNOS = car.useNOS;
    c.useTurbo = car.useTurbo;
    return c;
}

}  // namespace game
