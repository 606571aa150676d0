#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Collider;

/// The ground contact of a wheel after the last physics step.
struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// The wheel's rolling direction and axle direction (car's right) on the ground.
    glm::vec3 forwardDir{0.0f, 0.0f, 1.0f};
    glm::vec3 sidewaysDir{-1.0f, 0.0f, 0.0f};
    /// Slip along the rolling direction: positive while the tyre spins under power, negative while
    /// it locks under braking (0 with full grip, toward ±1 at full slide).
    float forwardSlip = 0.0f;
    /// Sideways skid: sideways sliding speed over rolling speed (the tangent of the slip angle,
    /// rolling speed counted as at least 2 m/s); about 0 while the tyre grips.
    float sidewaysSlip = 0.0f;
    /// Suspension force on the ground (N).
    float force = 0.0f;
    Collider* collider = nullptr;
};

/// One wheel of a car: its place (this object's position relative to the car body is the top of the
/// suspension), size, suspension and tyre grip, and its state after each step. The CarController
/// above it simulates it; `wheelModel`, when set, is posed every step (spin, steering, camber).
class WheelCollider : public Component {
    VORNIK_COMPONENT(WheelCollider)
public:
    float radius = 0.35f;
    float mass = 20.0f;
    /// Suspension travel (m); the wheel hangs this far below its object when unloaded.
    float suspensionDistance = 0.2f;
    /// A ride-height setting: this object is placed for `rideReferenceDistance`; a suspension distance
    /// set away from it lifts (longer) or lowers (shorter) the body by `rideHeightShare` of the
    /// difference, the top of the spring taking the rest. Share 1 lets the body follow the whole
    /// difference, as a plain longer spring does.
    float rideReferenceDistance = 0.2f;
    float rideHeightShare = 1.0f;
    /// Spring rate (N/m) and damper rate (N·s/m) of the suspension.
    float suspensionSpring = 35000.0f;
    float suspensionDamper = 3500.0f;
    /// Tilt of the wheel's top inward (negative) or outward (positive), degrees.
    float camber = 0.0f;
    /// Tyre friction coefficient (grip before the behaviour preset's scaling).
    float grip = 1.2f;
    /// The visual wheel posed by the car (optional).
    GameObject* wheelModel = nullptr;
    /// Further visual wheels posed like wheelModel: other tyres that can be shown in its place.
    std::vector<GameObject*> alternateModels;

    // State after the last step (read-only for the game).
    bool isGrounded = false;
    /// Revolutions per minute (signed, forward positive).
    float rpm = 0.0f;
    /// Current steering angle (degrees, positive to the right).
    float steerAngle = 0.0f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    /// Suspension compression 0 (extended) .. 1 (fully compressed).
    float compression = 0.0f;
    /// The drawn state of this wheel's particle effects.
    bool skidmarkActive = false;
    float smokeIntensity = 0.0f;
    /// World pose of the wheel centre (spin, steering and camber included).
    glm::vec3 worldPosition{0.0f};
    glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// The ground contact; false (and hit untouched) while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    const WheelHit& lastHit() const { return hit_; }
    /// Whether this wheel sits in front of the car's centre and on its left side.
    bool isFront() const { return isFront_; }
    bool isLeft() const { return isLeft_; }

    static void Reflect(TypeBuilder<WheelCollider>& type);

private:
    friend class CarController;
    friend class RaycastCar;
    WheelHit hit_;
    bool isFront_ = false;
    bool isLeft_ = false;
    float spin_ = 0.0f;  // radians, for the model
};

}  // namespace engine
