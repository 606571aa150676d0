/*
 * Exercises the gearbox and the clutch without a vehicle around them. The gearbox tests cover the
 * ratio table, manual shifting, the pause in drive during a change and the automatic choice of
 * gear and direction; the clutch test covers opening, slipping at launch and closing. Time passes
 * only through calls to Step, so the tests decide exactly how far a gear change or a clutch
 * movement has got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/vehicle/parts/Clutch.h"
#include "engine/vehicle/parts/Gearbox.h"

namespace engine {
namespace {

TEST(Gearbox, RatiosRunFromFirstToTopGear) {
    const struct {
        int gears;
        size_t count;
        float first, top;
    } cases[] = {{6, 6, 3.6f, 0.8f}, {5, 5, 3.6f, 0.8f}, {2, 2, 3.6f, 0.8f},
                 {1, 1, 1.6f, 1.6f}, {0, 1, 1.6f, 1.6f}, {40, 12, 3.6f, 0.8f}};
    // The gear count is held between 1 and 12: 0 gives one gear and 40 gives twelve. From two
    // gears up the ratios fall strictly from 3.6 to 0.8, while a single gear gets 1.6.
    for (const auto& c : cases) {
        std::vector<float> r = Gearbox::GearRatios(c.gears);
        ASSERT_EQ(r.size(), c.count) << c.gears;
        EXPECT_NEAR(r.front(), c.first, 1e-4f);
        EXPECT_NEAR(r.back(), c.top, 1e-4f);
        for (size_t i = 1; i < r.size(); ++i) EXPECT_LT(r[i], r[i - 1]);
    }
    // 36 km/h on a 0.35 m wheel through an overall ratio of 1: 10 m/s / 0.35 m rad/s.
    EXPECT_NEAR(Gearbox::RpmAtSpeed(10.0f, 0.35f, 1.0f), 272.8f, 0.1f);
    // The sign of the speed is dropped, so rolling backwards gives positive revs. 10 / 0.35 =
    // 28.57 rad/s, times 60 / 2π is 272.8 rpm, and the ratio of 2 doubles it to 545.7.
    EXPECT_NEAR(Gearbox::RpmAtSpeed(-10.0f, 0.35f, 2.0f), 545.7f, 0.1f);
}

// A manual gearbox driven by a sequence of presses and waits.
std::string Drive(Gearbox& g, const std::string& presses) {
    std::string seen;
    for (char p : presses) {
        switch (p) {
            case 'u':
                g.ShiftUp();
                break;
            case 'd':
                g.ShiftDown();
                break;
            case 'n':
                g.ToggleNeutral();
                break;
            case '.':
                for (int i = 0; i < 20; ++i) g.Step(0.02f);  // 0.4 s: any change is done
                break;
        }
    }
    // Reverse is tested before neutral, so it wins if both are set. currentGear counts from 0,
    // hence the + 1 for the displayed number.
    seen += g.direction == -1 ? "R" : g.NGear ? "N" : std::to_string(g.currentGear + 1);
    return seen;
}

TEST(Gearbox, ManualShiftingGoesUpDownIntoReverseAndNeutral) {
    const struct {
        const char* presses;
        bool slow;
        const char* gear;
    } cases[] = {
        {"u.", true, "2"},     {"u.u.u.", true, "4"},
        {"uu.", true, "3"},  // a press during a change goes on
        {"u.d.", true, "1"},   {"d.", true, "R"},
        {"d.", false, "1"},  // reverse only when slow
        {"d.u.", true, "1"},   {"n.", true, "N"},
        {"n.u.", true, "1"},  // up leaves neutral
        {"u.n.d.", true, "1"}, {"uuuuuuuuuu.", true, "6"},
        {"dd.", true, "R"},
    };
    // Each row starts from a fresh gearbox in first. Ten presses up end in sixth, the top gear,
    // and a second press down stays in reverse. The waits in the sequences let changes finish, so
    // none may still be running at the end.
    for (const auto& c : cases) {
        Gearbox g;
        g.canGoReverseNow = c.slow;
        EXPECT_EQ(Drive(g, c.presses), c.gear) << c.presses << (c.slow ? " slow" : " fast");
        EXPECT_FALSE(g.changingGear);
    }
}

TEST(Gearbox, AGearChangeCutsTheDriveForItsDelay) {
    Gearbox g;
    g.gearShiftingDelay = 0.3f;
    EXPECT_GT(g.Drive(100.0f), 0.0f);
    EXPECT_TRUE(g.ShiftUp());
    EXPECT_TRUE(g.changingGear);
    // selectedGear already names the gear being changed to while the change is still running.
    EXPECT_EQ(g.selectedGear(), 1);
    EXPECT_EQ(g.Drive(100.0f), 0.0f);
    // 14 steps of 0.02 s make 0.28 s, just short of the 0.3 s delay. The two further steps reach
    // 0.32 s, which leaves room for rounding around 0.30.
    for (int i = 0; i < 14; ++i) g.Step(0.02f);
    EXPECT_TRUE(g.changingGear);
    g.Step(0.02f);
    g.Step(0.02f);
    EXPECT_FALSE(g.changingGear);
    EXPECT_EQ(g.currentGear, 1);
    // Second gear gives the torque times its ratio over first's; reverse turns it round.
    std::vector<float> r = g.gearRatios();
    EXPECT_NEAR(g.Drive(100.0f), 100.0f * r[1] / r[0], 1e-3f);
    g.ToggleNeutral();
    EXPECT_EQ(g.Drive(100.0f), 0.0f);
    g.ToggleNeutral();
    g.direction = -1;
    g.currentGear = 0;
    // In first the ratio over first's is 1, so reverse returns the full torque with its sign
    // turned.
    EXPECT_FLOAT_EQ(g.Drive(100.0f), -100.0f);
    g.gearShiftingDelay = 0.0f;
    g.direction = 1;
    g.ShiftTo(3);
    EXPECT_EQ(g.currentGear, 3);  // without a delay at once
    EXPECT_FALSE(g.changingGear);
}

TEST(Gearbox, TheAutomaticChoosesGearsByRevsAndReverseAtAStandstill) {
    // 6 gears, final 3.9, 0.35 m wheels, 7000 rpm: first tops out near 56 km/h.
    const struct {
        int gear;
        float speed, throttle;
        int chosen;
    } gears[] = {{0, 20.0f, 1.0f, 0}, {0, 57.0f, 1.0f, 1},  {0, 57.0f, 0.0f, 0},  // no up-shift coasting
                 {3, 20.0f, 0.0f, 2}, {5, 150.0f, 1.0f, 5}, {2, 80.0f, 1.0f, 2}};
    for (const auto& c : gears) {
        Gearbox g;
        // Without a delay the chosen gear lands in currentGear at once, so no Step is needed. The
        // row at 20 km/h drops one gear, from index 3 to 2, and the row in top gear stays there.
        g.gearShiftingDelay = 0.0f;
        g.currentGear = c.gear;
        g.ChooseGear(c.throttle, c.speed, 0.35f, 7000.0f);
        EXPECT_EQ(g.currentGear, c.chosen) << "gear " << c.gear + 1 << " at " << c.speed;
    }
    const struct {
        int direction;
        float gas, brake, speed;
        int chosen;
    } directions[] = {{1, 0.0f, 1.0f, 0.5f, -1},  {1, 0.0f, 1.0f, 10.0f, 1},   {1, 0.5f, 1.0f, 0.0f, 1},
                      {-1, 1.0f, 0.0f, -0.5f, 1}, {-1, 1.0f, 0.0f, -8.0f, -1}, {-1, 0.0f, 1.0f, -8.0f, -1}};
    for (const auto& c : directions) {
        Gearbox g;
        g.direction = c.direction;
        // Starting in a higher gear makes the reset to first visible when the direction turns.
        g.currentGear = 2;
        // The direction turns only near standstill: the brake selects reverse at 0.5 but not at
        // 10, and any gas held with the brake prevents it. In reverse, gas selects forward at -0.5
        // but not at -8.
        g.ChooseDirection(c.gas, c.brake, c.speed);
        EXPECT_EQ(g.direction, c.chosen) << c.direction << " gas " << c.gas << " brake " << c.brake;
        if (g.direction != c.direction) {
            EXPECT_EQ(g.currentGear, 0);
        }
    }
}

TEST(Clutch, OpensAtOnceSlipsAtLaunchAndClosesOverItsInertia) {
    const struct {
        const char* what;
        bool open, first;
        float wheelRpm, clutch, launched;
    } cases[] = {
        {"gear change", true, false, 3000.0f, 1.0f, 1.0f},
        {"standing in first", false, true, 0.0f, 1.0f, 0.0f},
        {"rolling off in first", false, true, 900.0f, 0.5f, 0.5f},  // launch at 1.8 x 1000 rpm
        {"launched in first", false, true, 2500.0f, 0.0f, 1.0f},
        {"second gear", false, false, 500.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clutch k;
        // 50 steps of 0.02 s give one second, enough for the clutch to settle. In clutchInput 1 is
        // open and 0 closed. At 900 wheel rpm the launch is 900 / 1800 = 0.5 done, so the clutch
        // is half open; 2500 is past 1800 and counts as 1.
        for (int i = 0; i < 50; ++i) k.Step(0.02f, c.open, c.first, c.wheelRpm, 1000.0f);
        EXPECT_NEAR(k.clutchInput, c.clutch, 1e-4f);
        EXPECT_NEAR(k.launched, c.launched, 1e-4f);
    }
    Clutch k;
    k.clutchInertia = 0.2f;
    k.Step(0.02f, true, false, 0.0f, 1000.0f);
    EXPECT_EQ(k.clutchInput, 1.0f);
    // Opening took a single short step, but closing is limited by the inertia: 0.1 s of 0.2 s
    // covers half the way, and the next 0.1 s the rest.
    k.Step(0.1f, false, false, 0.0f, 1000.0f);
    EXPECT_NEAR(k.clutchInput, 0.5f, 1e-4f);
    k.Step(0.1f, false, false, 0.0f, 1000.0f);
    EXPECT_EQ(k.clutchInput, 0.0f);
}

}  // namespace
}  // namespace engine
