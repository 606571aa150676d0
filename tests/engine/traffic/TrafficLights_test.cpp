#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficDriver.h"
#include "engine/traffic/TrafficLights.h"
#include "engine/traffic/TrafficSpawner.h"
#include "tests/engine/vehicle/VehicleTestCar.h"

namespace engine {
namespace {

using S = TrafficSignal;

TEST(TrafficLightsCycle, AxesTakeTurnsWithAmberAndAllRedBetween) {
    Engine engine;
    auto* lights = engine.CreateGameObject("Lights")->AddComponent<TrafficLights>();  // 12 / 3 / 2 s
    struct Case {
        float offset, time;
        S along, across;
    };
    const Case cases[] = {
        {0.0f, 0.0f, S::Green, S::Red},  {0.0f, 11.9f, S::Green, S::Red},  {0.0f, 12.1f, S::Amber, S::Red},
        {0.0f, 14.9f, S::Amber, S::Red}, {0.0f, 15.1f, S::Red, S::Red},    {0.0f, 16.9f, S::Red, S::Red},
        {0.0f, 17.1f, S::Red, S::Green}, {0.0f, 29.1f, S::Red, S::Amber},  {0.0f, 32.1f, S::Red, S::Red},
        {0.0f, 34.1f, S::Green, S::Red}, {0.0f, 68.5f, S::Green, S::Red},  {5.0f, 7.5f, S::Amber, S::Red},
        {17.0f, 0.0f, S::Red, S::Green}, {20.0f, -3.0f, S::Red, S::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " at " << c.time);
        lights->offset = c.offset;
        EXPECT_EQ(lights->SignalAt(0, c.time), c.along);
        EXPECT_EQ(lights->SignalAt(1, c.time), c.across);
    }
    EXPECT_FLOAT_EQ(lights->CycleLength(), 34.0f);
    // Whatever the timing, the two axes never both have right of way.
    const float timings[][3] = {{12, 3, 2}, {5, 0, 0}, {8, 2, 0}, {0, 0, 0}};
    for (const auto& t : timings) {
        lights->greenTime = t[0], lights->amberTime = t[1], lights->allRedTime = t[2];
        for (float s = 0.0f; s < 80.0f; s += 0.05f)
            ASSERT_TRUE(lights->SignalAt(0, s) == S::Red || lights->SignalAt(1, s) == S::Red) << s;
    }
}

TEST(TrafficLightsCycle, OnlyTheLampOfTheShownColourIsLit) {
    Engine engine;
    GameObject* o = engine.CreateGameObject("Lights");
    auto* lights = o->AddComponent<TrafficLights>();
    MeshRenderer* lamps[2][3];
    const S colours[3] = {S::Green, S::Amber, S::Red};
    for (int axis = 0; axis < 2; ++axis)
        for (int k = 0; k < 3; ++k) {
            lamps[axis][k] = o->CreateChild("Lamp")->AddComponent<MeshRenderer>();
            lights->AddLamp(axis, colours[k], lamps[axis][k]);
        }
    // Along the lights: green for 12 s, amber for 3, then red; across: red, then green at 17 s.
    const struct {
        float until;
        int along, across;  // index of the lit lamp
    } steps[] = {{5.0f, 0, 2}, {13.0f, 1, 2}, {16.0f, 2, 2}, {18.0f, 2, 0}, {30.0f, 2, 1}};
    for (const auto& step : steps) {
        while (engine.time().time() < step.until) engine.Tick(1.0f / 20.0f);
        SCOPED_TRACE(step.until);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(lamps[0][k]->material()->color(),
                      TrafficLights::LampColour(colours[k], k == step.along));
            EXPECT_EQ(lamps[1][k]->material()->color(),
                      TrafficLights::LampColour(colours[k], k == step.across));
        }
    }
    EXPECT_NE(TrafficLights::LampColour(S::Red, true), TrafficLights::LampColour(S::Red, false));
}

// One junction of two roads (a northbound lane along x = -2, an eastbound one along z = 2) with
// lights at its centre, the traffic's centre there and cars placed by hand.
class OneJunction : public ::testing::Test {
protected:
    Engine engine;
    TrafficSpawner* spawner = nullptr;
    TrafficLights* lights = nullptr;
    std::vector<glm::vec3> north, east;
    static constexpr glm::vec3 kCentre{-2.0f, 0.0f, 2.0f};

    void SetUp() override {
        engine.log().SetEchoToStderr(false);
        testcar::MakeGround(engine);
        engine.RegisterTemplate(testcar::MakeCarTemplate("Sedan"));
        for (int i = -30; i <= 30; ++i) north.push_back({-2.0f, 0.0f, i * 10.0f});
        for (int i = -30; i <= 30; ++i) east.push_back({i * 10.0f, 0.0f, 2.0f});
        GameObject* o = engine.CreateGameObject("Traffic");
        spawner = o->AddComponent<TrafficSpawner>();
        spawner->numberOfCars = 0;
        spawner->lanePoints = {north, east};
        spawner->target = engine.CreateGameObject("Centre");
        lights = engine.CreateGameObject("Lights")->AddComponent<TrafficLights>();
        spawner->trafficLights = {lights};
    }
    GameObject* Car(glm::vec3 at, float yawDegrees) {
        return engine.Instantiate(*engine.FindTemplate("Sedan"), at + glm::vec3(0.0f, 0.3f, 0.0f),
                                  glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    // A northbound traffic car `metres` south of the junction.
    TrafficDriver* Northbound(float metres) {
        GameObject* car = Car(kCentre - glm::vec3(0.0f, 0.0f, metres), 0.0f);
        auto* driver = car->AddComponent<TrafficDriver>();
        driver->lane = north;
        driver->nextPoint = static_cast<int>(std::ceil((kCentre.z - metres) / 10.0f)) + 30;
        driver->SetSpawner(spawner);
        return driver;
    }
    float Along(TrafficDriver* driver) const { return driver->transform()->position().z - kCentre.z; }
    // Steps `seconds`, keeping the nearest the front bumper came to the junction's centre.
    void Run(float seconds, TrafficDriver* watched = nullptr, float* closestFront = nullptr) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) {
            engine.Tick(1.0f / 60.0f);
            if (watched && closestFront) *closestFront = std::max(*closestFront, Along(watched) + 2.4f);
        }
    }
};

TEST_F(OneJunction, TrafficStopsAtTheLineOnRedAndGoesOnGreen) {
    lights->offset = 17.0f;  // northbound red for 17 s from the start, then green
    TrafficDriver* driver = Northbound(110.0f);
    float front = -1e9f;
    Run(16.0f, driver, &front);
    ASSERT_EQ(spawner->Junctions().size(), 1u);
    EXPECT_TRUE(driver->waitingAtJunction);
    EXPECT_LT(driver->GetComponent<CarController>()->speed, 1.0f);
    // Stopped at the line: before the crossing road's edge (7 m from its centre), not far back.
    EXPECT_LT(front, -7.0f);
    EXPECT_GT(front, -16.0f);
    Run(12.0f);
    EXPECT_GT(Along(driver), 30.0f) << "gone on at green";
}

TEST_F(OneJunction, AmberStopsACarThatCanStopInTimeAndLetsOneThroughThatCannot) {
    struct Case {
        float metres;  // from the junction's centre when amber comes
        bool stops;
    };
    for (const Case c : {Case{75.0f, true}, Case{21.0f, false}}) {
        SCOPED_TRACE(c.metres);
        TrafficDriver* driver = Northbound(c.metres + 160.0f);
        // Green until the car is there, then amber.
        while (Along(driver) < -c.metres) {
            lights->offset = -engine.time().time();
            Run(1.0f / 60.0f);
        }
        EXPECT_GT(driver->GetComponent<CarController>()->speed, 35.0f);
        lights->offset = lights->greenTime - engine.time().time();
        float front = -1e9f;
        Run(7.0f, driver, &front);
        if (c.stops) {
            EXPECT_LT(front, -7.0f);
            EXPECT_TRUE(driver->waitingAtJunction);
        } else {
            EXPECT_GT(Along(driver), 20.0f) << "through before the crossing road's green";
        }
        engine.Destroy(driver->gameObject());
        Run(0.1f);
    }
}

TEST_F(OneJunction, ACarNeverDrivesIntoABlockedJunction) {
    enum class Block { HeldByCrossingCar, CarStandingInIt, NoRoomBeyond };
    for (Block block : {Block::HeldByCrossingCar, Block::CarStandingInIt, Block::NoRoomBeyond}) {
        SCOPED_TRACE(static_cast<int>(block));
        lights->offset = 0.0f;  // northbound green for the first 12 s
        lights->greenTime = 30.0f;
        GameObject* obstacle = nullptr;
        TrafficDriver* crossing = nullptr;
        switch (block) {
            case Block::HeldByCrossingCar: {
                // An eastbound car that took the junction (on a green of its own) and has not left
                // it (it stands aside here, out of the northbound path: only its hold is in the way).
                obstacle = Car(kCentre - glm::vec3(30.0f, 0.0f, 0.0f), 90.0f);
                crossing = obstacle->AddComponent<TrafficDriver>();
                crossing->SetSpawner(spawner);
                spawner->Refresh();
                ASSERT_TRUE(spawner->RequestJunction(0, crossing, {1.0f, 0.0f, 0.0f}));
                break;
            }
            case Block::CarStandingInIt:
                obstacle = Car(kCentre + glm::vec3(0.0f, 0.0f, 1.0f), 90.0f);
                break;
            case Block::NoRoomBeyond:
                obstacle = Car(kCentre + glm::vec3(0.0f, 0.0f, 13.0f), 0.0f);
                break;
        }
        TrafficDriver* driver = Northbound(60.0f);
        float front = -1e9f;
        Run(15.0f, driver, &front);
        EXPECT_TRUE(driver->waitingAtJunction);
        EXPECT_LT(front, -7.0f) << "the front bumper stays out of the crossing road";
        engine.Destroy(driver->gameObject());
        engine.Destroy(obstacle);
        if (crossing) spawner->LeaveJunction(0, crossing);
        Run(0.1f);
    }
}

TEST_F(OneJunction, ACarLetInOnGreenButHeldUpBeforeTheLineStopsForTheRed) {
    lights->offset = 0.0f;  // northbound green for 12 s, amber for 3, then red
    // A northbound car let into the junction while it came on at speed, then held up short of it
    // by a car that pulls out in front (as the player might); that car goes once the light is red.
    TrafficDriver* driver = Northbound(110.0f);
    while (Along(driver) < -45.0f) Run(1.0f / 60.0f);
    ASSERT_LT(engine.time().time(), 10.0f);
    GameObject* standing = Car(kCentre + glm::vec3(0.0f, 0.0f, Along(driver) + 30.0f), 0.0f);
    Run(16.0f - engine.time().time());
    ASSERT_LT(Along(driver), -20.0f) << "held up behind the car in front";
    engine.Destroy(standing);
    float front = -1e9f;
    Run(6.0f, driver, &front);
    EXPECT_TRUE(driver->waitingAtJunction);
    EXPECT_LT(front, -7.0f) << "stopped at the line on red";
}

}  // namespace
}  // namespace engine
