/*
 * Runs a car's wheels on Bullet's btRaycastVehicle and carries the results back to the
 * WheelCollider components. The constructor registers the vehicle as a world action, so ray casts,
 * suspension and friction happen inside the physics step. SetupWheel and DriveWheel write Bullet's
 * wheel data for the coming step, and ReadWheels turns what the step left there into poses, slip
 * and effects. Wheels are matched by index alone, so callers must keep the order given to the
 * constructor.
 */
#include "engine/vehicle/RaycastCar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/WheelCollider.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}
}  // namespace

/// Casts the wheel rays with the engine's own ray test (exact on boxes), skipping the chassis.
class RaycastCar::Raycaster : public btVehicleRaycaster {
public:
    Raycaster(const PhysicsWorld& world, const btCollisionObject* chassis)
        : world_(&world), chassis_(chassis) {}
    // Bullet takes a non-null return as ground contact. The result is filled only on a hit.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        RayHitInternal ray;
        Collider* hitCollider = nullptr;
        void* hitObject = nullptr;
        if (world_->CastRay(from, to, chassis_, false, ray)) {
            result.m_hitPointInWorld = from.lerp(to, ray.fraction);
            result.m_hitNormalInWorld = ray.normal;
            result.m_distFraction = ray.fraction;
            hitObject = const_cast<btCollisionObject*>(ray.object);
            // Relies on each object the ray can hit carrying its PhysicsBody as the user pointer.
            hitCollider = static_cast<PhysicsBody*>(ray.object->getUserPointer())->ColliderAt(ray.childIndex);
        }
        // A miss stores null and still advances the count; otherwise the colliders of later wheels
        // would land in the wrong slots.
        if (next < hits.size()) hits[next] = hitCollider;
        ++next;
        return hitObject;
    }
    std::vector<Collider*> hits;  // per wheel, in the vehicle's casting order
    size_t next = 0;

private:
    const PhysicsWorld* world_;
    const btCollisionObject* chassis_;
};

/// The raycast vehicle, restarting the ray caster's wheel count at each update.
class RaycastCar::Vehicle : public btRaycastVehicle {
public:
    Vehicle(const btVehicleTuning& tuning, btRigidBody* chassis, Raycaster* raycaster)
        : btRaycastVehicle(tuning, chassis, raycaster), raycaster_(raycaster) {}
    void updateVehicle(btScalar step) override {
        // Bullet casts one ray per wheel in wheel order, so starting from 0 makes the cast count
        // equal the wheel index.
        raycaster_->next = 0;
        btRaycastVehicle::updateVehicle(step);
    }

private:
    Raycaster* raycaster_;
};

RaycastCar::RaycastCar(PhysicsWorld& world, PhysicsBody& body, const Transform& root,
                       const std::vector<WheelCollider*>& wheels)
    : world_(&world), chassis_(body.rigid), centerOfMass_(body.centerOfMass) {
    raycaster_ = std::make_unique<Raycaster>(world, chassis_);
    vehicle_ = std::make_unique<Vehicle>(tuning_, chassis_, raycaster_.get());
    // Axis indices for right, up and forward: x, y and z.
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (WheelCollider* w : wheels) {
        // Bullet's chassis frame has its origin at the centre of mass, so a wheel at height 0.3
        // with the centre at 0.5 hangs at -0.2.
        glm::vec3 local = root.InverseTransformPoint(w->transform()->position()) - centerOfMass_;
        vehicle_->addWheel(ToBt(local), btVector3(0, -1, 0), btVector3(-1, 0, 0), w->suspensionDistance,
                           w->radius, tuning_, w->isFront());
        hangPoints_.push_back(ToBt(local));
    }
    raycaster_->hits.assign(wheels.size(), nullptr);
    // Filled with -1 so that the first SetupWheel call finds a difference and writes the wheel.
    setups_.assign(wheels.size(), WheelSetup{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f});
    // A sleeping chassis would not be moved by the wheel forces, so it is kept awake.
    chassis_->forceActivationState(DISABLE_DEACTIVATION);
    world.bullet().addAction(vehicle_.get());
}

RaycastCar::~RaycastCar() {
    // The world holds only a raw pointer to the vehicle, so it must be removed before the members
    // are freed. The world must therefore outlive this object.
    world_->bullet().removeAction(vehicle_.get());
}

void RaycastCar::SetupWheel(size_t i, const WheelCollider& w, float mass, float grip) {
    float travel = std::max(w.suspensionDistance, 0.01f);
    // The spring's top moves with the part of a ride-height change the body does not take.
    const float lift =
        (1.0f - std::clamp(w.rideHeightShare, 0.0f, 1.0f)) * (travel - w.rideReferenceDistance);
    WheelSetup setup{w.suspensionDistance, lift, w.radius, w.suspensionSpring,
                     w.suspensionDamper,   mass, grip};
    // Unchanged settings skip the writes, which makes this cheap to call before every step.
    if (setups_[i] == setup) return;
    setups_[i] = setup;
    btWheelInfo& info = vehicle_->m_wheelInfo[static_cast<int>(i)];
    // Measured from the stored hang point, so repeated changes do not add up. With a travel of
    // 0.3, a reference of 0.2 and a share of 0.25, the lift is 0.075.
    info.m_chassisConnectionPointCS = hangPoints_[i] + btVector3(0.0f, lift, 0.0f);
    info.m_suspensionRestLength1 = travel;
    // Bullet wants centimetres here. A travel equal to the rest length lets the spring compress
    // down to length 0.
    info.m_maxSuspensionTravelCm = travel * 100.0f;
    info.m_wheelsRadius = std::max(w.radius, 0.05f);
    // Bullet multiplies spring and damper forces by the chassis mass, so dividing by it keeps the
    // collider's values absolute: 30000 at a mass of 1500 becomes 20.
    info.m_suspensionStiffness = std::max(w.suspensionSpring, 1.0f) / mass;
    info.m_wheelsDampingCompression = std::max(w.suspensionDamper, 0.0f) / mass;
    info.m_wheelsDampingRelaxation = std::max(w.suspensionDamper, 0.0f) * 1.3f / mass;
    // Caps each wheel at four times the weight of the given mass.
    info.m_maxSuspensionForce = mass * 9.81f * 4.0f;
    info.m_rollInfluence = 0.1f;
    info.m_frictionSlip = std::max(grip, 0.01f);
}

void RaycastCar::DriveWheel(size_t i, float engineForce, float brakeImpulse, float steerDegrees) {
    // What btRaycastVehicle's three setters write, in one go.
    btWheelInfo& info = vehicle_->m_wheelInfo[static_cast<int>(i)];
    info.m_engineForce = engineForce;
    info.m_brake = brakeImpulse;
    // A positive turn about y swings the nose toward +x, the car's left, so the sign is flipped to
    // make positive degrees steer right.
    info.m_steering = -Radians(steerDegrees);
}

RaycastCar::WheelSummary RaycastCar::ReadWheels(const std::vector<WheelCollider*>& wheels, float dt,
                                                bool particles, bool skidmarks) {
    WheelSummary summary;
    const btVector3 centre = chassis_->getCenterOfMassPosition();
    // Turns radians per step into revolutions per minute, so dt must be the length of the physics
    // step: 1 radian in 0.02 s is about 477 rpm.
    const float rpmPerStep = 60.0f / (2.0f * kPi * std::max(dt, 1e-4f));
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        const btWheelInfo& info = vehicle_->m_wheelInfo[static_cast<int>(i)];
        // The step left the hang point, the direction and the suspension length of its ray, and
        // the wheel's steered and spun axes, for the chassis pose after the step: the wheel sits
        // at the end of its ray.
        const btWheelInfo::RaycastInfo& contact = info.m_raycastInfo;
        const btMatrix3x3& axes = info.m_worldTransform.getBasis();
        w.isGrounded = contact.m_isInContact;
        float travel = std::max(info.m_suspensionRestLength1, 0.01f);
        // 0 is fully extended and 1 fully compressed: a travel of 0.3 with a spring length of 0.1
        // gives 0.67.
        w.compression =
            w.isGrounded ? std::clamp((travel - contact.m_suspensionLength) / travel, 0.0f, 1.0f) : 0.0f;
        w.rpm = info.m_deltaRotation * rpmPerStep;
        w.spin_ += info.m_deltaRotation;
        // Wrapping keeps the angle small, so float precision does not fade as the car drives on.
        if (std::abs(w.spin_) > 2.0f * kPi) w.spin_ = std::fmod(w.spin_, 2.0f * kPi);
        w.worldPosition =
            ToGlm(contact.m_hardPointWS + contact.m_wheelDirectionWS * contact.m_suspensionLength);
        // Without camber, Bullet's wheel axes already include steering and spin and can be used
        // directly.
        if (w.camber == 0.0f) {
            btQuaternion q;  // of a rotation matrix: of unit length already
            axes.getRotation(q);
            w.worldRotation = ToGlm(q);
        } else {
            // Camber tilts the wheel about its rolling direction, inside the spin.
            float tilt = Radians(w.camber) * (w.isLeft_ ? -1.0f : 1.0f);
            // The product applies from right to left: spin first, then tilt, steering and the
            // chassis rotation. The tilt's sign is mirrored between left and right wheels.
            glm::quat body = glm::normalize(ToGlm(chassis_->getWorldTransform().getRotation()));
            w.worldRotation = body * glm::angleAxis(info.m_steering, glm::vec3(0, 1, 0)) *
                              glm::angleAxis(tilt, glm::vec3(0, 0, 1)) *
                              glm::angleAxis(w.spin_, glm::vec3(1, 0, 0));
        }
        if (w.wheelModel) {
            w.wheelModel->transform()->SetPosition(w.worldPosition);
            w.wheelModel->transform()->SetRotation(w.worldRotation);
        }
        for (GameObject* model : w.alternateModels) {
            if (!model) continue;
            model->transform()->SetPosition(w.worldPosition);
            model->transform()->SetRotation(w.worldRotation);
        }
        WheelHit& hit = w.hit_;
        // An airborne wheel loses its slip, force and effects and is left out of the summary,
        // while the hit's point, normal and directions keep their last contact values.
        if (!w.isGrounded) {
            hit.forwardSlip = hit.sidewaysSlip = hit.force = 0.0f;
            hit.collider = nullptr;
            w.skidmarkActive = false;
            w.smokeIntensity = 0.0f;
            continue;
        }
        hit.point = ToGlm(contact.m_contactPointWS);
        hit.normal = ToGlm(contact.m_contactNormalWS);
        btVector3 axle = -axes.getColumn(0);  // toward the car's right
        // The cross product with the normal keeps forward in the ground plane, also on slopes.
        btVector3 forward = contact.m_contactNormalWS.cross(axle).safeNormalize();
        hit.forwardDir = ToGlm(forward);
        hit.sidewaysDir = ToGlm(axle);
        // Bullet expects the offset from the centre of mass, in world axes.
        btVector3 vel = chassis_->getVelocityInLocalPoint(contact.m_contactPointWS - centre);
        float along = vel.dot(forward);
        // The floor of 2 m/s keeps the ratio from blowing up near standstill: 0.5 m/s sideways
        // then gives at most 0.25.
        hit.sidewaysSlip = vel.dot(axle) / std::max(std::abs(along), 2.0f);
        // Bullet leaves m_skidInfo at 1 while the tyre grips and lowers it as it slides, so 0.6
        // becomes a skid of 0.4. Braking decides the sign first, and a wheel with neither brake
        // nor engine force reports 0.
        float skid = std::clamp(1.0f - info.m_skidInfo, 0.0f, 1.0f);
        // Under power a sliding tyre spins (positive slip); under the brakes it locks (negative).
        hit.forwardSlip = w.brakeTorque > 0.0f ? -skid
                          : info.m_engineForce != 0.0f
                              ? skid * (info.m_engineForce * along >= 0.0f ? 1.0f : -1.0f)
                              : 0.0f;
        hit.force = info.m_wheelsSuspensionForce;
        hit.collider = i < raycaster_->hits.size() ? raycaster_->hits[i] : nullptr;
        ++summary.grounded;
        summary.sliding = summary.sliding || std::abs(hit.sidewaysSlip) > 0.25f;
        // Needs motor torque and positive slip, so a wheel locked by braking does not count as
        // spinning.
        summary.spinning = summary.spinning || (w.motorTorque != 0.0f && hit.forwardSlip > 0.3f);
        // The larger excess over the two slip limits. A sideways slip of 0.45 without forward slip
        // gives 0.2, so smoke is 0.4; it is full from an excess of 0.5.
        float slide = std::max(std::abs(hit.sidewaysSlip) - 0.25f, std::abs(hit.forwardSlip) - 0.3f);
        w.skidmarkActive = skidmarks && slide > 0.0f;
        w.smokeIntensity = particles ? std::clamp(slide * 2.0f, 0.0f, 1.0f) : 0.0f;
    }
    return summary;
}

}  // namespace engine
