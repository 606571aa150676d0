#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/vehicle/CarDamage.h"

namespace engine {

class Rigidbody;
class WheelCollider;
struct VehicleSettings;

/// Which wheels the engine drives (wheelTypeChoise).
enum WheelType : int { kFWD = 0, kRWD = 1, kAWD = 2, kBIASED = 3 };
/// Indicator lamps (indicatorsOn).
enum class IndicatorsOn : int { Off = 0, Right = 1, Left = 2, All = 3 };

/// A car: engine with torque curve and RPM, clutch, gearbox (automatic or manual, reverse, neutral),
/// brakes and hand brake, speed-dependent steering, nitro, turbo, fuel, lights, damage and the
/// states of its particle effects, on a Rigidbody (this object) with WheelColliders below it.
///
/// Inputs are written by the on-screen driving controls (the player's car), an AIDriver or the
/// network; the car uses them while it accepts input (canControl) or is externally controlled.
/// Every car runs the creation-step hooks of the VehicleSettings when it initialises and the
/// per-step hooks after each of its physics steps. Speeds are km/h, torques N·m, angles degrees.
class CarController : public Component, private PhysicsStepListener {
    VORNIK_COMPONENT(CarController)
public:
    CarController();
    ~CarController() override;

    // ---- Inputs (0..1; steer -1 left .. 1 right) ----
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    /// Nitro: above 0.5 the nitro burns when useNOS (the driving controls give 1..2.5 while held).
    float boostInput = 0.0f;
    /// 1 = clutch pedal fully pressed (computed by the automatic clutch).
    float clutchInput = 0.0f;
    /// Throttle the idle control adds to keep the engine running.
    float idleInput = 0.0f;
    /// Throttle that actually reaches the engine (0 with the engine off or the tank empty).
    float fuelInput = 0.0f;

    // ---- Control flags ----
    /// Accepts input from its driver; without it the car holds still (hand brake on).
    bool canControl = true;
    /// Driven by an AI driver or the network: inputs are used as given, canControl aside.
    bool externalController = false;
    /// Gear, direction and gear change come from outside (a remote car fed by the network): the car
    /// neither shifts nor reverses by itself.
    bool externalGearbox = false;
    /// Starts with the engine running.
    bool runEngineAtAwake = true;

    // ---- Engine ----
    bool engineRunning = false;
    /// Peak torque at the driven wheels in first gear.
    float engineTorque = 2000.0f;
    float minEngineRPM = 1000.0f;
    float maxEngineRPM = 7000.0f;
    /// Seconds the engine needs to follow a change of load (higher: slower revs).
    float engineInertia = 0.15f;
    float engineRPM = 0.0f;
    bool useRevLimiter = true;
    float engineHeat = 15.0f;
    float engineHeatMultiplier = 1.0f;
    bool useTurbo = false;
    /// Turbo pressure (0..30 psi).
    float turboBoost = 0.0f;
    bool useNOS = false;
    /// Nitro burning right now.
    bool nosActive = false;

    // ---- Gearbox and clutch ----
    /// Gear index: 0 is first (or reverse when direction is -1).
    int currentGear = 0;
    int totalGears = 6;
    /// 1 forward, -1 reverse.
    int direction = 1;
    bool changingGear = false;
    /// Neutral.
    bool NGear = false;
    /// Manual shifting with an automatic clutch (only when the automatic gearbox is off).
    bool semiAutomaticGear = false;
    /// Seconds without drive while a gear changes.
    float gearShiftingDelay = 0.25f;
    /// Fraction of maxEngineRPM at which the automatic gearbox shifts up.
    float gearShiftingThreshold = 0.85f;
    /// Seconds the automatic clutch needs to engage.
    float clutchInertia = 0.25f;
    bool useClutchMarginAtFirstGear = true;
    bool canGoReverseNow = false;
    /// Fraction of the speed range of the current gear reached at launch (0..1).
    float launched = 0.0f;
    /// Ratio of the differential.
    float finalRatio = 3.9f;

    // ---- Drive layout ----
    int wheelTypeChoise = kRWD;
    /// Share of the torque to the front wheels for kBIASED (0..1).
    float biasedWheelTorque = 0.5f;
    /// Also drive rear wheels past the first two.
    bool applyEngineTorqueToExtraRearWheelColliders = true;

    // ---- Brakes and steering ----
    /// Brake torque per wheel at full brake.
    float brakeTorque = 2000.0f;
    /// Steering lock at low speed, at high speed, and the speed of the latter.
    float steerAngle = 40.0f;
    float highspeedsteerAngle = 15.0f;
    float highspeedsteerAngleAtspeed = 100.0f;
    /// Degrees per second the front wheels turn.
    float steeringSpeed = 240.0f;
    /// Top speed (km/h); also the reverse speed is limited to a third of it.
    float maxspeed = 220.0f;

    // ---- Driving aids (the behaviour preset may switch them off) ----
    bool ABS = true;
    bool TCS = true;
    bool ESP = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool applyCounterSteering = true;
    /// Anti-roll bar stiffness (N per unit of compression difference): front, rear, and front-rear.
    float antiRollFrontHorizontal = 8000.0f;
    float antiRollRearHorizontal = 6000.0f;
    float antiRollVertical = 0.0f;

    // ---- Fuel ----
    float fuelTank = 100.0f;
    float fuelTankCapacity = 100.0f;
    bool useFuelConsumption = false;
    /// Tank units per second at full throttle.
    float fuelConsumptionRate = 0.1f;

    // ---- Lights ----
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    int indicatorsOn = static_cast<int>(IndicatorsOn::Off);
    Color headLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool brakeLightsOn = false;
    bool reverseLightsOn = false;

    // ---- Damage ----
    bool useDamage = true;
    /// How much the depth of each hit varies (0: not at all).
    float damageRandomization = 0.5f;
    /// Reach of one hit over the body (m).
    float damageRadius = 0.5f;
    /// Largest deformation of a zone (m).
    float maximumDamage = 0.5f;
    /// Hits gentler than this change of speed (m/s) leave no mark.
    float minimumCollisionSpeed = 2.0f;
    /// Set to restore the body; cleared once it is restored.
    bool repairNow = false;
    CarDamage damage;
    /// Impulse (N·s) and time of the last collision, for sounds.
    float lastCollisionImpulse = 0.0f;
    int collisionCount = 0;

    // ---- Effects (states the frontend draws) ----
    bool useExhaustFlame = false;
    /// A back-fire flame is showing.
    bool exhaustFlameActive = false;
    /// Nitro flame from the exhausts.
    bool nosFlameActive = false;
    /// Exhaust smoke 0..1.
    float exhaustSmoke = 0.0f;

    // ---- State (read-only for the game) ----
    /// Speed over ground (km/h, never negative).
    float speed = 0.0f;
    /// Speed along the car's heading (km/h, negative backwards).
    float forwardSpeed = 0.0f;
    /// Current front steering angle (degrees, positive to the right).
    float steerAngleNow = 0.0f;
    /// Rear-right wheel's sideways skid above 0.25 in the last step.
    bool driftingNow = false;
    /// Whether the automatic gearbox is in use now.
    bool automaticGear = true;

    // ---- Operations ----
    void StartEngine();
    void KillEngine();
    void KillOrStartEngine();
    void GearShiftUp();
    void GearShiftDown();
    /// Neutral on / off.
    void GearShiftToN();
    /// Sets the engine's gear (index, clamped) at once.
    void ShiftTo(int gear);
    void Repair() { repairNow = true; }
    /// Exhaust-flame preview for the garage: flames while on.
    void PreviewFlameOnGarage(bool on);
    void ToggleLowBeam() { lowBeamHeadLightsOn = !lowBeamHeadLightsOn; }
    void ToggleHighBeam() { highBeamHeadLightsOn = !highBeamHeadLightsOn; }
    void SetIndicators(int state);
    /// Customisation: suspension travel and camber of the front or rear wheels, at run time.
    void SetFrontSuspensionDistance(float distance);
    void SetRearSuspensionDistance(float distance);
    void SetFrontCamber(float degrees);
    void SetRearCamber(float degrees);

    // ---- Parts ----
    const std::vector<WheelCollider*>& wheels() const { return wheels_; }
    WheelCollider* FrontLeftWheelCollider() const { return frontLeft_; }
    WheelCollider* FrontRightWheelCollider() const { return frontRight_; }
    WheelCollider* RearLeftWheelCollider() const { return rearLeft_; }
    WheelCollider* RearRightWheelCollider() const { return rearRight_; }
    Rigidbody* rigid() const { return rigid_; }
    /// Gear ratios in use (one per gear; reverse uses the first).
    const std::vector<float>& gearRatios() const { return gearRatios_; }
    /// Finds the wheels again (after adding or removing WheelColliders).
    void CollectWheels();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    static void Reflect(TypeBuilder<CarController>& type);

private:
    struct Vehicle;
    void PrePhysicsStep(float dt) override;
    void PostPhysicsStep(float dt) override;
    void OnBodyRemoved(Rigidbody& body) override;
    bool EnsureVehicle();
    void DropVehicle();
    void SyncWheelSetup();
    // Engine, clutch and gearbox for one step; returns the drive torque at the wheels.
    float UpdateDrivetrain(float dt, float throttle, float wheelSpeed);
    void UpdateAutomaticGearbox(float dt, float throttle, float brake);
    void UpdateEffects(float dt, float throttle);
    void ApplyHelpers(float dt);
    void ReadWheels(float dt);

    VehicleSettings* settings_ = nullptr;
    Physics* physics_ = nullptr;
    Rigidbody* rigid_ = nullptr;
    std::vector<WheelCollider*> wheels_;
    WheelCollider* frontLeft_ = nullptr;
    WheelCollider* frontRight_ = nullptr;
    WheelCollider* rearLeft_ = nullptr;
    WheelCollider* rearRight_ = nullptr;
    std::unique_ptr<Vehicle> vehicle_;
    std::vector<float> gearRatios_;
    bool listening_ = false;
    bool created_ = false;
    int targetGear_ = 0;
    float shiftTimer_ = 0.0f;
    float flameTimer_ = 0.0f;
    float lastThrottle_ = 0.0f;
    bool previewFlame_ = false;
    glm::vec3 bodyHalfExtents_{1.0f, 0.7f, 2.2f};
    glm::vec3 lastCentre_{0.0f};
    bool hasLastCentre_ = false;
};

}  // namespace engine
