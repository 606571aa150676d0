#pragma once

// Internal to the vehicle package: this header includes Bullet (through PhysicsWorld.h). Only
// CarController.cpp includes it.

#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Transform;
class WheelCollider;

/// The Bullet side of one car: a btRaycastVehicle on the car's rigid body, whose wheel rays skip
/// the car's own body and trigger volumes and remember which collider each wheel stands on.
class RaycastCar {
public:
    /// Hangs the wheels from the body at their objects' places relative to `root`.
    RaycastCar(PhysicsWorld& world, PhysicsBody& body, const Transform& root,
               const std::vector<WheelCollider*>& wheels);
    ~RaycastCar();
    RaycastCar(const RaycastCar&) = delete;
    RaycastCar& operator=(const RaycastCar&) = delete;

    btRigidBody& chassis() { return *chassis_; }
    /// The body's centre of mass the wheels were hung from.
    const glm::vec3& centerOfMass() const { return centerOfMass_; }

    /// Suspension and tyre of wheel i from its WheelCollider on a chassis of `mass` kg, with the
    /// tyre's friction `grip`.
    void SetupWheel(size_t i, const WheelCollider& wheel, float mass, float grip);
    /// Drive force (N), brake impulse (N·s) and steering (degrees to the right) of wheel i for
    /// the next step.
    void DriveWheel(size_t i, float engineForce, float brakeImpulse, float steerDegrees);
    /// What the wheels did in a step, for the driving aids of the next.
    struct WheelSummary {
        int grounded = 0;
        /// A tyre skids sideways (more than 0.25).
        bool sliding = false;
        /// A driven tyre spins (forward slip above 0.3).
        bool spinning = false;
    };
    /// After a step: each wheel's contact, suspension, spin, slip and pose into its WheelCollider
    /// (and its models). The pose comes from the step's own ray, so nothing is cast twice.
    WheelSummary ReadWheels(const std::vector<WheelCollider*>& wheels, float dt, bool particles,
                            bool skidmarks);

private:
    class Raycaster;
    class Vehicle;
    // What SetupWheel last gave each wheel: the same again changes nothing.
    struct WheelSetup {
        float travel, lift, radius, spring, damper, mass, grip;
        bool operator==(const WheelSetup&) const = default;
    };
    PhysicsWorld* world_;
    btRigidBody* chassis_;
    glm::vec3 centerOfMass_;
    btRaycastVehicle::btVehicleTuning tuning_;
    std::unique_ptr<Raycaster> raycaster_;
    std::unique_ptr<Vehicle> vehicle_;
    std::vector<WheelSetup> setups_;
    // Each wheel's hang point as built, before any ride-height lift.
    std::vector<btVector3> hangPoints_;
};

}  // namespace engine
