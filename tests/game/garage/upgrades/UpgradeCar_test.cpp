/*
 * Checks how stored upgrade levels and damage settings change a car's driving values. MapWorld
 * installs the upgrade hook, chooses car 4 and offers that car both with and without the "Player"
 * tag; a test stores levels, spawns the car in a scene and reads the values on its controller.
 * Levels have to be stored before the upgrade runs, which for a tagged car is as it is created.
 * The last test skips engine and scene and calls ApplyUpgrades on a bare controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/cars/CarTemplates.h"
#include "content/garage/UpgradePrices.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/UpgradeCar.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The base values that the expected numbers build on. The index matches the chosen car 4 and the
// keys that SetLevel writes.
content::CarSheet Model() {
    content::CarSheet sheet;
    sheet.index = 4;
    sheet.maxSpeed = 230.0f;
    sheet.engineTorque = 2500.0f;
    sheet.brakeTorque = 2200.0f;
    return sheet;
}

// A headless engine with the upgrade hook installed, the chosen car 4, and a "Player" car template.
struct MapWorld : testsupport::HeadlessWorld {
    MapWorld() : HeadlessWorld(testsupport::WorldOptions{}.WithStore()) {
        game::InstallUpgradeCar(engine, content::LoadGameUpgradeSteps());
        game::InstallUpgradeCar(engine,
                                content::LoadGameUpgradeSteps());  // a second registration adds nothing
        data().SetInt("CAR_Selected", 4);
        engine::Template car = content::MakeCarTemplate(Model(), "4", true);
        // The build function is copied into the new template here, so this must come before car is
        // moved away below. Tagging inside the build means that the car carries its tag by the
        // time Instantiate returns.
        engine.RegisterTemplate({"Player4", [build = car.build](engine::GameObject& root) {
                                     build(root);
                                     root.SetTag("Player");
                                 }});
        engine.RegisterTemplate(std::move(car));
        // The scenes are empty, as the tests need just their names to tell the garage from a map.
        for (const char* scene : {"Garage", "City"})
            engine.sceneManager().Register(scene, [](engine::Scene&) {});
    }
    game::DATA& data() { return game::GameData::Of(engine); }
    void SetLevel(const char* fragment, int level) { data().SetInt(game::DATA::CarKey(4, fragment), level); }
    engine::CarController& Spawn(const std::string& scene, const char* templ = "Player4") {
        engine.sceneManager().LoadScene(scene);
        // The requested scene is in place after this frame; a car created sooner would still
        // belong to the scene before it.
        engine.Tick(1.0f / 60.0f);
        engine::GameObject* root = engine.Instantiate(*engine.FindTemplate(templ));
        return *root->GetComponentInChildren<engine::CarController>(true);
    }
};

TEST(UpgradeCar, OnAMapTheBrakeLevelsChangeTheModelsBrakeTorque) {
    struct Case {
        int level;
        float torque;
    };
    // Against the model's 2200, level 0 takes off 500, level 1 changes nothing, level 2 adds 500
    // and level 3 adds 800. Level 7 is outside the steps and leaves the model's value.
    const Case cases[] = {{0, 1700.0f}, {1, 2200.0f}, {2, 2700.0f}, {3, 3000.0f}, {4, 6600.0f}, {7, 2200.0f}};
    for (const Case& c : cases) {
        // A new world for each case, so that no stored level or upgraded car carries over.
        MapWorld w;
        w.SetLevel(game::DATA::BrakeLevel, c.level);
        EXPECT_FLOAT_EQ(w.Spawn("City").brakeTorque, c.torque) << "brake level " << c.level;
    }
}

TEST(UpgradeCar, EngineAndGearboxLevelsLowerTopSpeedAndTorqueUntilTheLastStep) {
    struct Case {
        int level;
        float speed;
        float torque;
    };
    // Level 0 lowers 230 to 190 and 2500 to 1800; level 4 gives the model's full values, and so
    // does the unknown level -1.
    const Case cases[] = {{0, 190.0f, 1800.0f}, {1, 200.0f, 1900.0f}, {2, 210.0f, 2000.0f},
                          {3, 220.0f, 2200.0f}, {4, 230.0f, 2500.0f}, {-1, 230.0f, 2500.0f}};
    for (const Case& c : cases) {
        MapWorld w;
        w.SetLevel(game::DATA::MotorLevel, c.level);
        w.SetLevel(game::DATA::GearboxLevel, c.level);
        engine::CarController& car = w.Spawn("City");
        EXPECT_FLOAT_EQ(car.maxspeed, c.speed) << "level " << c.level;
        EXPECT_FLOAT_EQ(car.engineTorque, c.torque) << "level " << c.level;
    }
}

TEST(UpgradeCar, NitroAndBackFireSwitchOnWhenInstalled) {
    MapWorld w;
    // With no level stored the nitro stays off, so the later true comes from the levels set in
    // between.
    EXPECT_FALSE(w.Spawn("City").useNOS);
    w.SetLevel(game::DATA::NitroLevel, 1);
    w.SetLevel(game::DATA::BackFireLevel, 1);
    engine::CarController& car = w.Spawn("City");
    EXPECT_TRUE(car.useNOS);
    EXPECT_TRUE(car.useExhaustFlame);
}

TEST(UpgradeCar, InTheGarageAndOnCarsNotTaggedPlayerNothingChanges) {
    MapWorld w;
    // On a tagged car in the city these settings would give a top speed of 190, a brake torque of
    // 6600 and no damage, so any upgrade applied by mistake would show.
    w.SetLevel(game::DATA::MotorLevel, 0);
    w.SetLevel(game::DATA::BrakeLevel, 4);
    w.data().SetInt("DamageState", 1);
    // Each pair breaks one condition: the right tag in the garage, then the right scene without
    // the tag.
    for (auto [scene, templ] : {std::pair{"Garage", "Player4"}, std::pair{"City", "4"}}) {
        engine::CarController& car = w.Spawn(scene, templ);
        EXPECT_FLOAT_EQ(car.maxspeed, 230.0f) << scene << " " << templ;
        EXPECT_FLOAT_EQ(car.brakeTorque, 2200.0f) << scene << " " << templ;
        EXPECT_TRUE(car.useDamage) << scene << " " << templ;
    }
}

// A map's spawner tags its car just after creating it: the car is upgraded before the next frame
// runs, and only once.
TEST(UpgradeCar, ACarTaggedJustAfterItsCreationIsUpgradedOnTheNextFrame) {
    MapWorld w;
    w.SetLevel(game::DATA::BrakeLevel, 4);
    engine::CarController& player = w.Spawn("City", "4");
    player.gameObject()->SetTag("Player");
    // A second car from the same template that is never tagged, to show that the upgrade picks out
    // the player's car and not the model.
    engine::GameObject* traffic = w.engine.Instantiate(*w.engine.FindTemplate("4"));
    // Still the model's value: the tag alone changes nothing until a frame runs.
    EXPECT_FLOAT_EQ(player.brakeTorque, 2200.0f);
    // Three frames instead of one give a repeated upgrade the chance to show as a further change
    // of the torque.
    for (int i = 0; i < 3; ++i) w.engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(player.brakeTorque, 6600.0f);
    EXPECT_FLOAT_EQ(traffic->GetComponentInChildren<engine::CarController>(true)->brakeTorque, 2200.0f);
}

// The settings screen's damage keys: 0-2 pick 0.4, 0.9, 1.2; other values keep the model's.
TEST(UpgradeCar, DamageSettingsMapToTheCarsDamageValues) {
    struct Case {
        int state, power, proxy, interplate;
        bool useDamage;
        float randomisation, radius, maximum;
    };
    // An untouched controller supplies the values expected where a setting is out of range, so the
    // last case follows the defaults if they change.
    engine::CarController model;
    const float r = model.damageRandomization, d = model.damageRadius, m = model.maximumDamage;
    // Power sets the randomisation, proxy the radius and interplate the maximum. The first three
    // rows rotate the keys 0, 1 and 2, so two settings mixed up would be noticed. State 0 leaves
    // damage on, 1 turns it off and 5 keeps what the car had.
    const Case cases[] = {
        {0, 0, 1, 2, true, 0.4f, 0.9f, 1.2f},
        {1, 2, 0, 1, false, 1.2f, 0.4f, 0.9f},
        {1, 1, 2, 0, false, 0.9f, 1.2f, 0.4f},
        {5, 3, -1, 9, true, r, d, m},
    };
    for (const Case& c : cases) {
        engine::CarController car;
        car.useDamage = true;
        game::CarUpgrades u;
        u.motor = u.gearbox = 4;
        u.brake = 1;
        u.damageState = c.state;
        u.damagePower = c.power;
        u.damageProxy = c.proxy;
        u.damageInterplate = c.interplate;
        game::ApplyUpgrades(car, u, content::LoadGameUpgradeSteps());
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.power));
        EXPECT_EQ(car.useDamage, c.useDamage);
        EXPECT_FLOAT_EQ(car.damageRandomization, c.randomisation);
        EXPECT_FLOAT_EQ(car.damageRadius, c.radius);
        EXPECT_FLOAT_EQ(car.maximumDamage, c.maximum);
    }
}

}  // namespace
