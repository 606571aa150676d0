/*
 * Drives a traffic spawner in a headless-style engine and checks which cars it keeps around a
 * player car. The fixture builds ground, two car templates, the player at the origin and a
 * straight two-lane road. Tests change the spawner's public settings, let frames pass with Run,
 * then compare its own car list with the world. The last test bypasses automatic spawning and puts
 * one van and one standing car in a lane, to watch the driver brake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficDriver.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "tests/engine/vehicle/VehicleTestCar.h"

namespace engine {
namespace {

class TrafficTest : public ::testing::Test {
protected:
    Engine engine;
    TrafficSpawner* spawner = nullptr;
    CarController* player = nullptr;

    void SetUp() override {
        engine.log().SetEchoToStderr(false);
        testcar::MakeGround(engine);
        engine.RegisterTemplate(testcar::MakeCarTemplate("Sedan"));
        engine.RegisterTemplate(testcar::MakeCarTemplate("Van"));
        player = PlayerVehicleManager::Of(engine).SpawnVehicle(testcar::MakeCarTemplate(), {0, 0.3f, 0},
                                                               glm::quat(1, 0, 0, 0), true, true, true);
        GameObject* o = engine.CreateGameObject("Traffic");
        spawner = o->AddComponent<TrafficSpawner>();
        spawner->trafficCarTemplates = {"Sedan", "Van"};
        // A long straight road with a lane each way, 10 m between points.
        std::vector<glm::vec3> north, south;
        // Point k of the north lane lies at z = (k - 100) * 10, so 201 points run from z = -1000
        // to 1000. The south lane lists the same z values backwards, because the order of the
        // points is the direction of travel.
        for (int i = -100; i <= 100; ++i) north.push_back({4.0f, 0.0f, i * 10.0f});
        for (int i = 100; i >= -100; --i) south.push_back({-4.0f, 0.0f, i * 10.0f});
        spawner->lanePoints = {north, south};
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    // Measures over the ground and ignores height, so the suspension's bounce does not count.
    float Distance(GameObject* o) const {
        glm::vec3 d = o->transform()->position() - player->transform()->position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

TEST_F(TrafficTest, KeepsTheNumberOfCarsDrivingInRangeOfThePlayer) {
    struct Case {
        int cars;
        float distance;
    };
    // The cases run on one spawner without a reset: traffic grows from 5 to 12 cars, shrinks to 3
    // in a smaller circle, and is then cleared.
    const Case cases[] = {{5, 100.0f}, {12, 200.0f}, {3, 100.0f}, {0, 100.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cars);
        spawner->numberOfCars = c.cars;
        spawner->maximumSpawnDistance = c.distance;
        Run(3.0f);
        auto cars = spawner->cars();
        EXPECT_EQ(static_cast<int>(cars.size()), c.cars);
        // Counting by tag as well finds a car that left the spawner's list but still exists in the
        // world.
        EXPECT_EQ(static_cast<int>(engine.FindGameObjectsWithTag("TrafficCar").size()), c.cars);
        for (GameObject* car : cars) {
            // The metre of slack is there because the cars keep driving while the range is
            // enforced.
            EXPECT_LE(Distance(car), c.distance + 1.0f);
            EXPECT_TRUE(car->GetComponent<TrafficDriver>()->isActiveAndEnabled());
        }
    }
    // The case before left no cars, so these four start fresh and have six seconds to pick up
    // speed.
    spawner->numberOfCars = 4;
    Run(6.0f);
    for (GameObject* car : spawner->cars()) EXPECT_GT(car->GetComponent<CarController>()->speed, 10.0f);
}

TEST_F(TrafficTest, NewCarsAppearBetweenTheMinimumAndMaximumDistanceAndApart) {
    spawner->numberOfCars = 8;
    // Refresh fills the road without a tick, so the cars are measured where they were placed and
    // the limits need no slack.
    spawner->Refresh();
    auto cars = spawner->cars();
    ASSERT_EQ(cars.size(), 8u);
    for (size_t i = 0; i < cars.size(); ++i) {
        EXPECT_GE(Distance(cars[i]), spawner->minimumSpawnDistance);
        EXPECT_LE(Distance(cars[i]), spawner->maximumSpawnDistance);
        // Stopping at j < i compares each pair once, which is 28 pairs for 8 cars.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(glm::length(cars[i]->transform()->position() - cars[j]->transform()->position()),
                      spawner->spacing);
    }
}

TEST_F(TrafficTest, CarsLeftBehindAreReplacedNearThePlayer) {
    spawner->numberOfCars = 6;
    Run(2.0f);
    auto before = spawner->cars();
    ASSERT_EQ(before.size(), 6u);
    // The road runs on to z = 1000, so there is still lane on both sides of the player here.
    player->transform()->SetPosition({0.0f, 0.3f, 600.0f});  // far up the road
    Run(3.0f);
    auto after = spawner->cars();
    EXPECT_EQ(after.size(), 6u);
    for (GameObject* car : after) {
        EXPECT_LE(Distance(car), spawner->maximumSpawnDistance + 1.0f);
        EXPECT_EQ(std::count(before.begin(), before.end(), car), 0);
    }
}

TEST_F(TrafficTest, DisabledSpawnerHasNoTrafficAndASwitchedOffCarIsReplaced) {
    spawner->numberOfCars = 5;
    Run(2.0f);
    ASSERT_EQ(spawner->cars().size(), 5u);
    // (By Ref: a new car may be built where the old one was.)
    Ref<GameObject> crashed(spawner->cars().front());
    crashed->SetActive(false);  // what the game does to a traffic car it hit
    Run(1.0f);
    EXPECT_EQ(crashed.get(), nullptr) << "the switched-off car is gone";
    EXPECT_EQ(spawner->cars().size(), 5u);
    spawner->SetEnabled(false);
    Run(1.0f);
    // Searched by tag, since an empty list alone would not prove that the cars left the world.
    EXPECT_TRUE(engine.FindGameObjectsWithTag("TrafficCar").empty());
    spawner->SetEnabled(true);
    Run(1.0f);
    EXPECT_EQ(spawner->cars().size(), 5u);
}

TEST_F(TrafficTest, MissingTemplateOrLanesSpawnNothing) {
    spawner->numberOfCars = 3;
    spawner->trafficCarTemplates = {"NoSuchCar"};
    Run(1.0f);
    EXPECT_TRUE(spawner->cars().empty());
    // Now the template exists but the lanes are gone, so each of the two is missing in its own
    // run.
    spawner->trafficCarTemplates = {"Sedan"};
    spawner->lanePoints.clear();
    Run(1.0f);
    EXPECT_TRUE(spawner->cars().empty());
}

// A van as heavy as the City's (2.1 t, its body box low over the road) on the test car's springs.
Template HeavyVan() {
    return Template{"HeavyVan", [](GameObject& root) {
                        testcar::MakeCarTemplate().build(root);
                        root.SetTag("Untagged");
                        root.GetComponent<Rigidbody>()->mass = 2100.0f;
                        auto* box = root.GetComponentInChildren<BoxCollider>();
                        box->size = {1.8f, 1.2f, 4.4f};
                        // With a height of 1.2 and its centre at 0.7, the box spans 0.1 to 1.3
                        // above the root.
                        box->center = {0.0f, 0.7f, 0.0f};
                    }};
}

TEST_F(TrafficTest, AHeavyCarBrakingHardForACarStandingInItsLaneStaysInIt) {
    // Keeps the spawner from adding cars of its own, so the lane holds just the two placed below,
    // 180 m apart.
    spawner->numberOfCars = 0;
    engine.RegisterTemplate(HeavyVan());
    GameObject* standing = engine.Instantiate(*engine.FindTemplate("Sedan"), {4.0f, 0.3f, 60.0f},
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GameObject* van = engine.Instantiate(*engine.FindTemplate("HeavyVan"), {4.0f, 0.3f, -120.0f},
                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    spawner->FitForTraffic(*van);
    auto* driver = van->AddComponent<TrafficDriver>();
    driver->lane = spawner->lanePoints[0];
    driver->nextPoint = 89;  // the point at z = -110
    driver->SetSpawner(spawner);
    float fastest = 0.0f, widest = 0.0f, closest = 1e9f;
    for (int i = 0; i < 30 * 60; ++i) {
        engine.Tick(1.0f / 60.0f);
        const glm::vec3 at = van->transform()->position();
        fastest = std::max(fastest, van->GetComponent<CarController>()->speed);
        widest = std::max(widest, std::abs(at.x - 4.0f));
        closest = std::min(closest, glm::length(standing->transform()->position() - at));
    }
    EXPECT_GT(fastest, 40.0f) << "it got going";
    // Measured between the two origins, not the bumpers: the van's box alone reaches 2.2 m ahead
    // of its origin.
    EXPECT_GT(closest, 6.0f) << "and stopped behind the standing car";
    // Read after the full 30 seconds, so the van must still be standing then, not merely have
    // slowed down once.
    EXPECT_LT(van->GetComponent<CarController>()->speed, 1.0f);
    EXPECT_LT(widest, 0.5f) << "in its lane all the way";
}

}  // namespace
}  // namespace engine
