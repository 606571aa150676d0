#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/Ref.h"
#include "engine/traffic/TrafficDriver.h"
#include "engine/traffic/TrafficSpawner.h"
#include "tests/content/drive/DriveGame.h"

namespace {

using drivetest::DriveGame;

// Ten minutes of the City with 25 traffic cars round a player parked between the blocks (the
// traffic has the roads to itself, junctions and all), stepped fast: every traffic car stays on its
// wheels (an upset one is gone within seconds) and traffic cars crash into each other less than
// once a minute. (A long test: CTest label "long".)
TEST(CityTraffic, TenMinutesWith25CarsNoneOnItsSideOrRoofAndHardlyACrash) {
    // VORNIK_TRAFFIC_SEED plays another run of the same ten minutes.
    const char* seed = std::getenv("VORNIK_TRAFFIC_SEED");
    DriveGame game(25, seed && std::atoi(seed) > 0 ? std::atoi(seed) : 11);
    game.data().SetInt("TrafficDis", 200);
    game.Enter();
    game.Run("teleport 200 0.6 -200 0");
    auto* spawner = game.engine.FindObjectOfType<engine::TrafficSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_FALSE(spawner->Junctions().empty());

    constexpr float kFrame = 1.0f / 20.0f;
    // VORNIK_TRAFFIC_MINUTES shortens (or lengthens) the run by hand.
    const char* minutes = std::getenv("VORNIK_TRAFFIC_MINUTES");
    const int kMinutes = minutes && std::atoi(minutes) > 0 ? std::atoi(minutes) : 10;
    std::map<const engine::GameObject*, float> upsetSince;
    float longestUpset = 0.0f;
    int tipped = 0;  // times a traffic car went over onto its side or roof
    size_t fewest = 100;
    for (int second = 0; second < kMinutes * 60; ++second) {
        if (second == kMinutes * 30) game.Run("teleport -200 0.6 200 90");
        for (int f = 0; f < 20; ++f) game.engine.Tick(kFrame);
        const auto cars = spawner->cars();
        // (The traffic follows the player: moved, it needs a while to come along.)
        if (second > 10 && std::abs(second - kMinutes * 30) > 30) fewest = std::min(fewest, cars.size());
        std::map<const engine::GameObject*, float> still;
        for (engine::GameObject* car : cars) {
            if (!car->GetComponent<engine::TrafficDriver>()->IsUpset()) continue;
            if (!upsetSince.count(car)) ++tipped;
            const float since = upsetSince.count(car) ? upsetSince[car] : static_cast<float>(second);
            still[car] = since;
            longestUpset = std::max(longestUpset, static_cast<float>(second) - since);
        }
        upsetSince = std::move(still);
    }
    EXPECT_TRUE(upsetSince.empty()) << upsetSince.size() << " traffic cars end on their side or roof";
    EXPECT_LE(longestUpset, 10.0f) << "an upset car is replaced";
    EXPECT_LT(spawner->carCollisions, kMinutes) << "crashes between traffic cars";
    EXPECT_GE(fewest, 20u) << "the traffic stays there";
    RecordProperty("carCollisions", spawner->carCollisions);
    RecordProperty("respawnedCars", spawner->respawnedCars);
    RecordProperty("tippedCars", tipped);
    std::printf("traffic: %d crashes between cars, %d cars tipped, %d cars replaced, %d junctions\n",
                spawner->carCollisions, tipped, spawner->respawnedCars,
                static_cast<int>(spawner->Junctions().size()));
}

}  // namespace
