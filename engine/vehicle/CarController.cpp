#include "engine/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Drivetrain.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/WheelCollider.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}
float Degrees(float radians) {
    return radians * 180.0f / kPi;
}
float Approach(float value, float target, float maxStep) {
    return value < target ? std::min(value + maxStep, target) : std::max(value - maxStep, target);
}
}  // namespace

/// The Bullet raycast vehicle of a car, with a ray caster that ignores the car's own body and
/// trigger volumes and remembers which collider each wheel stands on.
struct CarController::Vehicle {
    class Raycaster : public btVehicleRaycaster {
    public:
        Raycaster(const PhysicsWorld& world, const btCollisionObject* chassis)
            : world_(&world), chassis_(chassis) {}
        void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
            RayHitInternal ray;
            Collider* hitCollider = nullptr;
            void* hitObject = nullptr;
            if (world_->CastRay(from, to, chassis_, false, ray)) {
                result.m_hitPointInWorld = from.lerp(to, ray.fraction);
                result.m_hitNormalInWorld = ray.normal;
                result.m_distFraction = ray.fraction;
                hitObject = const_cast<btCollisionObject*>(ray.object);
                hitCollider =
                    static_cast<PhysicsBody*>(ray.object->getUserPointer())->ColliderAt(ray.childIndex);
            }
            if (next < hits.size()) hits[next] = hitCollider;
            ++next;
            return hitObject;
        }
        std::vector<Collider*> hits;
        size_t next = 0;

    private:
        const PhysicsWorld* world_;
        const btCollisionObject* chassis_;
    };
    class RaycastVehicle : public btRaycastVehicle {
    public:
        RaycastVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, Raycaster* raycaster)
            : btRaycastVehicle(tuning, chassis, raycaster), raycaster_(raycaster) {}
        void updateVehicle(btScalar step) override {
            raycaster_->next = 0;
            btRaycastVehicle::updateVehicle(step);
        }

    private:
        Raycaster* raycaster_;
    };

    Vehicle(PhysicsWorld& w, btRigidBody& body) : world(&w), chassis(&body) {
        raycaster = std::make_unique<Raycaster>(w, &body);
        vehicle = std::make_unique<RaycastVehicle>(tuning, &body, raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        w.bullet().addAction(vehicle.get());
    }
    ~Vehicle() { world->bullet().removeAction(vehicle.get()); }

    PhysicsWorld* world;
    btRigidBody* chassis;
    glm::vec3 centerOfMass{0.0f};
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<Raycaster> raycaster;
    std::unique_ptr<RaycastVehicle> vehicle;
};

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::Awake() {
    settings_ = &VehicleSettings::Of(engine());
    physics_ = &Physics::Of(engine());
    rigid_ = GetComponent<Rigidbody>();
    CollectWheels();
    gearRatios_ = Drivetrain::GearRatios(totalGears);
    engineRPM = 0.0f;
    if (runEngineAtAwake) StartEngine();
    created_ = true;
    // The creation step: the game applies upgrades and scene flags here.
    for (auto& hook : settings_->carCreatedHooks)
        if (hook) engine().Guarded(this, "car creation hook", [&] { hook(*this); });
}

void CarController::OnEnable() {
    if (!physics_) physics_ = &Physics::Of(engine());
    physics_->AddStepListener(this);
    listening_ = true;
}

void CarController::OnDisable() {
    if (listening_ && physics_) physics_->RemoveStepListener(this);
    listening_ = false;
    DropVehicle();
}

void CarController::OnDestroy() {
    DropVehicle();
}

void CarController::OnBodyRemoved(Rigidbody& body) {
    if (&body == rigid_) DropVehicle();
}

void CarController::DropVehicle() {
    vehicle_.reset();
    hasLastCentre_ = false;
}

void CarController::CollectWheels() {
    wheels_ = GetComponentsInChildren<WheelCollider>(true);
    frontLeft_ = frontRight_ = rearLeft_ = rearRight_ = nullptr;
    const Transform* root = transform();
    for (WheelCollider* w : wheels_) {
        glm::vec3 local = root->InverseTransformPoint(w->transform()->position());
        w->isFront_ = local.z > 0.0f;
        w->isLeft_ = local.x > 0.0f;  // the car's right is local -X
        WheelCollider*& slot =
            w->isFront_ ? (w->isLeft_ ? frontLeft_ : frontRight_) : (w->isLeft_ ? rearLeft_ : rearRight_);
        if (!slot) slot = w;
    }
    DropVehicle();
}

bool CarController::EnsureVehicle() {
    if (vehicle_) return true;
    if (!rigid_) rigid_ = GetComponent<Rigidbody>();
    if (!rigid_ || wheels_.empty()) return false;
    PhysicsBody* body = InternalBody(*rigid_);
    if (!body || !body->rigid) return false;
    vehicle_ = std::make_unique<Vehicle>(physics_->world(), *body->rigid);
    vehicle_->centerOfMass = body->centerOfMass;
    const Transform* root = transform();
    for (WheelCollider* w : wheels_) {
        glm::vec3 local = root->InverseTransformPoint(w->transform()->position()) - body->centerOfMass;
        vehicle_->vehicle->addWheel(ToBt(local), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                    w->suspensionDistance, w->radius, vehicle_->tuning, w->isFront_);
    }
    vehicle_->raycaster->hits.assign(wheels_.size(), nullptr);
    body->rigid->forceActivationState(DISABLE_DEACTIVATION);
    btVector3 aabbMin, aabbMax;
    body->rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    if (aabbMax.x() > aabbMin.x()) bodyHalfExtents_ = ToGlm((aabbMax - aabbMin) * 0.5f);
    SyncWheelSetup();
    return true;
}

void CarController::SyncWheelSetup() {
    const BehaviorPreset& preset = settings_->ActivePreset();
    float chassisMass = std::max(rigid_->mass, 1.0f);
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const WheelCollider& w = *wheels_[i];
        btWheelInfo& info = vehicle_->vehicle->getWheelInfo(static_cast<int>(i));
        info.m_suspensionRestLength1 = std::max(w.suspensionDistance, 0.01f);
        info.m_maxSuspensionTravelCm = std::max(w.suspensionDistance, 0.01f) * 100.0f;
        info.m_wheelsRadius = std::max(w.radius, 0.05f);
        info.m_suspensionStiffness = std::max(w.suspensionSpring, 1.0f) / chassisMass;
        info.m_wheelsDampingCompression = std::max(w.suspensionDamper, 0.0f) / chassisMass;
        info.m_wheelsDampingRelaxation = std::max(w.suspensionDamper, 0.0f) * 1.3f / chassisMass;
        info.m_maxSuspensionForce = chassisMass * 9.81f * 4.0f;
        info.m_rollInfluence = 0.1f;
        // Strong camber puts less tyre on the road.
        float camberGrip = 1.0f - 0.3f * std::min(std::abs(std::sin(Radians(w.camber))), 1.0f);
        float grip = w.grip * (w.isFront_ ? preset.frontGrip : preset.rearGrip) * camberGrip;
        if (!w.isFront_ && handbrakeInput > 0.1f)
            grip *= 1.0f - 0.4f * std::clamp(handbrakeInput, 0.0f, 1.0f);
        info.m_frictionSlip = std::max(grip, 0.01f);
    }
}

void CarController::PrePhysicsStep(float dt) {
    // The wheels hang from points relative to the centre of mass: a new one needs a new vehicle.
    if (vehicle_ && rigid_ && rigid_->centerOfMass != vehicle_->centerOfMass) DropVehicle();
    if (!isActiveAndEnabled() || !EnsureVehicle()) return;
    btRigidBody& chassis = *vehicle_->chassis;
    if (chassis.getActivationState() != DISABLE_DEACTIVATION)
        chassis.forceActivationState(DISABLE_DEACTIVATION);
    if (static_cast<int>(gearRatios_.size()) != std::clamp(totalGears, 1, 12))
        gearRatios_ = Drivetrain::GearRatios(totalGears);
    currentGear = std::clamp(currentGear, 0, static_cast<int>(gearRatios_.size()) - 1);
    automaticGear = !externalGearbox && (externalController || settings_->useAutomaticGear);
    const BehaviorPreset& preset = settings_->ActivePreset();

    bool driven = canControl || externalController;
    float gas = driven ? std::clamp(gasInput, 0.0f, 1.0f) : 0.0f;
    float brake = driven ? std::clamp(brakeInput, 0.0f, 1.0f) : 0.0f;
    float steer = driven ? std::clamp(steerInput, -1.0f, 1.0f) : 0.0f;
    float handbrake = driven ? std::clamp(handbrakeInput, 0.0f, 1.0f) : 1.0f;
    float boost = driven ? boostInput : 0.0f;

    const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
    glm::vec3 fwd = ToGlm(basis.getColumn(2));
    glm::vec3 right = -ToGlm(basis.getColumn(0));
    glm::vec3 v = ToGlm(chassis.getLinearVelocity());
    float vFwd = glm::dot(v, fwd);

    // Reverse: the automatic gearbox goes into reverse when braking at a standstill, and back.
    canGoReverseNow = forwardSpeed < 5.0f;
    if (automaticGear && !changingGear) {
        if (direction == 1 && brake > 0.1f && gas < 0.1f && forwardSpeed < 1.0f) {
            direction = -1;
            currentGear = 0;
        } else if (direction == -1 && gas > 0.1f && forwardSpeed > -1.0f) {
            direction = 1;
            currentGear = 0;
        }
    }
    float throttle = direction == 1 ? gas : brake;
    float braking = direction == 1 ? brake : gas;
    if (automaticGear) UpdateAutomaticGearbox(dt, throttle, braking);
    if (changingGear && !externalGearbox && (shiftTimer_ -= dt) <= 0.0f) {
        currentGear = std::clamp(targetGear_, 0, static_cast<int>(gearRatios_.size()) - 1);
        changingGear = false;
    }

    float torque = UpdateDrivetrain(dt, throttle, vFwd) * preset.torqueMultiplier;
    float limit = direction == 1 ? maxspeed : maxspeed / 3.0f;
    if (torque * vFwd > 0.0f) torque *= std::clamp((limit - speed) / 2.0f, 0.0f, 1.0f);
    nosActive = useNOS && boost > 0.5f && engineRunning && direction == 1 && throttle > 0.0f && !NGear;
    if (nosActive) torque *= 1.0f + 0.4f * std::min(boost, 2.5f);
    bool tcs = TCS && preset.tcs;
    if (tcs) {
        for (WheelCollider* w : wheels_)
            if (w->motorTorque != 0.0f && w->hit_.forwardSlip > 0.3f) {
                torque *= 0.6f;
                break;
            }
    }

    // Torque split between the axles.
    float frontShare = wheelTypeChoise == kFWD      ? 1.0f
                       : wheelTypeChoise == kAWD    ? 0.5f
                       : wheelTypeChoise == kBIASED ? std::clamp(biasedWheelTorque, 0.0f, 1.0f)
                                                    : 0.0f;
    int frontCount = 0, rearCount = 0, rearSeen = 0;
    for (WheelCollider* w : wheels_) {
        if (w->isFront_)
            ++frontCount;
        else if (rearSeen++ < 2 || applyEngineTorqueToExtraRearWheelColliders)
            ++rearCount;
    }
    if (frontCount == 0) frontShare = 0.0f;
    if (rearCount == 0) frontShare = 1.0f;

    float maxSteer =
        (steerAngle + (highspeedsteerAngle - steerAngle) *
                          std::clamp(speed / std::max(highspeedsteerAngleAtspeed, 1.0f), 0.0f, 1.0f)) *
        preset.steerAngleMultiplier;
    float targetSteer = steer * maxSteer;
    if (applyCounterSteering && speed > 10.0f && vFwd > 0.0f) {
        float slipAngle = Degrees(std::atan2(glm::dot(v, right), vFwd));
        targetSteer += slipAngle * preset.counterSteerFactor;
    }
    float lock = steerAngle * preset.steerAngleMultiplier;
    targetSteer = std::clamp(targetSteer, -lock, lock);
    steerAngleNow = Approach(steerAngleNow, targetSteer, steeringSpeed * dt);

    SyncWheelSetup();
    float rolling = 0.015f * std::max(rigid_->mass, 1.0f) * 9.81f / std::max<float>(wheels_.size(), 1);
    float engineBrake = engineRunning && !NGear && !changingGear && throttle < 0.05f
                            ? engineTorque * 0.04f * (engineRPM / std::max(maxEngineRPM, 1.0f))
                            : 0.0f;
    bool abs = ABS && preset.abs;
    rearSeen = 0;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider& w = *wheels_[i];
        int wi = static_cast<int>(i);
        float r = std::max(w.radius, 0.05f);
        bool drivenWheel =
            w.isFront_ ? frontShare > 0.0f
                       : (rearSeen++ < 2 || applyEngineTorqueToExtraRearWheelColliders) && frontShare < 1.0f;
        float share = !drivenWheel ? 0.0f
                      : w.isFront_ ? frontShare / static_cast<float>(frontCount)
                                   : (1.0f - frontShare) / static_cast<float>(rearCount);
        w.motorTorque = torque * share;
        float brakeT = braking * brakeTorque * (w.isFront_ ? 1.0f : 0.7f);
        if (abs && brakeT > 0.0f && w.hit_.forwardSlip < -0.2f) brakeT *= 0.4f;
        if (!w.isFront_) brakeT += handbrake * brakeTorque * 2.0f;
        w.brakeTorque = brakeT;
        float brakeForce = brakeT / r + rolling + (drivenWheel ? engineBrake * share / r : 0.0f);
        bool braked = brakeT > 0.0f;
        vehicle_->vehicle->applyEngineForce(braked ? 0.0f : w.motorTorque / r, wi);
        vehicle_->vehicle->setBrake(brakeForce * dt, wi);
        float wheelSteer = w.isFront_ ? steerAngleNow : 0.0f;
        w.steerAngle = wheelSteer;
        vehicle_->vehicle->setSteeringValue(-Radians(wheelSteer), wi);
    }
    brakeLightsOn = braking > 0.1f || handbrake > 0.1f;
    reverseLightsOn = direction == -1;
    ApplyHelpers(dt);
    lastThrottle_ = throttle;
}

float CarController::UpdateDrivetrain(float dt, float throttle, float wheelSpeed) {
    float radius = wheels_.front()->radius;
    for (WheelCollider* w : wheels_)
        if (w->isFront_ == (wheelTypeChoise == kFWD)) {
            radius = w->radius;
            break;
        }
    float first = gearRatios_.front() * finalRatio;
    float ratio = gearRatios_[static_cast<size_t>(currentGear)] * finalRatio;
    float wheelRpm = Drivetrain::RpmAtSpeed(wheelSpeed, radius, ratio);
    bool firstGear = currentGear == 0;
    float launchRpm = minEngineRPM * (useClutchMarginAtFirstGear && firstGear ? 1.8f : 1.2f);
    float clutchTarget = changingGear || NGear ? 1.0f
                         : firstGear ? std::clamp(1.0f - wheelRpm / std::max(launchRpm, 1.0f), 0.0f, 1.0f)
                                     : 0.0f;
    if (clutchTarget > clutchInput)
        clutchInput = clutchTarget;
    else
        clutchInput = Approach(clutchInput, clutchTarget, dt / std::max(clutchInertia, 0.01f));
    launched = firstGear ? std::clamp(wheelRpm / std::max(launchRpm, 1.0f), 0.0f, 1.0f) : 1.0f;

    float freeRpm = minEngineRPM + (maxEngineRPM - minEngineRPM) * throttle;
    float coupled = std::max(wheelRpm, minEngineRPM);
    float target =
        engineRunning ? coupled + (std::max(freeRpm, coupled * 0.5f) - coupled) * clutchInput : 0.0f;
    engineRPM += (target - engineRPM) * (1.0f - std::exp(-dt / std::max(engineInertia, 0.01f)));
    engineRPM = std::clamp(engineRPM, 0.0f, maxEngineRPM * 1.1f);

    idleInput = engineRunning
                    ? std::clamp((minEngineRPM - engineRPM) / std::max(minEngineRPM, 1.0f) * 5.0f, 0.0f, 1.0f)
                    : 0.0f;
    bool cut = useRevLimiter && engineRPM >= maxEngineRPM * 0.99f;
    fuelInput = engineRunning && !cut ? std::max(throttle, idleInput) : 0.0f;

    float turboTarget = useTurbo ? 30.0f * throttle * std::clamp(engineRPM / maxEngineRPM, 0.0f, 1.0f) : 0.0f;
    turboBoost += (turboTarget - turboBoost) * std::min(1.0f, dt * 2.0f);
    float heatTarget =
        15.0f + 85.0f * std::clamp(engineRPM / maxEngineRPM, 0.0f, 1.1f) * engineHeatMultiplier;
    engineHeat += (heatTarget - engineHeat) * std::min(1.0f, dt * 0.05f);

    if (!engineRunning || cut || changingGear || NGear) return 0.0f;
    float torque = engineTorque * Drivetrain::TorqueCurve(engineRPM / std::max(maxEngineRPM, 1.0f)) *
                   throttle * (ratio / first) * (1.0f + turboBoost / 60.0f);
    return torque * static_cast<float>(direction);
}

void CarController::UpdateAutomaticGearbox(float dt, float throttle, float brake) {
    if (changingGear || NGear || direction != 1) return;
    float radius = (wheelTypeChoise == kFWD ? frontLeft_ : rearLeft_)
                       ? (wheelTypeChoise == kFWD ? frontLeft_ : rearLeft_)->radius
                       : wheels_.front()->radius;
    auto rpmIn = [&](int gear) {
        return Drivetrain::RpmAtSpeed(forwardSpeed / 3.6f, radius,
                                      gearRatios_[static_cast<size_t>(gear)] * finalRatio);
    };
    int last = static_cast<int>(gearRatios_.size()) - 1;
    float upAt = maxEngineRPM * std::clamp(gearShiftingThreshold, 0.3f, 1.0f);
    if (currentGear < last && throttle > 0.05f && rpmIn(currentGear) >= upAt) {
        ShiftTo(currentGear + 1);
    } else if (currentGear > 0 && rpmIn(currentGear) < maxEngineRPM * 0.4f &&
               rpmIn(currentGear - 1) < upAt * 0.85f) {
        ShiftTo(currentGear - 1);
    }
}

void CarController::ApplyHelpers(float dt) {
    const BehaviorPreset& preset = settings_->ActivePreset();
    int grounded = 0;
    bool sliding = false;
    for (WheelCollider* w : wheels_) {
        grounded += w->isGrounded;
        sliding = sliding || std::abs(w->hit_.sidewaysSlip) > 0.25f;
    }
    if (grounded < 2) return;
    btRigidBody& chassis = *vehicle_->chassis;
    const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
    btVector3 up = basis.getColumn(1), fwd = basis.getColumn(2);
    btVector3 v = chassis.getLinearVelocity();
    btVector3 w = chassis.getAngularVelocity();
    float vUp = v.dot(up);
    btVector3 vFlat = v - up * vUp;
    float flatSpeed = vFlat.length();
    if (steeringHelper && preset.steeringHelper > 0.0f && flatSpeed > 1.5f) {
        btVector3 heading = fwd * (vFlat.dot(fwd) >= 0.0f ? flatSpeed : -flatSpeed);
        float k = std::min(1.0f, preset.steeringHelper * dt * 2.0f);
        chassis.setLinearVelocity(vFlat + (heading - vFlat) * k + up * vUp);
    }
    float yaw = w.dot(up);
    float newYaw = yaw * (1.0f - std::min(1.0f, preset.angularDamping * dt));
    if (tractionHelper && sliding) newYaw *= 1.0f - std::min(1.0f, preset.tractionHelper * dt * 10.0f);
    if (ESP && preset.esp && speed > 20.0f && frontLeft_ && rearLeft_) {
        float wheelbase = std::max(
            glm::length(frontLeft_->transform()->position() - rearLeft_->transform()->position()), 1.0f);
        float expected = std::abs(forwardSpeed / 3.6f * std::tan(Radians(steerAngleNow)) / wheelbase) + 0.3f;
        float excess = newYaw - std::clamp(newYaw, -expected, expected);
        newYaw -= excess * std::min(1.0f, dt * 4.0f);
    }
    chassis.setAngularVelocity(w + up * (newYaw - yaw));

    // Anti-roll bars push the more compressed side of an axle down and lift the other.
    auto antiRoll = [&](WheelCollider* a, WheelCollider* b, float stiffness) {
        if (!a || !b || stiffness <= 0.0f) return;
        float force =
            (a->compression * a->suspensionDistance - b->compression * b->suspensionDistance) * stiffness;
        btVector3 centre = chassis.getCenterOfMassPosition();
        if (a->isGrounded) chassis.applyForce(up * -force, ToBt(a->worldPosition) - centre);
        if (b->isGrounded) chassis.applyForce(up * force, ToBt(b->worldPosition) - centre);
    };
    antiRoll(frontLeft_, frontRight_, antiRollFrontHorizontal);
    antiRoll(rearLeft_, rearRight_, antiRollRearHorizontal);
    // The front-rear bar resists pitching under braking and acceleration.
    if (frontLeft_ && frontRight_ && rearLeft_ && rearRight_ && antiRollVertical > 0.0f) {
        auto travel = [](const WheelCollider* w) { return w->compression * w->suspensionDistance; };
        float force =
            ((travel(frontLeft_) + travel(frontRight_)) - (travel(rearLeft_) + travel(rearRight_))) * 0.5f *
            antiRollVertical;
        btVector3 centre = chassis.getCenterOfMassPosition();
        btVector3 front = ToBt((frontLeft_->worldPosition + frontRight_->worldPosition) * 0.5f) - centre;
        btVector3 rear = ToBt((rearLeft_->worldPosition + rearRight_->worldPosition) * 0.5f) - centre;
        chassis.applyForce(up * -force, front);
        chassis.applyForce(up * force, rear);
    }
}

void CarController::PostPhysicsStep(float dt) {
    if (!vehicle_ || !isActiveAndEnabled()) return;
    ReadWheels(dt);
    // Speed from the distance travelled: the raycast vehicle pushes the body up after the solver,
    // so its velocity keeps one step of gravity even at rest.
    glm::vec3 centre = ToGlm(vehicle_->chassis->getCenterOfMassPosition());
    glm::vec3 v = (centre - lastCentre_) / std::max(dt, 1e-4f);
    if (!hasLastCentre_) v = glm::vec3(0.0f);
    lastCentre_ = centre;
    hasLastCentre_ = true;
    speed = glm::length(v) * 3.6f;
    forwardSpeed = glm::dot(v, ToGlm(vehicle_->chassis->getWorldTransform().getBasis().getColumn(2))) * 3.6f;

    if (useFuelConsumption && engineRunning) {
        fuelTank -= fuelConsumptionRate * std::max(fuelInput, 0.05f) * dt;
        if (fuelTank <= 0.0f) {
            fuelTank = 0.0f;
            KillEngine();
        }
    }
    fuelTank = std::clamp(fuelTank, 0.0f, std::max(fuelTankCapacity, 0.0f));
    if (repairNow && damage.Repair(std::max(maximumDamage, 0.1f) * dt)) repairNow = false;
    UpdateEffects(dt, lastThrottle_);

    driftingNow = false;
    WheelHit hit;
    if (rearRight_ && rearRight_->GetGroundHit(hit)) driftingNow = std::abs(hit.sidewaysSlip) > 0.25f;
    for (auto& hook : settings_->carFixedStepHooks)
        if (hook) engine().Guarded(this, "car step hook", [&] { hook(*this); });
}

void CarController::ReadWheels(float dt) {
    btRaycastVehicle& bv = *vehicle_->vehicle;
    btRigidBody& chassis = *vehicle_->chassis;
    bool particles = !settings_->dontUseAnyParticleEffects;
    bool skidmarks = particles && settings_->useSkidmarks;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider& w = *wheels_[i];
        int wi = static_cast<int>(i);
        btWheelInfo& info = bv.getWheelInfo(wi);
        // Contact first: posing the wheel for the new chassis pose clears it.
        const btWheelInfo::RaycastInfo contact = info.m_raycastInfo;
        bv.updateWheelTransform(wi, false);
        info.m_raycastInfo.m_isInContact = contact.m_isInContact;
        const btTransform& pose = info.m_worldTransform;
        w.isGrounded = contact.m_isInContact;
        float travel = std::max(info.m_suspensionRestLength1, 0.01f);
        w.compression =
            w.isGrounded ? std::clamp((travel - contact.m_suspensionLength) / travel, 0.0f, 1.0f) : 0.0f;
        w.rpm = info.m_deltaRotation / std::max(dt, 1e-4f) * 60.0f / (2.0f * kPi);
        w.spin_ = std::fmod(w.spin_ + info.m_deltaRotation, 2.0f * kPi);
        w.worldPosition = ToGlm(pose.getOrigin());
        glm::quat basis = glm::normalize(ToGlm(pose.getRotation()));
        float tilt = Radians(w.camber) * (w.isLeft_ ? -1.0f : 1.0f);
        w.worldRotation =
            basis * glm::angleAxis(tilt, glm::vec3(0, 0, 1)) * glm::angleAxis(w.spin_, glm::vec3(1, 0, 0));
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
        if (!w.isGrounded) {
            hit.forwardSlip = hit.sidewaysSlip = hit.force = 0.0f;
            hit.collider = nullptr;
            w.skidmarkActive = false;
            w.smokeIntensity = 0.0f;
            continue;
        }
        hit.point = ToGlm(contact.m_contactPointWS);
        hit.normal = ToGlm(contact.m_contactNormalWS);
        btVector3 axle = pose.getBasis().getColumn(0);
        btVector3 forward = contact.m_contactNormalWS.cross(axle).safeNormalize();
        hit.forwardDir = ToGlm(forward);
        hit.sidewaysDir = ToGlm(axle);
        btVector3 vel =
            chassis.getVelocityInLocalPoint(contact.m_contactPointWS - chassis.getCenterOfMassPosition());
        float along = vel.dot(forward);
        hit.sidewaysSlip = vel.dot(axle) / std::max(std::abs(along), 2.0f);
        float skid = std::clamp(1.0f - info.m_skidInfo, 0.0f, 1.0f);
        // Under power a sliding tyre spins (positive slip); under the brakes it locks (negative).
        hit.forwardSlip = w.brakeTorque > 0.0f ? -skid
                          : info.m_engineForce != 0.0f
                              ? skid * (info.m_engineForce * along >= 0.0f ? 1.0f : -1.0f)
                              : 0.0f;
        hit.force = info.m_wheelsSuspensionForce;
        hit.collider = i < vehicle_->raycaster->hits.size() ? vehicle_->raycaster->hits[i] : nullptr;
        float slide = std::max(std::abs(hit.sidewaysSlip) - 0.25f, std::abs(hit.forwardSlip) - 0.3f);
        w.skidmarkActive = skidmarks && slide > 0.0f;
        w.smokeIntensity = particles ? std::clamp(slide * 2.0f, 0.0f, 1.0f) : 0.0f;
    }
}

void CarController::UpdateEffects(float dt, float throttle) {
    bool particles = !settings_->dontUseAnyParticleEffects;
    // Back-fire when the throttle is lifted at high revs.
    if (useExhaustFlame && engineRunning && lastThrottle_ > 0.7f && fuelInput < 0.2f &&
        engineRPM > maxEngineRPM * 0.6f)
        flameTimer_ = 0.25f;
    flameTimer_ = std::max(0.0f, flameTimer_ - dt);
    exhaustFlameActive = previewFlame_ || (particles && useExhaustFlame && flameTimer_ > 0.0f);
    nosFlameActive = particles && nosActive;
    exhaustSmoke = particles && engineRunning ? std::clamp(0.2f + 0.8f * fuelInput, 0.0f, 1.0f) : 0.0f;
}

void CarController::Update() {
    if (!settings_) return;
    for (auto& hook : settings_->carUpdateHooks)
        if (hook) engine().Guarded(this, "car update hook", [&] { hook(*this); });
}

void CarController::OnCollisionEnter(const Collision& collision) {
    float mass = std::max(rigid_ ? rigid_->mass : 1.0f, 1.0f);
    lastCollisionImpulse = collision.impulse;
    ++collisionCount;
    if (!useDamage || collision.contacts.empty()) return;
    float strength = collision.impulse / mass;
    if (strength < minimumCollisionSpeed) return;
    glm::vec3 point(0.0f), normal(0.0f);
    for (const auto& c : collision.contacts) point += c.point, normal += c.normal;
    point /= static_cast<float>(collision.contacts.size());
    glm::vec3 localNormal = glm::inverse(transform()->rotation()) * glm::normalize(normal);
    if (localNormal.y > 0.7f) return;  // the ground pushing up: no dent
    glm::vec3 local = transform()->InverseTransformPoint(point);
    damage.Hit(local, localNormal, strength, damageRandomization, damageRadius, maximumDamage,
               bodyHalfExtents_, engine().random());
}

void CarController::StartEngine() {
    if (useFuelConsumption && fuelTank <= 0.0f) return;
    if (!engineRunning) engineRPM = std::max(engineRPM, minEngineRPM);
    engineRunning = true;
}

void CarController::KillEngine() {
    engineRunning = false;
    fuelInput = 0.0f;
}

void CarController::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

void CarController::ShiftTo(int gear) {
    int last = std::max(static_cast<int>(gearRatios_.size()) - 1, 0);
    targetGear_ = std::clamp(gear, 0, last);
    if (targetGear_ == currentGear && !changingGear) return;
    if (useExhaustFlame && targetGear_ > currentGear && engineRPM > maxEngineRPM * 0.6f) flameTimer_ = 0.2f;
    changingGear = true;
    shiftTimer_ = std::max(gearShiftingDelay, 0.0f);
    if (shiftTimer_ == 0.0f) {
        currentGear = targetGear_;
        changingGear = false;
    }
}

void CarController::GearShiftUp() {
    if (NGear) {
        NGear = false;
        return;
    }
    if (direction == -1) {
        direction = 1;
        ShiftTo(0);
        return;
    }
    ShiftTo(currentGear + 1);
}

void CarController::GearShiftDown() {
    if (NGear) NGear = false;
    if (direction == 1 && currentGear == 0 && !changingGear) {
        if (canGoReverseNow) direction = -1;
        return;
    }
    if (direction == 1) ShiftTo(currentGear - 1);
}

void CarController::GearShiftToN() {
    NGear = !NGear;
}

void CarController::PreviewFlameOnGarage(bool on) {
    previewFlame_ = on;
    exhaustFlameActive = on || (useExhaustFlame && flameTimer_ > 0.0f);
}

void CarController::Reflect(TypeBuilder<CarController>& t) {
    using C = CarController;
    t.Field("gasInput", &C::gasInput).Field("brakeInput", &C::brakeInput).Field("steerInput", &C::steerInput);
    t.Field("handbrakeInput", &C::handbrakeInput).Field("boostInput", &C::boostInput);
    t.Field("clutchInput", &C::clutchInput)
        .Field("idleInput", &C::idleInput)
        .Field("fuelInput", &C::fuelInput);
    t.Field("canControl", &C::canControl).Field("externalController", &C::externalController);
    t.Field("externalGearbox", &C::externalGearbox)
        .Field("runEngineAtAwake", &C::runEngineAtAwake)
        .Field("engineRunning", &C::engineRunning);
    t.Field("engineTorque", &C::engineTorque).Field("minEngineRPM", &C::minEngineRPM);
    t.Field("maxEngineRPM", &C::maxEngineRPM).Field("engineInertia", &C::engineInertia);
    t.Field("engineRPM", &C::engineRPM).Field("useRevLimiter", &C::useRevLimiter);
    t.Field("engineHeat", &C::engineHeat).Field("engineHeatMultiplier", &C::engineHeatMultiplier);
    t.Field("useTurbo", &C::useTurbo).Field("turboBoost", &C::turboBoost).Field("useNOS", &C::useNOS);
    t.Field("nosActive", &C::nosActive);
    // The replication records call the current gear "gear".
    t.Field("currentGear", &C::currentGear)
        .Field("gear", &C::currentGear)
        .Field("totalGears", &C::totalGears);
    t.Field("direction", &C::direction).Field("changingGear", &C::changingGear).Field("NGear", &C::NGear);
    t.Field("semiAutomaticGear", &C::semiAutomaticGear).Field("gearShiftingDelay", &C::gearShiftingDelay);
    t.Field("gearShiftingThreshold", &C::gearShiftingThreshold).Field("clutchInertia", &C::clutchInertia);
    t.Field("useClutchMarginAtFirstGear", &C::useClutchMarginAtFirstGear);
    t.Field("canGoReverseNow", &C::canGoReverseNow).Field("launched", &C::launched);
    t.Field("finalRatio", &C::finalRatio).Field("wheelTypeChoise", &C::wheelTypeChoise);
    t.Field("biasedWheelTorque", &C::biasedWheelTorque);
    t.Field("applyEngineTorqueToExtraRearWheelColliders", &C::applyEngineTorqueToExtraRearWheelColliders);
    t.Field("brakeTorque", &C::brakeTorque).Field("steerAngle", &C::steerAngle);
    t.Field("highspeedsteerAngle", &C::highspeedsteerAngle);
    t.Field("highspeedsteerAngleAtspeed", &C::highspeedsteerAngleAtspeed);
    t.Field("steeringSpeed", &C::steeringSpeed).Field("maxspeed", &C::maxspeed);
    t.Field("ABS", &C::ABS)
        .Field("TCS", &C::TCS)
        .Field("ESP", &C::ESP)
        .Field("steeringHelper", &C::steeringHelper);
    t.Field("tractionHelper", &C::tractionHelper).Field("applyCounterSteering", &C::applyCounterSteering);
    t.Field("antiRollFrontHorizontal", &C::antiRollFrontHorizontal);
    t.Field("antiRollRearHorizontal", &C::antiRollRearHorizontal)
        .Field("antiRollVertical", &C::antiRollVertical);
    t.Field("fuelTank", &C::fuelTank).Field("fuelTankCapacity", &C::fuelTankCapacity);
    t.Field("useFuelConsumption", &C::useFuelConsumption)
        .Field("fuelConsumptionRate", &C::fuelConsumptionRate);
    t.Field("lowBeamHeadLightsOn", &C::lowBeamHeadLightsOn)
        .Field("highBeamHeadLightsOn", &C::highBeamHeadLightsOn);
    t.Field("indicatorsOn", &C::indicatorsOn).Field("headLightColor", &C::headLightColor);
    t.Field("brakeLightsOn", &C::brakeLightsOn).Field("reverseLightsOn", &C::reverseLightsOn);
    t.Field("useDamage", &C::useDamage).Field("damageRandomization", &C::damageRandomization);
    t.Field("damageRadius", &C::damageRadius).Field("maximumDamage", &C::maximumDamage);
    t.Field("minimumCollisionSpeed", &C::minimumCollisionSpeed).Field("repairNow", &C::repairNow);
    t.Field("lastCollisionImpulse", &C::lastCollisionImpulse).Field("collisionCount", &C::collisionCount);
    t.Field("useExhaustFlame", &C::useExhaustFlame).Field("exhaustFlameActive", &C::exhaustFlameActive);
    t.Field("nosFlameActive", &C::nosFlameActive).Field("exhaustSmoke", &C::exhaustSmoke);
    t.Field("speed", &C::speed)
        .Field("forwardSpeed", &C::forwardSpeed)
        .Field("steerAngleNow", &C::steerAngleNow);
    t.Field("driftingNow", &C::driftingNow).Field("automaticGear", &C::automaticGear);
    t.Op("StartEngine", &C::StartEngine)
        .Op("KillEngine", &C::KillEngine)
        .Op("KillOrStartEngine", &C::KillOrStartEngine);
    t.Op("GearShiftUp", &C::GearShiftUp)
        .Op("GearShiftDown", &C::GearShiftDown)
        .Op("GearShiftToN", &C::GearShiftToN);
    t.Op("ShiftTo", &C::ShiftTo)
        .Op("Repair", &C::Repair)
        .Op("PreviewFlameOnGarage", &C::PreviewFlameOnGarage);
    t.Op("ToggleLowBeam", &C::ToggleLowBeam).Op("ToggleHighBeam", &C::ToggleHighBeam);
    t.Op("SetIndicators", &C::SetIndicators);
    t.Op("SetFrontSuspensionDistance", &C::SetFrontSuspensionDistance);
    t.Op("SetRearSuspensionDistance", &C::SetRearSuspensionDistance);
    t.Op("SetFrontCamber", &C::SetFrontCamber).Op("SetRearCamber", &C::SetRearCamber);
}

void CarController::SetIndicators(int state) {
    indicatorsOn = std::clamp(state, 0, 3);
}

void CarController::SetFrontSuspensionDistance(float d) {
    for (WheelCollider* w : wheels_)
        if (w->isFront_) w->suspensionDistance = std::clamp(d, 0.01f, 3.0f);
}
void CarController::SetRearSuspensionDistance(float d) {
    for (WheelCollider* w : wheels_)
        if (!w->isFront_) w->suspensionDistance = std::clamp(d, 0.01f, 3.0f);
}
void CarController::SetFrontCamber(float degrees) {
    for (WheelCollider* w : wheels_)
        if (w->isFront_) w->camber = std::clamp(degrees, -45.0f, 45.0f);
}
void CarController::SetRearCamber(float degrees) {
    for (WheelCollider* w : wheels_)
        if (!w->isFront_) w->camber = std::clamp(degrees, -45.0f, 45.0f);
}

}  // namespace engine
