/*
 * Plays the timed variant of the cargo job, where a clock takes the place of the police.
 * TakeTimedLoad accepts the load and so starts the clock; after that one test delivers in time and
 * another lets the clock run out. The last test leaves the job aside and looks at how the clock
 * draws and shows its time.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/jobs/CargoControllerTimeri.h"
#include "game/jobs/Ietime.h"
#include "tests/content/drive/jobs/JobsGame.h"

namespace {

using jobstest::JobsGame;

constexpr char kPanel[] = "JobsCanvas/SendCargoTimeriPanel";
constexpr char kClock[] = "JobsCanvas/Ietime";
constexpr char kPrize[] = "JobsCanvas/PrizeTimeriPanel";
constexpr char kFailed[] = "JobsCanvas/FaildTimeriPanel";

// The clock's object is inactive until a load is taken, so the search has to include inactive
// objects.
game::Ietime* Clock(JobsGame& game) {
    return game.engine.FindObjectOfType<game::Ietime>(true);
}

void TakeTimedLoad(JobsGame& game) {
    game.Run("teleport SendPlaceTimeri\nwait 0.5");
    ASSERT_TRUE(game.Active(kPanel));
    EXPECT_FALSE(game.Active(kClock)) << "no clock before the load is taken";
    game.Run("click " + std::string(kPanel) + "/OkPanel\nframes 1");
    EXPECT_TRUE(game.Active(kClock));
    EXPECT_TRUE(game.car()->canControl);
    const float drawn = Clock(game)->timeRemaining;
    // The draw is at least 40 s, but the clock has already been running for a frame, so the lower
    // bound leaves a little room.
    EXPECT_GE(drawn, 39.9f);
    EXPECT_LE(drawn, 49.0f);
}

TEST(TimedCargo, ReachingTheDeliveryInTimeStopsTheClockAtOnceAndPaysOnceStopped) {
    JobsGame game;
    game.Enter();
    EXPECT_EQ(game.engine.FindObjectsOfType<game::CargoControllerTimeri>().size(), 1u);
    TakeTimedLoad(game);
    game.Run("wait 5");
    const int bank = game.Pref("Bank");
    const int tcc = game.Pref("TCC");
    game.Run("teleport GetPlace\nframes 1");
    // GetPlace of the cargo job is inactive: the lit one is the timed job's.
    game.Run("wait 0.5");
    EXPECT_FALSE(game.Active(kClock)) << "the clock stops in the zone";
    ASSERT_TRUE(game.Active(kPrize));
    EXPECT_FALSE(game.car()->canControl);
    game.Run("click " + std::string(kPrize) + "/ClaimButton\nframes 1");
    // The timed prize is at least 3,000, and the delivery counts towards the same stored total as
    // the ordinary cargo job.
    EXPECT_GT(game.Pref("Bank"), bank + 2999);
    EXPECT_EQ(game.Pref("TCC"), tcc + 1);
    EXPECT_TRUE(game.car()->canControl);
    EXPECT_TRUE(game.engine.FindObjectOfType<game::CargoControllerTimeri>()->LitPickup()->activeSelf());
}

TEST(TimedCargo, WhenTheClockRunsOutTheFailurePanelShowsAndItsButtonUnloadsAndStartsOver) {
    JobsGame game;
    game.Enter();
    TakeTimedLoad(game);
    const float drawn = Clock(game)->timeRemaining;
    // Waits until about one second is left, to show that the clock does not give up early. The 1.2
    // s that follow carry it past zero.
    game.Run("wait " + std::to_string(drawn - 1.0f));
    EXPECT_TRUE(game.Active(kClock));
    EXPECT_FALSE(game.Active(kFailed));
    game.Run("wait 1.2");
    ASSERT_TRUE(game.Active(kFailed));
    EXPECT_FALSE(game.Active(kClock));
    // The text shown on running out ends in two zeros, whereas Format gives three for zero.
    EXPECT_EQ(game.Ask("text " + std::string(kClock) + "/timeText"), "00:00:00");
    EXPECT_EQ(game.Pref("TCC"), 0);
    auto* job = game.engine.FindObjectOfType<game::CargoControllerTimeri>();
    int lit = 0;
    for (engine::GameObject* delivery : job->CargoGetArray) lit += delivery->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 1) << "the delivery point stays lit until the button";
    game.Run("click " + std::string(kFailed) + "/AgainButton\nframes 1");
    EXPECT_FALSE(game.Active(kFailed));
    for (engine::GameObject* delivery : job->CargoGetArray) EXPECT_FALSE(delivery->activeSelf());
    EXPECT_TRUE(job->LitPickup()->activeSelf());
}

TEST(TimedCargo, TheClockDrawsFortyToFortyNineSecondsAndShowsMinutesSecondsThousandths) {
    struct Case {
        float t;
        const char* text;
    };
    // For example, 61.5 s is 1 minute, 1 second and 500 thousandths. The inputs are exact in
    // binary, so rounding cannot shift the last digit.
    for (const Case& c : {Case{45.25f, "00:45:250"}, Case{61.5f, "01:01:500"}, Case{0.0f, "00:00:000"},
                          Case{9.125f, "00:09:125"}})
        EXPECT_EQ(game::Ietime::Format(c.t), c.text);
    JobsGame game;
    game.Enter();
    game::Ietime* clock = Clock(game);
    std::set<int> drawn;
    // Each activation draws a new time. No frame runs in between, so the value read is the draw
    // itself. With 300 draws it is practically certain that each of the ten possible values turns
    // up.
    for (int i = 0; i < 300; ++i) {
        clock->gameObject()->SetActive(true);
        drawn.insert(static_cast<int>(clock->timeRemaining));
        clock->gameObject()->SetActive(false);
    }
    EXPECT_EQ(*drawn.begin(), 40);
    EXPECT_EQ(*drawn.rbegin(), 49);
    // Ten different whole numbers with 40 as the lowest and 49 as the highest leave no gap between
    // them.
    EXPECT_EQ(drawn.size(), 10u);
}

}  // namespace
