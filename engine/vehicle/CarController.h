#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/vehicle/CarDamage.h"
#include "engine/vehicle/CarInput.h"
#include "engine/vehicle/parts/AntiRollBars.h"
#include "engine/vehicle/parts/Brakes.h"
#include "engine/vehicle/parts/CarEngine.h"
#include "engine/vehicle/parts/CarLights.h"
#include "engine/vehicle/parts/Clutch.h"
#include "engine/vehicle/parts/Differential.h"
#include "engine/vehicle/parts/DrivingAids.h"
#include "engine/vehicle/parts/ExhaustEffects.h"
#include "engine/vehicle/parts/FuelTank.h"
#include "engine/vehicle/parts/Gearbox.h"
#include "engine/vehicle/parts/Steering.h"

namespace engine {

class RaycastCar;
class Rigidbody;
class WheelCollider;
struct VehicleSettings;

/// A car on a Rigidbody (this object) with WheelColliders below it, made of parts that each hold
/// their description and state and know their own step: engine, clutch, gearbox, differential,
/// brakes, steering, driving aids, anti-roll bars, fuel tank, exhaust effects and lights. The
/// car wires them to Bullet's raycast vehicle; their fields are the car's own (`car->engineRPM`,
/// `car->currentGear`), as the game, the templates and the network know them.
///
/// It drives on its CarInput (`SetInput`, or the input fields set one by one) while it accepts
/// input (canControl) or is externally controlled (an AIDriver, the network). Every car runs the
/// creation-step hooks of the VehicleSettings when it initialises and the per-step hooks after
/// each of its physics steps. Speeds are km/h, torques N·m, angles degrees.
class CarController : public Component,
                      public CarInput,
                      public CarEngine,
                      public Clutch,
                      public Gearbox,
                      public Differential,
                      public Brakes,
                      public Steering,
                      public DrivingAids,
                      public AntiRollBars,
                      public FuelTank,
                      public CarLights,
                      public ExhaustEffects,
                      private PhysicsStepListener {
    VORNIK_COMPONENT(CarController)
public:
    CarController();
    ~CarController() override;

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
    /// Impulse (N·s) of the last collision, and how many there were, for sounds.
    float lastCollisionImpulse = 0.0f;
    int collisionCount = 0;

    // ---- State (read-only for the game) ----
    /// Speed over ground (km/h, never negative).
    float speed = 0.0f;
    /// Speed along the car's heading (km/h, negative backwards).
    float forwardSpeed = 0.0f;
    /// Rear-right wheel's sideways skid above 0.25 in the last step.
    bool driftingNow = false;

    // ---- Input ----
    /// The driver's commands: pedals, steering and nitro replace the car's; the gearbox and
    /// engine presses add to those not carried out yet.
    void SetInput(const CarInput& input);
    const CarInput& input() const { return *this; }

    // ---- Operations (at once) ----
    /// Starts the engine unless the tank is empty (with fuel consumption on).
    void StartEngine();
    void KillEngine();
    void KillOrStartEngine();
    void GearShiftUp();
    void GearShiftDown();
    /// Neutral on / off.
    void GearShiftToN();
    /// Starts changing into a gear (index, clamped).
    void ShiftTo(int gear);
    void Repair() { repairNow = true; }
    /// Customisation: suspension travel and camber of the front or rear wheels, at run time.
    void SetFrontSuspensionDistance(float distance);
    void SetRearSuspensionDistance(float distance);
    void SetFrontCamber(float degrees);
    void SetRearCamber(float degrees);

    // ---- Wheels and body ----
    const std::vector<WheelCollider*>& wheels() const { return wheels_; }
    WheelCollider* FrontLeftWheelCollider() const { return frontLeft_; }
    WheelCollider* FrontRightWheelCollider() const { return frontRight_; }
    WheelCollider* RearLeftWheelCollider() const { return rearLeft_; }
    WheelCollider* RearRightWheelCollider() const { return rearRight_; }
    Rigidbody* rigid() const { return rigid_; }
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
    void PrePhysicsStep(float dt) override;
    void PostPhysicsStep(float dt) override;
    void OnBodyRemoved(Rigidbody& body) override;
    bool EnsureVehicle();
    void DropVehicle();
    void SetupWheels();
    // Carries out (or drops) the gearbox and engine presses of the input.
    void TakeRequests(bool carryOut);
    // Engine, clutch and gearbox for one step; returns the drive torque at the wheels.
    float StepDrivetrain(float dt, float throttle, float forwardMs);
    void ApplyHelpers(float dt);
    float DriveWheelRadius() const;

    VehicleSettings* settings_ = nullptr;
    Physics* physics_ = nullptr;
    Rigidbody* rigid_ = nullptr;
    std::vector<WheelCollider*> wheels_;
    std::vector<bool> wheelIsFront_;
    std::vector<float> driveShares_;
    Differential sharesFor_{.wheelTypeChoise = -1};  // the layout driveShares_ was split for
    WheelCollider* frontLeft_ = nullptr;
    WheelCollider* frontRight_ = nullptr;
    WheelCollider* rearLeft_ = nullptr;
    WheelCollider* rearRight_ = nullptr;
    std::unique_ptr<RaycastCar> vehicle_;
    // What the wheels did in the last step (grounded count, a tyre sliding, a driven tyre spinning).
    int wheelsGrounded_ = 0;
    bool wheelSliding_ = false;
    bool wheelSpinning_ = false;
    bool listening_ = false;
    float lastThrottle_ = 0.0f;
    float wheelbase_ = 1.0f;
    glm::vec3 bodyHalfExtents_{1.0f, 0.7f, 2.2f};
    glm::vec3 lastCentre_{0.0f};
    bool hasLastCentre_ = false;
};

}  // namespace engine
