/*
 * Simulates a car on Bullet's raycast vehicle, with work on both sides of each physics step.
 * PrePhysicsStep turns the stored CarInput into throttle, braking and steering, runs them through
 * the drivetrain parts, then drives the wheels and applies the stability helpers. PostPhysicsStep
 * reads back the wheel contacts and measures the speed, which the next step's gear, steering and
 * aid decisions use. The vehicle is built on demand from the collected wheels and dropped when the
 * wheels, the body or the centre of mass change, so a step must pass EnsureVehicle before touching
 * it.
 */
#include "engine/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/RaycastCar.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/WheelCollider.h"

namespace engine {

namespace {
float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}
float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

// Order matters: the settings, wheels and gear ratios are in place before the engine starts, and
// the hooks run last so that they see a complete car and can override it.
void CarController::Awake() {
    settings_ = &VehicleSettings::Of(engine());
    physics_ = &Physics::Of(engine());
    rigid_ = GetComponent<Rigidbody>();
    CollectWheels();
    SyncRatios();
    engineRPM = 0.0f;
    if (runEngineAtAwake) StartEngine();
    // The creation step: the game applies upgrades and scene flags here.
    for (auto& hook : settings_->carCreatedHooks)
        if (hook) engine().Guarded(this, "car creation hook", [&] { hook(*this); });
}

void CarController::OnEnable() {
    if (!physics_) physics_ = &Physics::Of(engine());
    physics_->AddStepListener(this);
    listening_ = true;
}

// listening_ pairs each removal with one registration. Dropping the vehicle makes a re-enabled car
// start with no stale contacts or speed baseline.
void CarController::OnDisable() {
    if (listening_ && physics_) physics_->RemoveStepListener(this);
    listening_ = false;
    DropVehicle();
}

void CarController::OnDestroy() {
    DropVehicle();
}

// The vehicle holds on to this body's Bullet object, so it has to go with it. EnsureVehicle builds
// another once a rigid body is there again.
void CarController::OnBodyRemoved(Rigidbody& body) {
    if (&body == rigid_) DropVehicle();
}

void CarController::DropVehicle() {
    vehicle_.reset();
    wheelsGrounded_ = 0, wheelSliding_ = wheelSpinning_ = false;
    // Without this, the first step of a new vehicle would read a move made in between as a huge
    // speed.
    hasLastCentre_ = false;
}

// Rebuilds the wheel list and its parallel front flags; index i must mean the same wheel in both
// and in the vehicle. A wheel at local (0.8, 0, 1.4) becomes front left. Emptying driveShares_
// forces a new torque split in the next step.
void CarController::CollectWheels() {
    wheels_ = GetComponentsInChildren<WheelCollider>(true);
    wheelIsFront_.clear();
    driveShares_.clear();
    frontLeft_ = frontRight_ = rearLeft_ = rearRight_ = nullptr;
    const Transform* root = transform();
    for (WheelCollider* w : wheels_) {
        glm::vec3 local = root->InverseTransformPoint(w->transform()->position());
        w->isFront_ = local.z > 0.0f;
        w->isLeft_ = local.x > 0.0f;  // the car's right is local -X
        wheelIsFront_.push_back(w->isFront_);
        WheelCollider*& slot =
            w->isFront_ ? (w->isLeft_ ? frontLeft_ : frontRight_) : (w->isLeft_ ? rearLeft_ : rearRight_);
        // The first wheel found in a corner takes the slot. Further ones stay in wheels_ and are
        // driven and braked, but the anti-roll bars do not use them.
        if (!slot) slot = w;
    }
    DropVehicle();
}

// Returns false while the Rigidbody, the wheels or the Bullet body is missing; the step is then
// skipped and the next one tries again.
bool CarController::EnsureVehicle() {
    if (vehicle_) return true;
    if (!rigid_) rigid_ = GetComponent<Rigidbody>();
    if (!rigid_ || wheels_.empty()) return false;
    PhysicsBody* body = InternalBody(*rigid_);
    if (!body || !body->rigid) return false;
    vehicle_ = std::make_unique<RaycastCar>(physics_->world(), *body, *transform(), wheels_);
    btVector3 aabbMin, aabbMax;
    body->rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    // The box is taken at identity, so these are sizes along the body's own axes, used to shape
    // dents. An empty box keeps the previous extents.
    if (aabbMax.x() > aabbMin.x()) bodyHalfExtents_ = ToGlm((aabbMax - aabbMin) * 0.5f);
    if (frontLeft_ && rearLeft_) {
        const Transform* root = transform();
        glm::vec3 front = root->InverseTransformPoint(frontLeft_->transform()->position());
        glm::vec3 rear = root->InverseTransformPoint(rearLeft_->transform()->position());
        // Kept at 1 m or more because ApplyHelpers divides by it.
        wheelbase_ = std::max(glm::length(front - rear), 1.0f);
    }
    SetupWheels();
    return true;
}

// Runs every step as well as on creation, so changes to grip, camber, preset or hand brake take
// effect without rebuilding the vehicle.
void CarController::SetupWheels() {
    const BehaviorPreset& preset = settings_->ActivePreset();
    float mass = std::max(rigid_->mass, 1.0f);
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const WheelCollider& w = *wheels_[i];
        // Strong camber puts less tyre on the road; the hand brake lets the rear slide.
        float camberGrip =
            w.camber != 0.0f ? 1.0f - 0.3f * std::min(std::abs(std::sin(Radians(w.camber))), 1.0f) : 1.0f;
        // With wheel and preset grip at 1, a camber of 30 degrees leaves 0.85, and a full hand
        // brake takes a rear wheel on down to 0.51.
        float grip = w.grip * (w.isFront_ ? preset.frontGrip : preset.rearGrip) * camberGrip;
        if (!w.isFront_ && handbrakeInput > 0.1f)
            grip *= 1.0f - 0.4f * std::clamp(handbrakeInput, 0.0f, 1.0f);
        vehicle_->SetupWheel(i, w, mass, grip);
    }
}

void CarController::SetInput(const CarInput& in) {
    // Saved first because the assignment overwrites the press counters too. One shift still
    // waiting plus one in the new input gives two.
    CarInput pending = *this;
    static_cast<CarInput&>(*this) = in;
    gearUpRequests += pending.gearUpRequests, gearDownRequests += pending.gearDownRequests;
    neutralRequests += pending.neutralRequests, engineStartStopRequests += pending.engineStartStopRequests;
}

// With carryOut false no loop runs and the last line discards the presses, so they cannot fire
// later when the car gets a driver.
void CarController::TakeRequests(bool carryOut) {
    for (; carryOut && neutralRequests > 0; --neutralRequests) GearShiftToN();
    for (; carryOut && gearUpRequests > 0; --gearUpRequests) GearShiftUp();
    for (; carryOut && gearDownRequests > 0; --gearDownRequests) GearShiftDown();
    for (; carryOut && engineStartStopRequests > 0; --engineStartStopRequests) KillOrStartEngine();
    neutralRequests = gearUpRequests = gearDownRequests = engineStartStopRequests = 0;
}

// Takes the first wheel on the driven axle, or the first wheel of all if none matches. The list
// must not be empty, which EnsureVehicle has checked before this is called.
float CarController::DriveWheelRadius() const {
    for (size_t i = 0; i < wheels_.size(); ++i)
        if (wheelIsFront_[i] == drivesFront()) return wheels_[i]->radius;
    return wheels_.front()->radius;
}

void CarController::PrePhysicsStep(float dt) {
    // The wheels hang from points relative to the centre of mass: a new one needs a new vehicle.
    if (vehicle_ && rigid_ && rigid_->centerOfMass != vehicle_->centerOfMass()) DropVehicle();
    if (!isActiveAndEnabled() || !EnsureVehicle()) return;
    btRigidBody& chassis = vehicle_->chassis();
    // Bullet puts slow bodies to sleep, and a sleeping chassis would not respond to the wheels.
    if (chassis.getActivationState() != DISABLE_DEACTIVATION)
        chassis.forceActivationState(DISABLE_DEACTIVATION);
    SyncRatios();
    // Cars driven from outside shift by themselves whatever the player's setting, unless their
    // gear is supplied too.
    automaticGear = !externalGearbox && (externalController || settings_->useAutomaticGear);
    const BehaviorPreset& preset = settings_->ActivePreset();

    bool driven = canControl || externalController;
    TakeRequests(driven);  // presses to a car that does not listen are dropped
    float gas = driven ? std::clamp(gasInput, 0.0f, 1.0f) : 0.0f;
    float brake = driven ? std::clamp(brakeInput, 0.0f, 1.0f) : 0.0f;
    float steer = driven ? std::clamp(steerInput, -1.0f, 1.0f) : 0.0f;
    float handbrake = driven ? std::clamp(handbrakeInput, 0.0f, 1.0f) : 1.0f;
    float boost = driven ? boostInput : 0.0f;

    const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
    glm::vec3 fwd = ToGlm(basis.getColumn(2));
    glm::vec3 right = -ToGlm(basis.getColumn(0));
    glm::vec3 v = ToGlm(chassis.getLinearVelocity());
    // In m/s and taken from the body now, whereas forwardSpeed is in km/h and was measured after
    // the previous step.
    float vFwd = glm::dot(v, fwd);

    // Gearbox: reverse is the brake pedal's throttle, the gas pedal its brake.
    canGoReverseNow = forwardSpeed < 5.0f;
    // Comes before the pedals are assigned, so a change of direction already decides which pedal
    // is the throttle in this step.
    if (automaticGear) ChooseDirection(gas, brake, forwardSpeed);
    float throttle = direction == 1 ? gas : brake;
    float braking = direction == 1 ? brake : gas;
    if (automaticGear && ChooseGear(throttle, forwardSpeed, DriveWheelRadius(), maxEngineRPM) &&
        engineRPM > maxEngineRPM * 0.6f)
        Backfire(0.2f);
    if (!externalGearbox) Gearbox::Step(dt);

    float torque = StepDrivetrain(dt, throttle, vFwd) * preset.torqueMultiplier;
    // A positive product means the engine pushes the way the car is moving. Torque against the
    // motion is not governed, so it can still slow a car that is too fast.
    if (torque * vFwd > 0.0f) torque *= Governor(speed, direction == -1);
    torque *= Nitro(boost, direction == 1 && throttle > 0.0f && !NGear);
    torque *= TractionControl(wheelSpinning_, preset);
    // Splits again only when the wheel count or the differential's settings differ from those last
    // used. The impossible initial layout in sharesFor_ makes the first comparison fail.
    if (driveShares_.size() != wheels_.size() || !(sharesFor_ == static_cast<const Differential&>(*this))) {
        Split(wheelIsFront_, driveShares_);
        sharesFor_ = *this;
    }

    bool counter = applyCounterSteering && speed > 10.0f && vFwd > 0.0f;
    // The angle between heading and travel: 5 m/s sideways at 10 m/s forwards is about 27 degrees.
    // It is only used above 10 km/h forwards, since near standstill it would jump about.
    float slipAngle = counter ? Degrees(std::atan2(glm::dot(v, right), vFwd)) : 0.0f;
    Steering::Step(dt, steer, speed, CounterSteer(slipAngle, speed, vFwd, preset),
                   preset.steerAngleMultiplier);

    SetupWheels();
    float rolling = RollingResistance(rigid_->mass, wheels_.size());
    float engineBrake = engaged() ? EngineBraking(throttle) : 0.0f;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider& w = *wheels_[i];
        float r = std::max(w.radius, 0.05f);
        float share = driveShares_[i];
        w.motorTorque = torque * share;
        w.brakeTorque = WheelTorque(braking, handbrake, w.isFront_, AntiLock(w.hit_.forwardSlip, preset));
        // Dividing torque by radius gives force at the tread: 300 N·m on a 0.3 m wheel is 1000 N.
        // Engine braking follows the drive share, so undriven wheels get none.
        float brakeForce = w.brakeTorque / r + rolling + engineBrake * share / r;
        w.steerAngle = w.isFront_ ? steerAngleNow : 0.0f;
        // Any brake torque cuts the motor force on that wheel. Bullet takes the brake as an
        // impulse, hence the dt: 1000 N over 0.02 s is 20 N·s.
        vehicle_->DriveWheel(i, w.brakeTorque > 0.0f ? 0.0f : w.motorTorque / r, brakeForce * dt,
                             w.steerAngle);
    }
    brakeLightsOn = braking > 0.1f || handbrake > 0.1f;
    reverseLightsOn = direction == -1;
    ApplyHelpers(dt);
    // Kept for the exhaust effects, which run in PostPhysicsStep.
    lastThrottle_ = throttle;
}

// wheelRpm is the speed the engine would turn at if locked to the wheels. The clutch steps first
// because the engine step uses the clutchInput it leaves behind.
float CarController::StepDrivetrain(float dt, float throttle, float forwardMs) {
    float wheelRpm = RpmAtSpeed(forwardMs, DriveWheelRadius(), OverallRatio(currentGear));
    bool firstGear = currentGear == 0;
    Clutch::Step(dt, !engaged(), firstGear, wheelRpm, minEngineRPM);
    return Drive(CarEngine::Step(dt, throttle, wheelRpm, clutchInput));
}

void CarController::ApplyHelpers(float dt) {
    const BehaviorPreset& preset = settings_->ActivePreset();
    // With fewer than two wheels down nothing is corrected, so a jumping car keeps its own motion.
    if (wheelsGrounded_ < 2) return;
    btRigidBody& chassis = vehicle_->chassis();
    const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
    glm::vec3 up = ToGlm(basis.getColumn(1)), fwd = ToGlm(basis.getColumn(2));
    glm::vec3 v = ToGlm(chassis.getLinearVelocity());
    glm::vec3 w = ToGlm(chassis.getAngularVelocity());
    float vUp = glm::dot(v, up);
    // The part along the car's up axis is set aside and added back, so steering help does not
    // disturb the suspension's movement.
    glm::vec3 flat = v - up * vUp, helped = HelpSteering(flat, fwd, dt, preset);
    if (helped != flat) chassis.setLinearVelocity(ToBt(helped + up * vUp));
    float yaw = glm::dot(w, up);
    bool espWorks = ESP && preset.esp && speed > 20.0f && frontLeft_ && rearLeft_;
    // Yaw rate from the steering geometry, plus a margin of 0.3 rad/s. At 72 km/h, 5 degrees of
    // steer and a 2.5 m wheelbase it is 20 * 0.087 / 2.5 + 0.3, about 1.0. The value -1 stands for
    // no ESP.
    float expected =
        espWorks ? std::abs(forwardSpeed / 3.6f * std::tan(Radians(steerAngleNow)) / wheelbase_) + 0.3f
                 : -1.0f;
    float newYaw = CorrectYaw(yaw, dt, wheelSliding_, speed, expected, preset);
    // Adds only the yaw difference about the up axis, leaving roll and pitch rates alone.
    chassis.setAngularVelocity(ToBt(w + up * (newYaw - yaw)));

    btVector3 centre = chassis.getCenterOfMassPosition(), btUp = ToBt(up);
    auto push = [&](const WheelCollider* wheel, float force) {
        // Bullet wants the point relative to the centre of mass. A wheel in the air has nothing to
        // push against and gets no force.
        if (wheel->isGrounded) chassis.applyForce(btUp * force, ToBt(wheel->worldPosition) - centre);
    };
    auto travel = [](const WheelCollider* wheel) { return wheel->compression * wheel->suspensionDistance; };
    auto bar = [&](WheelCollider* a, WheelCollider* b, float stiffness) {
        if (!a || !b) return;
        float force = BarForce(travel(a), travel(b), stiffness);
        if (force == 0.0f) return;
        // Equal and opposite forces: with both wheels grounded they turn the body without lifting
        // it.
        push(a, -force);
        push(b, force);
    };
    bar(frontLeft_, frontRight_, antiRollFrontHorizontal);
    bar(rearLeft_, rearRight_, antiRollRearHorizontal);
    // Needs all four corners. The pair acts at the middle of each axle, so it resists pitching and
    // adds no net lift.
    if (frontLeft_ && frontRight_ && rearLeft_ && rearRight_) {
        float force =
            PitchForce(travel(frontLeft_) + travel(frontRight_), travel(rearLeft_) + travel(rearRight_));
        if (force != 0.0f) {
            btVector3 front = ToBt((frontLeft_->worldPosition + frontRight_->worldPosition) * 0.5f) - centre;
            btVector3 rear = ToBt((rearLeft_->worldPosition + rearRight_->worldPosition) * 0.5f) - centre;
            chassis.applyForce(btUp * -force, front);
            chassis.applyForce(btUp * force, rear);
        }
    }
}

void CarController::PostPhysicsStep(float dt) {
    if (!vehicle_ || !isActiveAndEnabled()) return;
    bool particles = !settings_->dontUseAnyParticleEffects;
    auto summary = vehicle_->ReadWheels(wheels_, dt, particles, particles && settings_->useSkidmarks);
    wheelsGrounded_ = summary.grounded, wheelSliding_ = summary.sliding, wheelSpinning_ = summary.spinning;
    // Speed from the distance travelled: the raycast vehicle pushes the body up after the solver,
    // so its velocity keeps one step of gravity even at rest.
    btRigidBody& chassis = vehicle_->chassis();
    glm::vec3 centre = ToGlm(chassis.getCenterOfMassPosition());
    // The first step after a rebuild has no earlier centre and reads zero. Moving 0.4 m in 0.02 s
    // is 20 m/s, or 72 km/h.
    glm::vec3 v = hasLastCentre_ ? (centre - lastCentre_) / std::max(dt, 1e-4f) : glm::vec3(0.0f);
    lastCentre_ = centre;
    hasLastCentre_ = true;
    speed = glm::length(v) * 3.6f;
    forwardSpeed = glm::dot(v, ToGlm(chassis.getWorldTransform().getBasis().getColumn(2))) * 3.6f;

    if (FuelTank::Step(dt, engineRunning, fuelInput)) KillEngine();
    // The amounts add up to maximumDamage over one second. The 0.1 floor keeps a repair
    // progressing when maximumDamage is zero.
    if (repairNow && damage.Repair(std::max(maximumDamage, 0.1f) * dt)) repairNow = false;
    ExhaustEffects::Step(dt, particles, *this, lastThrottle_);

    // Cleared first, so a car whose rear-right wheel is missing or off the ground does not count
    // as drifting.
    driftingNow = false;
    WheelHit hit;
    if (rearRight_ && rearRight_->GetGroundHit(hit)) driftingNow = std::abs(hit.sidewaysSlip) > 0.25f;
    for (auto& hook : settings_->carFixedStepHooks)
        if (hook) engine().Guarded(this, "car step hook", [&] { hook(*this); });
}

void CarController::Update() {
    // settings_ is filled in by Awake; until then there are no hooks to run.
    if (!settings_) return;
    for (auto& hook : settings_->carUpdateHooks)
        if (hook) engine().Guarded(this, "car update hook", [&] { hook(*this); });
}

void CarController::OnCollisionEnter(const Collision& collision) {
    float mass = std::max(rigid_ ? rigid_->mass : 1.0f, 1.0f);
    // Recorded before the damage checks, so sounds also work for gentle hits and with damage off.
    lastCollisionImpulse = collision.impulse;
    ++collisionCount;
    if (!useDamage || collision.contacts.empty()) return;
    // Impulse over mass is the change of speed: 6000 N·s on 1500 kg is 4 m/s, above the default
    // threshold of 2.
    float strength = collision.impulse / mass;
    if (strength < minimumCollisionSpeed) return;
    glm::vec3 point(0.0f), normal(0.0f);
    for (const auto& c : collision.contacts) point += c.point, normal += c.normal;
    point /= static_cast<float>(collision.contacts.size());
    // Summing and normalising the contact normals gives one average direction, turned into the
    // car's space because dents are stored there.
    glm::vec3 localNormal = glm::inverse(transform()->rotation()) * glm::normalize(normal);
    if (localNormal.y > 0.7f) return;  // the ground pushing up: no dent
    glm::vec3 local = transform()->InverseTransformPoint(point);
    damage.Hit(local, localNormal, strength, damageRandomization, damageRadius, maximumDamage,
               bodyHalfExtents_, engine().random());
}

// Hides the engine part's own StartEngine, so Awake, the AI driver and the start/stop press all
// get the fuel check.
void CarController::StartEngine() {
    if (hasFuel()) CarEngine::StartEngine();
}

void CarController::KillEngine() {
    CarEngine::KillEngine();
}

void CarController::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

// Backfires only if the shift was accepted and the revs are above 60% of maximum, such as 4200 of
// 7000.
void CarController::ShiftTo(int gear) {
    if (Gearbox::ShiftTo(gear) && engineRPM > maxEngineRPM * 0.6f) Backfire(0.2f);
}

void CarController::GearShiftUp() {
    if (ShiftUp() && engineRPM > maxEngineRPM * 0.6f) Backfire(0.2f);
}

void CarController::GearShiftDown() {
    ShiftDown();
}

void CarController::GearShiftToN() {
    ToggleNeutral();
}

void CarController::Reflect(TypeBuilder<CarController>& t) {
    using C = CarController;
    t.Field("gasInput", &C::gasInput).Field("brakeInput", &C::brakeInput).Field("steerInput", &C::steerInput);
    t.Field("handbrakeInput", &C::handbrakeInput).Field("boostInput", &C::boostInput);
    Clutch::ReflectFields(t);
    t.Field("canControl", &C::canControl).Field("externalController", &C::externalController);
    t.Field("externalGearbox", &C::externalGearbox).Field("runEngineAtAwake", &C::runEngineAtAwake);
    CarEngine::ReflectFields(t);
    Gearbox::ReflectFields(t);
    Differential::ReflectFields(t);
    Brakes::ReflectFields(t);
    Steering::ReflectFields(t);
    DrivingAids::ReflectFields(t);
    AntiRollBars::ReflectFields(t);
    FuelTank::ReflectFields(t);
    CarLights::ReflectFields(t);
    t.Field("useDamage", &C::useDamage).Field("damageRandomization", &C::damageRandomization);
    t.Field("damageRadius", &C::damageRadius).Field("maximumDamage", &C::maximumDamage);
    t.Field("minimumCollisionSpeed", &C::minimumCollisionSpeed).Field("repairNow", &C::repairNow);
    t.Field("lastCollisionImpulse", &C::lastCollisionImpulse).Field("collisionCount", &C::collisionCount);
    ExhaustEffects::ReflectFields(t);
    t.Field("speed", &C::speed).Field("forwardSpeed", &C::forwardSpeed).Field("driftingNow", &C::driftingNow);
    t.Field("automaticGear", &C::automaticGear);
    // These bind the car's own versions, so operations called by name also get the fuel check and
    // the backfire.
    t.Op("StartEngine", &C::StartEngine).Op("KillEngine", &C::KillEngine);
    t.Op("KillOrStartEngine", &C::KillOrStartEngine).Op("GearShiftUp", &C::GearShiftUp);
    t.Op("GearShiftDown", &C::GearShiftDown).Op("GearShiftToN", &C::GearShiftToN);
    t.Op("ShiftTo", &C::ShiftTo).Op("Repair", &C::Repair);
    t.Op("SetFrontSuspensionDistance", &C::SetFrontSuspensionDistance);
    t.Op("SetRearSuspensionDistance", &C::SetRearSuspensionDistance);
    t.Op("SetFrontCamber", &C::SetFrontCamber).Op("SetRearCamber", &C::SetRearCamber);
}

// Reaches the vehicle in the next step, when SetupWheels passes every wheel again. Rear wheels are
// assigned their own value and stay as they are.
void CarController::SetFrontSuspensionDistance(float d) {
    for (WheelCollider* w : wheels_)
        w->suspensionDistance = w->isFront_ ? std::clamp(d, 0.01f, 3.0f) : w->suspensionDistance;
}
void CarController::SetRearSuspensionDistance(float d) {
    for (WheelCollider* w : wheels_)
        w->suspensionDistance = w->isFront_ ? w->suspensionDistance : std::clamp(d, 0.01f, 3.0f);
}
// A request of 60 degrees is stored as 45, which SetupWheels turns into a grip factor of about
// 0.79.
void CarController::SetFrontCamber(float degrees) {
    for (WheelCollider* w : wheels_) w->camber = w->isFront_ ? std::clamp(degrees, -45.0f, 45.0f) : w->camber;
}
void CarController::SetRearCamber(float degrees) {
    for (WheelCollider* w : wheels_) w->camber = w->isFront_ ? w->camber : std::clamp(degrees, -45.0f, 45.0f);
}

}  // namespace engine
