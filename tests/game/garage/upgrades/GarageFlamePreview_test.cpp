/*
 * Checks that the garage can show a car's exhaust flames on request, whatever its engine and
 * back-fire option are doing. A Turntable spawns a test car on the ground and lets it settle; the
 * tests then switch the car's GarageFlamePreview on and off and read exhaustFlameActive, both
 * right after the call and after more frames. The last test reaches the same switch by operation
 * name and through the PreviewFlame button.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/garage/GarageFlamePreview.h"
#include "game/garage/PreviewFlame.h"
#include "tests/engine/vehicle/VehicleTestCar.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// The car on the garage turntable: a test car standing on the ground, engine running.
struct Turntable {
    // Declared before e, which is initialised from it; members are set up in order of declaration.
    testsupport::HeadlessWorld world;
    engine::Engine& e = *world.e;
    engine::CarController* car = nullptr;

    Turntable() {
        engine::testcar::MakeGround(e);
        car = engine::PlayerVehicleManager::Of(e).SpawnVehicle(
            engine::testcar::MakeCarTemplate(), {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), false, true, true);
        // Half a second, or 30 frames, for the car to drop from its spawn height of 0.3 and come
        // to rest.
        Run(0.5f);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) e.Tick(1.0f / 60.0f);
    }
};

TEST(GarageFlamePreview, FlamesShowWhileOnWhateverTheEngineDoesAndStopWhenOff) {
    struct Case {
        const char* what;
        bool backfireInstalled;
        bool engineRunning;
    };
    const Case cases[] = {{"plain car, idling", false, true},
                          {"back-fire installed, idling", true, true},
                          {"engine off", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Turntable t;
        t.car->useExhaustFlame = c.backfireInstalled;
        if (!c.engineRunning) t.car->KillEngine();
        t.Run(0.2f);
        // No flame may burn beforehand, or the checks below would not show that the preview lit
        // it.
        ASSERT_FALSE(t.car->exhaustFlameActive);
        auto& preview = game::GarageFlamePreview::Of(*t.car);
        EXPECT_EQ(&game::GarageFlamePreview::Of(*t.car), &preview);  // one per car
        preview.PreviewFlameOnGarage(true);
        EXPECT_TRUE(t.car->exhaustFlameActive);  // at once, before the next step
        // Sixty more frames show that the car's own updates do not put the flame out while the
        // preview is on.
        t.Run(1.0f);
        EXPECT_TRUE(t.car->exhaustFlameActive);
        preview.PreviewFlameOnGarage(false);
        EXPECT_FALSE(t.car->exhaustFlameActive);
        t.Run(0.5f);
        EXPECT_FALSE(t.car->exhaustFlameActive);
    }
}

TEST(GarageFlamePreview, TheOperationIsReflectedAndTheButtonWithoutACarDoesNothing) {
    Turntable t;
    auto& preview = game::GarageFlamePreview::Of(*t.car);
    EXPECT_FALSE(engine::InvokeOperation(preview, "PreviewFlameOnGarage", engine::Value(true)).has_value());
    t.Run(0.1f);
    EXPECT_TRUE(t.car->exhaustFlameActive);

    auto* button = t.e.CreateGameObject("PreviewFlame")->AddComponent<game::PreviewFlame>();
    button->SetPreview(true);  // no garage car selection: nothing to light, nothing breaks
    button->SetPreview(false);
    // The button found no car, so its switching off did not reach this preview, which stays on
    // from the call by name.
    EXPECT_TRUE(preview.previewing());
}

}  // namespace
