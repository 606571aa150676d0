#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace game {

// The four records a car's owner sends about it, written field by field in the order declared.

/// Body state.
struct VehicleTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 rigidLinearVelocity{0.0f};
    glm::vec3 rigidAngularVelocity{0.0f};

    void Write(engine::NetWriter& w) const;
    static VehicleTransform Read(engine::NetReader& r);
};

/// Driver inputs (the controller state of the same names).
struct VehicleInput {
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0,
          idleInput = 0;
    int32_t gear = 0;
    int32_t direction = 1;
    bool changingGear = false;
    float fuelInput = 0;
    bool engineRunning = false;
    bool canGoReverseNow = false;

    void Write(engine::NetWriter& w) const;
    static VehicleInput Read(engine::NetReader& r);
};

/// Lamps.
struct VehicleLights {
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    /// IndicatorsOn: Off, Right, Left, All (0 ... 3).
    int32_t indicatorsOn = 0;

    void Write(engine::NetWriter& w) const;
    static VehicleLights Read(engine::NetReader& r);
};

/// The controller's settings (no flow sends it; its command and list exist).
struct VehicleConfigurations {
    int32_t gear = 0, direction = 1;
    bool changingGear = false, semiAutomaticGear = false;
    float fuelInput = 0;
    bool engineRunning = false, applyEngineTorqueToExtraRearWheelColliders = false;
    int32_t wheelTypeChoise = 0;
    float biasedWheelTorque = 0;
    bool canGoReverseNow = false;
    float engineTorque = 0, brakeTorque = 0, minEngineRPM = 0, maxEngineRPM = 0, engineInertia = 0;
    bool useRevLimiter = false, useExhaustFlame = false, useClutchMarginAtFirstGear = false;
    float highspeedsteerAngle = 0, highspeedsteerAngleAtspeed = 0, antiRollFrontHorizontal = 0,
          antiRollRearHorizontal = 0, antiRollVertical = 0, maxspeed = 0, engineHeat = 0,
          engineHeatMultiplier = 0;
    int32_t totalGears = 0;
    float gearShiftingDelay = 0, gearShiftingThreshold = 0, clutchInertia = 0;
    bool NGear = false;
    float launched = 0;
    bool ABS = false, TCS = false, ESP = false, steeringHelper = false, tractionHelper = false,
         applyCounterSteering = false, useNOS = false, useTurbo = false;

    void Write(engine::NetWriter& w) const;
    static VehicleConfigurations Read(engine::NetReader& r);
};

}  // namespace game
