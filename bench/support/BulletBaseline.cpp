/*
 * Sets up a Bullet world with a flat two-triangle ground and a grid of four-wheeled raycast cars,
 * then advances it one step at a time. The constructor fills Impl, which owns the world and all it
 * points to. Step sets each car's engine, brake and steering first, because the world runs the
 * vehicles as actions inside its own step. AverageSpeed reads the speeds that step left behind.
 */
#include "bench/support/BulletBaseline.h"

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace bench {

namespace {
// Bullet's default vehicle ray caster, except that the car's own body is not tested: the wheel rays
// start inside it.
class SkipOwnBody : public btVehicleRaycaster {
public:
    SkipOwnBody(btDynamicsWorld& world, const btCollisionObject& body) : world_(&world), body_(&body) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            Closest(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
                : ClosestRayResultCallback(from, to), skip(skip) {}
            // The body is refused before its shape is tested. Dropping it after the ray test would
            // be too late: the callback keeps only the closest hit, so the car's own box would
            // already hide the ground.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return proxy->m_clientObject != skip && ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject* skip;
        } ray(from, to, body_);
        world_->rayTest(from, to, ray);
        const btRigidBody* hit = ray.hasHit() ? btRigidBody::upcast(ray.m_collisionObject) : nullptr;
        // Null tells the vehicle that this wheel has no ground under it. Objects that are not
        // rigid bodies end here too, since upcast gives null for them.
        if (!hit || !hit->hasContactResponse()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld;
        result.m_hitNormalInWorld.normalize();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btRigidBody*>(hit);
    }

private:
    btDynamicsWorld* world_;
    const btCollisionObject* body_;
};
}  // namespace

// Members are destroyed in reverse order, so whatever keeps a pointer stands after its target: the
// world after its dispatcher, broadphase and solver, the vehicles after their bodies and ray
// casters.
struct BulletBaseline::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btTriangleMesh groundMesh;
    std::unique_ptr<btBvhTriangleMeshShape> groundShape;
    std::unique_ptr<btRigidBody> ground;  // the default vehicle ray caster only stands on rigid bodies
    btBoxShape chassisBox{btVector3(0.9f, 0.4f, 2.1f)};
    btCompoundShape chassisShape;
    btDefaultVehicleRaycaster defaultRaycaster{&world};
    std::vector<std::unique_ptr<btVehicleRaycaster>> raycasters;
    btRaycastVehicle::btVehicleTuning tuning;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    // The bodies and vehicles die before the world, which would still list them, so they are taken
    // out of it first.
    ~Impl() {
        for (auto& v : vehicles) world.removeAction(v.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeRigidBody(ground.get());
    }
};

BulletBaseline::BulletBaseline(int cars, bool ownBodyRays) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.world.setGravity(btVector3(0, -9.81f, 0));
    // The ground: two triangles 2 km across, as a MeshCollider grid of one cell makes them.
    const btVector3 a(-1000, 0, -1000), b(1000, 0, -1000), c(-1000, 0, 1000), d(1000, 0, 1000);
    // Both triangles are wound to face up: (c - a) x (b - a) points along +Y.
    s.groundMesh.addTriangle(a, c, b);
    s.groundMesh.addTriangle(b, c, d);
    s.groundShape = std::make_unique<btBvhTriangleMeshShape>(&s.groundMesh, true);
    // Zero mass makes the body static.
    s.ground = std::make_unique<btRigidBody>(0.0f, nullptr, s.groundShape.get());
    s.world.addRigidBody(s.ground.get());
    // The box sits 0.25 above the body's origin, which is its centre of mass, so it reaches from
    // -0.15 to 0.65 and the car is harder to tip.
    s.chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.25f, 0)),
                                 &s.chassisBox);
    const float mass = 1350.0f;
    // Bullet multiplies the suspension force by the chassis mass, so the spring and damper rates
    // are divided by it here: 35000 / 1350 is about 25.9.
    s.tuning.m_suspensionStiffness = 35000.0f / mass;
    s.tuning.m_suspensionCompression = 3500.0f / mass;
    s.tuning.m_suspensionDamping = 3500.0f * 1.3f / mass;
    s.tuning.m_frictionSlip = 1.2f;
    s.tuning.m_maxSuspensionTravelCm = 20.0f;
    for (int i = 0; i < cars; ++i) {
        // Eight cars to a row, 30 m apart: car 9 stands at x = -75, z = -15. The wheel rays start
        // at 0.6 + 0.05 = 0.65 and reach 0.2 + 0.35 = 0.55 down, so each car first drops 0.1 m.
        btVector3 at((i % 8) * 30.0f - 105.0f, 0.3f + 0.3f, (i / 8) * 30.0f - 45.0f);
        btVector3 inertia;
        s.chassisShape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &s.chassisShape, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
        auto body = std::make_unique<btRigidBody>(info);
        body->setActivationState(DISABLE_DEACTIVATION);
        s.world.addRigidBody(body.get());
        btVehicleRaycaster* raycaster = &s.defaultRaycaster;
        if (!ownBodyRays) {
            // One ray caster per car, as each skips a single body. The vehicle keeps the raw
            // pointer, which stays valid while the vector grows because the objects are on the
            // heap.
            s.raycasters.push_back(std::make_unique<SkipOwnBody>(s.world, *body));
            raycaster = s.raycasters.back().get();
        }
        auto vehicle = std::make_unique<btRaycastVehicle>(s.tuning, body.get(), raycaster);
        // Right is X, up is Y and forward is Z, so the first two wheels are the front ones.
        vehicle->setCoordinateSystem(0, 1, 2);
        const btVector3 wheels[] = {
            {0.8f, 0.05f, 1.35f}, {-0.8f, 0.05f, 1.35f}, {0.8f, 0.05f, -1.3f}, {-0.8f, 0.05f, -1.3f}};
        for (int w = 0; w < 4; ++w) {
            btWheelInfo& wheel = vehicle->addWheel(wheels[w], btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f,
                                                   0.35f, s.tuning, w < 2);
            wheel.m_rollInfluence = 0.1f;
            // The cap for one wheel is four times the whole car's weight, about 52974 N.
            wheel.m_maxSuspensionForce = mass * 9.81f * 4.0f;
        }
        s.world.addAction(vehicle.get());
        s.bodies.push_back(std::move(body));
        s.vehicles.push_back(std::move(vehicle));
    }
}

BulletBaseline::~BulletBaseline() = default;

void BulletBaseline::Step(float dt) {
    for (auto& v : impl_->vehicles) {
        // Full throttle up to 60 km/h and a steady turn, as the engine-layer cars drive.
        float force = v->getCurrentSpeedKmHour() < 60.0f ? 2000.0f / 0.35f / 2.0f : 0.0f;
        for (int w = 0; w < 4; ++w) {
            v->applyEngineForce(w >= 2 ? force : 0.0f, w);
            // Bullet takes the brake as an impulse per step, hence the dt: 50 / 60 is about 0.83
            // at 60 steps a second. It acts only on wheels without engine force.
            v->setBrake(1.0f * dt * 50.0f, w);
            if (w < 2) v->setSteeringValue(-0.2f, w);
        }
    }
    // With no substeps allowed, Bullet makes a single step of exactly dt and carries no time over.
    impl_->world.stepSimulation(dt, 0);
}

float BulletBaseline::AverageSpeed() const {
    float sum = 0.0f;
    // The speed is negative in reverse, so magnitudes are summed.
    for (auto& v : impl_->vehicles) sum += std::abs(v->getCurrentSpeedKmHour());
    return impl_->vehicles.empty() ? 0.0f : sum / static_cast<float>(impl_->vehicles.size());
}

}  // namespace bench
