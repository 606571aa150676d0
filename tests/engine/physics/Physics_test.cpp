#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Writes down every physics message it gets, with the tag of the other collider.
class Recorder : public Component {
public:
    std::vector<std::string> log;
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.tag()); }
    void OnTriggerStay(Collider& other) override { log.push_back("stay " + other.tag()); }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.tag()); }
    void OnCollisionEnter(const Collision& c) override {
        log.push_back("collide " + c.collider->tag());
        collisions.push_back(c);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    Physics& physics = Physics::Of(engine);

    GameObject* Ground() {
        GameObject* g = engine.CreateGameObject("Ground");
        g->SetTag("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {200, 1, 200};
        return g;
    }
    // A car-like body: a root with a Rigidbody and a child box tagged "BodyCollider".
    GameObject* Body(glm::vec3 at, float mass = 1000.0f) {
        GameObject* root = engine.CreateGameObject("Car");
        root->transform()->SetPosition(at);
        root->SetTag("Player");
        auto* rb = root->AddComponent<Rigidbody>();
        rb->mass = mass;
        GameObject* body = root->CreateChild("Body");
        body->SetTag("BodyCollider");
        body->AddComponent<BoxCollider>()->size = {2, 1, 4};
        return root;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) physics.Simulate(0.02f);
    }
};

TEST_F(PhysicsTest, TriggerEnterStayExitReachChildColliderAndItsRigidbodyObject) {
    GameObject* zone = engine.CreateGameObject("Zone");
    zone->SetTag("Zone");
    zone->transform()->SetPosition({0, 0, 10});
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {4, 4, 4};
    box->isTrigger = true;
    auto* zoneLog = zone->AddComponent<Recorder>();

    GameObject* car = Body({0, 0, 0});
    car->GetComponent<Rigidbody>()->useGravity = false;
    auto* carLog = car->AddComponent<Recorder>();
    auto* bodyLog = car->Find("Body")->AddComponent<Recorder>();

    Steps(2);
    EXPECT_TRUE(zoneLog->log.empty());
    car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    Steps(100);  // 20 m: through the 4 m zone and out

    EXPECT_EQ(zoneLog->Count("enter BodyCollider"), 1);
    EXPECT_GT(zoneLog->Count("stay BodyCollider"), 20);
    EXPECT_EQ(zoneLog->Count("exit BodyCollider"), 1);
    // The car's root hears it too, as the game's zones expect of the car controller.
    EXPECT_EQ(carLog->Count("enter Zone"), 1);
    EXPECT_EQ(carLog->Count("exit Zone"), 1);
    EXPECT_EQ(bodyLog->Count("enter Zone"), 1);
    ASSERT_FALSE(zoneLog->log.empty());
    EXPECT_EQ(zoneLog->log.front(), "enter BodyCollider");
    EXPECT_EQ(zoneLog->log.back(), "exit BodyCollider");
}

TEST_F(PhysicsTest, CollisionEnterOnceForBothSidesWithImpulseAndNormal) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<Recorder>();
    GameObject* car = Body({0, 3, 0});
    auto* carLog = car->AddComponent<Recorder>();
    Steps(150);

    EXPECT_EQ(groundLog->Count("collide BodyCollider"), 1);
    ASSERT_EQ(carLog->Count("collide Ground"), 1);
    const Collision& hit = carLog->collisions.front();
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_GT(hit.impulse, 0.0f);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.9f);  // from the ground toward the car
    EXPECT_LT(hit.relativeVelocity.y, -3.0f);     // it was falling
    EXPECT_EQ(groundLog->collisions.front().rigidbody, car->GetComponent<Rigidbody>());
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.05f);  // resting on the ground
}

TEST_F(PhysicsTest, RaycastHitsClosestSolidColliderAndSkipsTriggers) {
    GameObject* ground = Ground();
    GameObject* zone = engine.CreateGameObject("Zone");
    zone->transform()->SetPosition({0, 2, 0});
    auto* trigger = zone->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    GameObject* car = Body({5, 0.5f, 0});

    struct Case {
        glm::vec3 origin, dir;
        float maxDist;
        GameObject* expected;
        float distance;
    };
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, 100, ground, 10.0f},            // through the trigger to the ground
        {{5, 10, 0}, {0, -2, 0}, 100, car->Find("Body"), 9.0f},  // top of the car body
        {{0, 10, 0}, {0, -1, 0}, 5, nullptr, 0},                 // too short
        {{0, 10, 0}, {0, 1, 0}, 100, nullptr, 0},                // away from everything
        {{0, 10, 0}, {0, 0, 0}, 100, nullptr, 0},                // no direction
    };
    for (const auto& c : cases) {
        auto hit = physics.Raycast(c.origin, c.dir, c.maxDist);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    }
    auto viaTrigger = physics.Raycast({0, 10, 0}, {0, -1, 0}, 100, true);
    ASSERT_TRUE(viaTrigger);
    EXPECT_EQ(viaTrigger->collider, trigger);
    EXPECT_EQ(physics.Raycast({5, 10, 0}, {0, -1, 0}, 100)->rigidbody, car->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, KinematicSwitchAndFrozenAxes) {
    Ground();
    struct Case {
        const char* what;
        bool kinematic;
        int constraints;
        glm::vec3 push;
        bool falls;
        bool movesX;
        bool turns;
    };
    const Case cases[] = {
        {"dynamic", false, kConstraintsNone, {5, 0, 0}, true, true, false},
        {"kinematic", true, kConstraintsNone, {5, 0, 0}, false, false, false},
        {"frozen Y", false, kFreezePositionY, {5, 0, 0}, false, true, false},
        {"frozen X", false, kFreezePositionX, {5, 0, 0}, true, false, false},
        {"free spin", false, kFreezePositionY, {0, 0, 0}, false, false, true},
        {"frozen spin", false, kFreezePositionY | kFreezeRotation, {0, 0, 0}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = Body({0, 5, 0}, 10.0f);
        auto* rb = o->GetComponent<Rigidbody>();
        rb->isKinematic = c.kinematic;
        rb->constraints = c.constraints;
        Steps(1);
        rb->SetVelocity(c.push);
        rb->SetAngularVelocity(c.turns || c.constraints & kFreezeRotation ? glm::vec3(0, 3, 0)
                                                                          : glm::vec3(0));
        Steps(25);
        glm::vec3 p = o->transform()->position();
        EXPECT_EQ(p.y < 4.0f, c.falls) << p.y;
        EXPECT_EQ(p.x > 1.0f, c.movesX) << p.x;
        float yaw = std::abs(glm::eulerAngles(o->transform()->rotation()).y);
        EXPECT_EQ(yaw > 0.1f, c.turns) << yaw;
        engine.Destroy(o);
        engine.Tick(1.0f / 60.0f);
    }
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndSwitchingBackLetsItFall) {
    Ground();
    GameObject* o = Body({0, 5, 0});
    auto* rb = o->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    Steps(10);
    EXPECT_FLOAT_EQ(o->transform()->position().y, 5.0f);
    o->transform()->SetPosition({3, 4, 0});
    auto hit = physics.Raycast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 4.5f, 1e-3f);  // the body moved with its transform
    rb->isKinematic = false;
    Steps(100);
    EXPECT_NEAR(o->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(o->transform()->position().x, 3.0f, 0.05f);
}

TEST_F(PhysicsTest, HandMovedDynamicBodyJumpsAndKeepsItsVelocity) {
    GameObject* o = Body({0, 0, 0});
    auto* rb = o->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 10});
    Steps(5);
    o->transform()->SetPosition({50, 0, 1});
    Steps(5);
    EXPECT_NEAR(o->transform()->position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(o->transform()->position().z, 2.0f, 1e-2f);
    EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForcesTorqueInertiaAndDrag) {
    GameObject* o = Body({0, 0, 0}, 2.0f);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->AddForce({0, 0, 4}, ForceMode::Impulse);  // 4 N·s on 2 kg
    EXPECT_NEAR(rb->velocity().z, 2.0f, 1e-4f);
    rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
    rb->AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_GT(rb->angularVelocity().y, 0.0f);
    rb->SetAngularVelocity({0, 0, 0});
    rb->mass = 200.0f;
    rb->ResetInertiaTensor();
    rb->AddForce({0, 0, 200}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 3.0f, 1e-3f);
    rb->drag = 1.0f;
    Steps(50);  // one second at drag 1: about 1/e of the speed is left
    EXPECT_NEAR(rb->velocity().z, 3.0f * std::exp(-1.0f), 0.05f);
}

TEST_F(PhysicsTest, MeshGroundAndCollidersAddedOrRemovedAtRunTime) {
    GameObject* ground = engine.CreateGameObject("Terrain");
    auto* mesh = ground->AddComponent<MeshCollider>();
    mesh->SetGrid(100, 100, 10, 10, [](float x, float) { return x * 0.1f; });
    mesh->MarkChanged();
    auto hit = physics.Raycast({10, 50, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit->collider, mesh);

    GameObject* car = Body({0, 20, 0});
    GameObject* extra = car->CreateChild("Roof");
    extra->transform()->SetLocalPosition({0, 1, 0});
    extra->AddComponent<BoxCollider>();
    auto top = physics.Raycast({0, 50, 0}, {0, -1, 0});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider->gameObject(), extra);
    EXPECT_EQ(top->rigidbody, car->GetComponent<Rigidbody>());
    extra->SetActive(false);
    top = physics.Raycast({0, 50, 0}, {0, -1, 0});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider->gameObject(), car->Find("Body"));
    car->SetActive(false);
    top = physics.Raycast({0, 50, 0}, {0, -1, 0});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider, mesh);
}

TEST_F(PhysicsTest, EngineFixedStepsDriveTheWorld) {
    GameObject* o = Body({0, 10, 0});
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);  // one second: 50 fixed steps
    EXPECT_EQ(physics.stepCount(), 50);
    EXPECT_NEAR(o->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.3f);
}

TEST_F(PhysicsTest, EachSceneHasItsOwnWorldAndSurvivorsMoveIntoTheNext) {
    engine.sceneManager().Register("A", [this](Scene&) { Ground(); });
    engine.sceneManager().Register("B", [this](Scene&) {
        GameObject* g = engine.CreateGameObject("LowGround");
        g->transform()->SetPosition({0, -10.5f, 0});
        g->AddComponent<BoxCollider>()->size = {50, 1, 50};
    });
    engine.sceneManager().LoadScene("A");
    engine.Tick(1.0f / 60.0f);
    GameObject* keeper = Body({0, 3, 0});
    engine.DontDestroyOnLoad(keeper);
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_NEAR(keeper->transform()->position().y, 0.5f, 0.05f);  // on A's ground
    engine.sceneManager().LoadScene("B");
    for (int i = 0; i < 180; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(engine.sceneManager().activeSceneName(), "B");
    EXPECT_NEAR(keeper->transform()->position().y, -9.5f, 0.05f);  // A's ground went with A
    auto hit = physics.Raycast({20, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "LowGround");
}

}  // namespace
}  // namespace engine
