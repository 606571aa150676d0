/*
 * Slides the car with the hand brake and checks what the drift scoring pays: at the airport a
 * slide earns money, in the city it earns none. DriftRun enters the map and Slide does the
 * driving, calling the test back after each frame of the slide and of the stop after it. The
 * airport test uses those calls to work out the expected pay itself and compares it with the bank,
 * the stored total and the text on screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "game/boot/Dollar.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/CarDriftScene.h"
#include "game/challenges/DriftManager.h"
#include "tests/content/challenges/ChallengeGame.h"

namespace {

using challengetest::ChallengeGame;
using game::StoreKeys;

struct DriftRun : ChallengeGame {
    explicit DriftRun(const char* map) {
        Boot();
        Run(std::string("call LoadingScript.LoadLevel ") + map + "\nwaitscene " + map + " 10\nwait 2.5");
    }
    // Up to speed, then a hand-brake turn held into a slide for `seconds`, then straight and still.
    template <class EachFrame>
    void Slide(float seconds, EachFrame&& each) {
        Run("drive gas 1");
        // At most 1800 frames, 30 seconds at 60 a second, so a car that can't reach 110 still goes
        // on to the turn.
        for (int i = 0; i < 1800 && car()->speed < 110.0f; ++i) Run("frames 1");
        Run("drive steer 1\ndrive handbrake 1\nframes 20\ndrive handbrake 0");
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            // Short hand-brake pulls keep the tail out.
            Run(i % 30 < 6 ? "drive handbrake 1\nframes 1" : "drive handbrake 0\nframes 1");
            each();
        }
        // The callback keeps running through these 240 frames, because the drift ends, and is
        // paid, after the car has straightened up.
        Run("drive steer 0\ndrive gas 0\ndrive handbrake 1");
        for (int i = 0; i < 240; ++i) {
            Run("frames 1");
            each();
        }
    }
};

TEST(DriftScoring, AHandBrakeSlideAtTheAirportWarmsUpScoresAndPays) {
    DriftRun run("Airport");
    auto* drift = run.engine.FindObjectOfType<game::DriftManager>();
    ASSERT_NE(drift, nullptr);
    ASSERT_NE(run.car(), nullptr);
    EXPECT_TRUE(run.car()->gameObject()->GetComponent<game::CarDriftScene>()->isAirportSceneForDrifting);
    EXPECT_EQ(run.plain().GetInt(StoreKeys::DR), 0);
    EXPECT_EQ(run.Ask("text DriftCanvas/DriftTotal/Give"), "0");
    const int bank = run.data().GetInt(StoreKeys::Bank);

    bool warmedUp = false, panel = false;
    float fill = 0.0f, points = 0.0f, multiplier = 1.0f;
    int expected = 0;
    // The points are back at zero once a drift has ended, so the last positive values are kept
    // from the frame before. When points drop to zero, that drift is added to the expected sum; a
    // slide may hold several.
    run.Slide(8.0f, [&] {
        fill = std::max(fill, drift->delaySliderImage->fillAmount());
        warmedUp = warmedUp || drift->canDrift;
        panel = panel || drift->driftPointsPanel->activeSelf();
        if (drift->driftPoints > 0.0f) {
            points = drift->driftPoints;
            multiplier = drift->multiplier;
        } else if (points > 0.0f) {
            // Rounded down for each drift, not for the sum: two drifts of 10.6 at multiplier 1 pay
            // 20, not 21.
            expected += static_cast<int>(std::floor(points * multiplier));  // paid as the drift ended
            points = 0.0f;
        }
    });
    EXPECT_GT(fill, 0.9f);
    EXPECT_TRUE(warmedUp);
    EXPECT_TRUE(panel);
    EXPECT_FALSE(drift->isDrifting) << "ended once the car stopped sliding";
    EXPECT_FALSE(drift->driftPointsPanel->activeSelf());
    // Guards the comparisons below, which would also hold if nothing had been scored or paid.
    ASSERT_GT(expected, 0) << "the slide scored";
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + expected);
    EXPECT_EQ(run.plain().GetInt(StoreKeys::DR), expected);
    EXPECT_EQ(run.Ask("text DriftCanvas/DriftTotal/Give"), game::Dollar::Format(expected));
}

TEST(DriftScoring, NothingScoresInTheCityEvenWithDriftHandling) {
    DriftRun run("City");
    run.data().SetInt(StoreKeys::RaceMode, 2);
    run.data().SetInt(StoreKeys::TrafficState, 0);
    // The settings were changed with the city already up, so the map is loaded again to start with
    // them.
    run.Run("call LoadingScript.LoadLevel City\nwaitscene City 10\nwait 2.5");
    ASSERT_NE(run.car(), nullptr);
    EXPECT_FALSE(run.car()->gameObject()->GetComponent<game::CarDriftScene>()->isAirportSceneForDrifting);
    const int bank = run.data().GetInt(StoreKeys::Bank);
    bool slid = false;
    run.Slide(4.0f, [&] { slid = slid || run.car()->driftingNow; });
    // An unchanged balance means something just when the car really slid.
    EXPECT_TRUE(slid) << "the car did slide";
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank);
}

}  // namespace
