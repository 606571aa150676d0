/*
 * Checks how stored settings reach the driving scene: the handling preset, the handling toggles
 * and the traffic spawner. The usual test builds a new DriveWorld, writes the settings, adds the
 * component with its references and runs a frame or more before reading the outcome. The city
 * controls and the mountain controls use separate keys and different numbers for the same choice,
 * so each has tests of its own. A missing key is its own case and is written as an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/drive/ChalosChangeRacingMod.h"
#include "game/drive/ChalosMapTraffic.h"
#include "game/drive/ChalosRacingMod.h"
#include "game/drive/ChangeRacingMod.h"
#include "game/drive/RacingMod.h"
#include "game/drive/TrafficController.h"
#include "tests/game/drive/DriveWorld.h"

namespace {

using drivetest::DriveWorld;
using engine::BehaviorType;
using game::SceneNames;

TEST(ChangeRacingMod, PresetPerScene) {
    struct Case {
        std::string_view scene;
        std::optional<int> raceMode;
        BehaviorType preset;
    };
    // In the city 1 means Simulation, and 2, 7 and a missing value all give Drift. The airport is
    // Drift even with 1 stored, and the parking, local multiplayer and garage scenes are
    // Simulation even with 2 stored.
    const Case cases[] = {
        {SceneNames::City, 1, BehaviorType::Simulation},
        {SceneNames::City, 2, BehaviorType::Drift},
        {SceneNames::City, std::nullopt, BehaviorType::Drift},
        {SceneNames::City, 7, BehaviorType::Drift},
        {SceneNames::Airport, 1, BehaviorType::Drift},
        {SceneNames::Airport, 2, BehaviorType::Drift},
        {SceneNames::Parking, 2, BehaviorType::Simulation},
        {SceneNames::CityLocalMulti, 2, BehaviorType::Simulation},
        {SceneNames::Garage, 2, BehaviorType::Simulation},
    };
    for (const Case& c : cases) {
        // Adds the scene and stored mode to a failure message, since all rows share the same
        // expectation line.
        SCOPED_TRACE(std::string(c.scene) + " RaceMode " +
                     (c.raceMode ? std::to_string(*c.raceMode) : "absent"));
        DriveWorld world;
        if (c.raceMode) world.data().SetInt("RaceMode", *c.raceMode);
        // Starts from the opposite preset, so a component that changes nothing fails in every row.
        engine::VehicleSettings::Of(world.engine).behaviorType =
            c.preset == BehaviorType::Drift ? BehaviorType::Simulation : BehaviorType::Drift;
        // The component is created by the scene's own builder, so the scene is the one being
        // loaded when it starts.
        world.engine.sceneManager().Register(std::string(c.scene), [](engine::Scene& s) {
            s.CreateGameObject("DriveControl")->AddComponent<game::ChangeRacingMod>();
        });
        world.engine.sceneManager().LoadScene(c.scene);
        // Leaves room for the scene change and for the component's start.
        world.Frames(3);
        EXPECT_EQ(engine::VehicleSettings::Of(world.engine).behaviorType, c.preset);
    }
}

TEST(ChalosChangeRacingMod, DriftOnlyWhenTheMountainChoiceIsSet) {
    // Here 0 and a missing value mean Simulation, while 1 and even -3 mean Drift, unlike the 1 and
    // 2 of the city setting.
    for (auto [stored, preset] : {std::pair{std::optional<int>{}, BehaviorType::Simulation},
                                  std::pair{std::optional<int>{0}, BehaviorType::Simulation},
                                  std::pair{std::optional<int>{1}, BehaviorType::Drift},
                                  std::pair{std::optional<int>{-3}, BehaviorType::Drift}}) {
        DriveWorld world;
        if (stored) world.data().SetInt("ChalosRaceMode", *stored);
        // Starting from Drift, the two Simulation rows can pass only if the component writes the
        // preset.
        engine::VehicleSettings::Of(world.engine).behaviorType = BehaviorType::Drift;
        world.engine.CreateGameObject("Mode")->AddComponent<game::ChalosChangeRacingMod>();
        world.Frames(1);
        EXPECT_EQ(engine::VehicleSettings::Of(world.engine).behaviorType, preset);
    }
}

// Two toggles of one exclusive group, and the handling control over them (added inactive).
template <class Mod>
struct Choice {
    explicit Choice(DriveWorld& world) {
        panel = world.engine.CreateGameObject("Handling");
        auto* group = panel->AddComponent<engine::ToggleGroup>();
        normal = panel->CreateChild("Normal")->AddComponent<engine::Toggle>();
        drift = panel->CreateChild("Drift")->AddComponent<engine::Toggle>();
        normal->SetGroup(group);
        drift->SetGroup(group);
        // Switched off before the control is added, so the control does not become active until
        // both toggles are assigned and the test shows the panel.
        panel->SetActive(false);
        mod = panel->AddComponent<Mod>();
        mod->Normal = normal;
        mod->Drift = drift;
    }
    // Plain pointers to objects made by the world's engine, so the world must outlive this struct.
    engine::GameObject* panel;
    engine::Toggle* normal;
    engine::Toggle* drift;
    Mod* mod;
};

TEST(RacingMod, ShowsTheStoredChoiceAndStoresClicksOneTwo) {
    struct Case {
        std::optional<int> stored;
        bool normalOn;
        int storedAfterShow;
    };
    // A missing setting shows Drift, and showing the panel is enough to store it as 2; no click is
    // needed.
    const Case cases[] = {{1, true, 1}, {2, false, 2}, {std::nullopt, false, 2}};
    for (const Case& c : cases) {
        DriveWorld world;
        if (c.stored) world.data().SetInt("RaceMode", *c.stored);
        Choice<game::RacingMod> choice(world);
        choice.panel->SetActive(true);
        EXPECT_EQ(choice.normal->isOn(), c.normalOn);
        EXPECT_EQ(choice.drift->isOn(), !c.normalOn);
        EXPECT_EQ(world.data().GetInt("RaceMode"), c.storedAfterShow);
        (c.normalOn ? choice.drift : choice.normal)->SetIsOn(true);
        // The toggle that was off is now switched on. The exclusive group turns the other one off,
        // and the store must end with the new choice, 2 for Drift or 1 for Normal.
        EXPECT_EQ(world.data().GetInt("RaceMode"), c.normalOn ? 2 : 1);
        // Shown again: the bindings are not doubled.
        choice.panel->SetActive(false);
        choice.panel->SetActive(true);
        // A second listener would mean that each showing of the panel binds again and one click is
        // handled several times.
        EXPECT_EQ(choice.normal->onValueChanged.ListenerCount(), 1u);
    }
}

// The mountain control differs from the city one twice: nothing stored means Normal, and the
// choices are stored as 0 and 1.
TEST(ChalosRacingMod, AFreshInstallShowsNormalAndClicksStoreZeroOne) {
    DriveWorld world;
    Choice<game::ChalosRacingMod> choice(world);
    choice.panel->SetActive(true);
    EXPECT_TRUE(choice.normal->isOn());
    choice.drift->SetIsOn(true);
    EXPECT_EQ(world.data().GetInt("ChalosRaceMode"), 1);
    choice.normal->SetIsOn(true);
    EXPECT_EQ(world.data().GetInt("ChalosRaceMode"), 0);

    // A second world has a store of its own, so the clicks above do not affect this check of a
    // stored Drift.
    DriveWorld again;
    again.data().SetInt("ChalosRaceMode", 1);
    Choice<game::ChalosRacingMod> shown(again);
    shown.panel->SetActive(true);
    EXPECT_TRUE(shown.drift->isOn());
}

TEST(TrafficController, FollowsTheTrafficSettings) {
    struct Case {
        std::optional<int> state, much, dis;
        bool enabled;
        int cars;
        float distance;
    };
    // When traffic is off the stored 25 and 300 do not reach the spawner, which stays at 5 cars
    // and 100. When it is on 7 and 80 are copied as they are, and -4 and -10 are raised to 0.
    const Case cases[] = {
        {0, 25, 300, false, 5, 100.0f},             // off, whatever the amount
        {std::nullopt, 25, 300, false, 5, 100.0f},  // a missing setting reads as off
        {1, 7, 80, true, 7, 80.0f},
        {1, -4, -10, true, 0, 0.0f},  // an edited store cannot make the spawner negative
    };
    for (const Case& c : cases) {
        DriveWorld world;
        if (c.state) world.data().SetInt("TrafficState", *c.state);
        if (c.much) world.data().SetInt("TrafficMuch", *c.much);
        if (c.dis) world.data().SetInt("TrafficDis", *c.dis);
        auto* spawner = world.engine.CreateGameObject("Traffic")->AddComponent<engine::TrafficSpawner>();
        auto* control =
            world.engine.CreateGameObject("DriveControl")->AddComponent<game::TrafficController>();
        // Assigned before the first frame, in which the control applies the settings.
        control->TrafficSpawner = spawner;
        world.Frames(1);
        EXPECT_EQ(spawner->enabled(), c.enabled);
        EXPECT_EQ(spawner->numberOfCars, c.cars);
        EXPECT_FLOAT_EQ(spawner->maximumSpawnDistance, c.distance);
    }
}

// Changing the store has no effect by itself; respawnTraffic reads it again and applies it at
// once, since no frame runs between the call and the checks. It works in both directions, on and
// off.
TEST(TrafficController, RespawnAppliesChangedSettings) {
    DriveWorld world;
    world.data().SetInt("TrafficState", 0);
    auto* spawner = world.engine.CreateGameObject("Traffic")->AddComponent<engine::TrafficSpawner>();
    auto* control = world.engine.CreateGameObject("DriveControl")->AddComponent<game::TrafficController>();
    control->TrafficSpawner = spawner;
    world.Frames(1);
    ASSERT_FALSE(spawner->enabled());
    world.data().SetInt("TrafficState", 1);
    world.data().SetInt("TrafficMuch", 12);
    world.data().SetInt("TrafficDis", 150);
    control->respawnTraffic();
    EXPECT_TRUE(spawner->enabled());
    EXPECT_EQ(spawner->numberOfCars, 12);
    world.data().SetInt("TrafficState", 0);
    control->respawnTraffic();
    EXPECT_FALSE(spawner->enabled());
}

TEST(ChalosMapTraffic, StartsWithFiveAndFollowsTheSlider) {
    DriveWorld world;
    world.data().SetInt("TrafficMuch", 30);  // not read on the mountain map
    auto* spawner = world.engine.CreateGameObject("Traffic")->AddComponent<engine::TrafficSpawner>();
    // A starting value other than 5, so the later check proves that the component set it.
    spawner->numberOfCars = 1;
    auto* slider = world.engine.CreateGameObject("TrafficSlider")->AddComponent<engine::Slider>();
    // The range has to reach past 5 and 8.9, or the slider would limit the values used below.
    slider->SetMaxValue(20.0f);
    auto* traffic = world.engine.CreateGameObject("Menu")->AddComponent<game::ChalosMapTraffic>();
    traffic->TStraffic = spawner;
    traffic->TrafficSlider = slider;
    world.Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(spawner->numberOfCars, 5);
    slider->SetValue(8.9f);
    // The slider value is cut, not rounded: 8.9 gives 8 cars.
    EXPECT_EQ(spawner->numberOfCars, 8);
    // Converting a NaN to int is undefined in C++, so it has to be caught before the cast; the
    // result is no traffic.
    traffic->changeTrafficVale(std::nanf(""));
    EXPECT_EQ(spawner->numberOfCars, 0);
}

}  // namespace
