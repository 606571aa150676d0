/*
 * Turns the four vehicle records into a flat run of values and back. No field names or tags are
 * written, so each Read has to take the same types in the same order as its Write; a change to one
 * side alone shifts every value after it. The Reads return a record without looking at the
 * reader's ok(), so whoever calls them has to check it before using the result.
 */
#include "game/multiplayer/VehicleRecords.h"

#include <climits>

namespace game {

namespace {

// Asks for a value within the 32-bit range, so that the cast doesn't wrap a wider one.
int32_t ReadInt(engine::NetReader& r) {
    return static_cast<int32_t>(r.ReadVarIntIn(INT32_MIN, INT32_MAX));
}

}  // namespace

void VehicleTransform::Write(engine::NetWriter& w) const {
    w.WriteVector3(position);
    w.WriteQuaternion(rotation);
    w.WriteVector3(rigidLinearVelocity);
    w.WriteVector3(rigidAngularVelocity);
}

VehicleTransform VehicleTransform::Read(engine::NetReader& r) {
    VehicleTransform t;
    // Separate statements fix the order of the reads; as arguments of one function call they could
    // run in any order.
    t.position = r.ReadVector3();
    t.rotation = r.ReadQuaternion();
    t.rigidLinearVelocity = r.ReadVector3();
    t.rigidAngularVelocity = r.ReadVector3();
    return t;
}

void VehicleInput::Write(engine::NetWriter& w) const {
    // This order is the wire order and has to match the pointer list in Read.
    for (float f : {gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput, idleInput})
        w.WriteFloat(f);
    w.WriteVarInt(gear);
    w.WriteVarInt(direction);
    w.WriteBool(changingGear);
    // Stays out of the float loop above because its place on the wire is after changingGear.
    w.WriteFloat(fuelInput);
    w.WriteBool(engineRunning);
    w.WriteBool(canGoReverseNow);
}

VehicleInput VehicleInput::Read(engine::NetReader& r) {
    VehicleInput i;
    // Pointers let the loop store into the record itself; a list of plain floats would only fill
    // copies.
    for (float* f : {&i.gasInput, &i.brakeInput, &i.steerInput, &i.handbrakeInput, &i.boostInput,
                     &i.clutchInput, &i.idleInput})
        *f = r.ReadFloat();
    i.gear = ReadInt(r);
    i.direction = ReadInt(r);
    i.changingGear = r.ReadBool();
    i.fuelInput = r.ReadFloat();
    i.engineRunning = r.ReadBool();
    i.canGoReverseNow = r.ReadBool();
    return i;
}

void VehicleLights::Write(engine::NetWriter& w) const {
    w.WriteBool(lowBeamHeadLightsOn);
    w.WriteBool(highBeamHeadLightsOn);
    w.WriteVarInt(indicatorsOn);
}

VehicleLights VehicleLights::Read(engine::NetReader& r) {
    VehicleLights l;
    l.lowBeamHeadLightsOn = r.ReadBool();
    l.highBeamHeadLightsOn = r.ReadBool();
    // Bounded to the four indicator states, unlike the full range of ReadInt; a fifth state would
    // need this limit raised too.
    l.indicatorsOn = static_cast<int32_t>(r.ReadVarIntIn(0, 3));
    return l;
}

void VehicleConfigurations::Write(engine::NetWriter& w) const {
    w.WriteVarInt(gear);
    w.WriteVarInt(direction);
    w.WriteBool(changingGear);
    w.WriteBool(semiAutomaticGear);
    w.WriteFloat(fuelInput);
    w.WriteBool(engineRunning);
    w.WriteBool(applyEngineTorqueToExtraRearWheelColliders);
    w.WriteVarInt(wheelTypeChoise);
    w.WriteFloat(biasedWheelTorque);
    w.WriteBool(canGoReverseNow);
    // Neighbouring fields of one type share a loop, and a field of another type ends the run: 5
    // floats, 3 bools, 8 floats, then the integer totalGears.
    for (float f : {engineTorque, brakeTorque, minEngineRPM, maxEngineRPM, engineInertia}) w.WriteFloat(f);
    for (bool b : {useRevLimiter, useExhaustFlame, useClutchMarginAtFirstGear}) w.WriteBool(b);
    for (float f : {highspeedsteerAngle, highspeedsteerAngleAtspeed, antiRollFrontHorizontal,
                    antiRollRearHorizontal, antiRollVertical, maxspeed, engineHeat, engineHeatMultiplier})
        w.WriteFloat(f);
    w.WriteVarInt(totalGears);
    for (float f : {gearShiftingDelay, gearShiftingThreshold, clutchInertia}) w.WriteFloat(f);
    w.WriteBool(NGear);
    w.WriteFloat(launched);
    for (bool b : {ABS, TCS, ESP, steeringHelper, tractionHelper, applyCounterSteering, useNOS, useTurbo})
        w.WriteBool(b);
}

VehicleConfigurations VehicleConfigurations::Read(engine::NetReader& r) {
    VehicleConfigurations c;
    c.gear = ReadInt(r);
    c.direction = ReadInt(r);
    c.changingGear = r.ReadBool();
    c.semiAutomaticGear = r.ReadBool();
    c.fuelInput = r.ReadFloat();
    c.engineRunning = r.ReadBool();
    c.applyEngineTorqueToExtraRearWheelColliders = r.ReadBool();
    c.wheelTypeChoise = ReadInt(r);
    c.biasedWheelTorque = r.ReadFloat();
    c.canGoReverseNow = r.ReadBool();
    // Swapping two names in this list alone would still compile and read cleanly, but minEngineRPM
    // could then arrive as maxEngineRPM.
    for (float* f : {&c.engineTorque, &c.brakeTorque, &c.minEngineRPM, &c.maxEngineRPM, &c.engineInertia})
        *f = r.ReadFloat();
    for (bool* b : {&c.useRevLimiter, &c.useExhaustFlame, &c.useClutchMarginAtFirstGear}) *b = r.ReadBool();
    for (float* f : {&c.highspeedsteerAngle, &c.highspeedsteerAngleAtspeed, &c.antiRollFrontHorizontal,
                     &c.antiRollRearHorizontal, &c.antiRollVertical, &c.maxspeed, &c.engineHeat,
                     &c.engineHeatMultiplier})
        *f = r.ReadFloat();
    // Has to be read between the two float groups, so they can't be merged into one loop.
    c.totalGears = ReadInt(r);
    for (float* f : {&c.gearShiftingDelay, &c.gearShiftingThreshold, &c.clutchInertia}) *f = r.ReadFloat();
    c.NGear = r.ReadBool();
    c.launched = r.ReadFloat();
    for (bool* b : {&c.ABS, &c.TCS, &c.ESP, &c.steeringHelper, &c.tractionHelper, &c.applyCounterSteering,
                    &c.useNOS, &c.useTurbo})
        *b = r.ReadBool();
    return c;
}

}  // namespace game
