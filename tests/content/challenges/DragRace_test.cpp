/*
 * Runs whole drag races in the city against the easiest and the hardest opponent and checks the
 * outcome, the money and the controls locked meanwhile. DragRun drives the car to the start and
 * returns the path of the choosing panel; the test then picks an opponent, sits out the countdown
 * and calls Race. Money is compared with the balance read before the start, and it changes when
 * the win panel's button is pressed, not at the finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/vehicle/DrivingControls.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/DragRacingHandler.h"
#include "game/jobs/NosCharge.h"
#include "tests/content/challenges/ChallengeGame.h"

namespace {

using challengetest::ChallengeGame;
using game::StoreKeys;

struct DragRun : ChallengeGame {
    DragRun() {
        Boot();
        Run("call GoToCity.LoadCity\nwaitscene City 10\nwait 2.5");
    }
    // Drives onto the lit start point's line (put just behind it) and stops there.
    std::string ToTheLitStart() {
        auto* handler = engine.FindObjectOfType<game::DragRacingHandler>();
        EXPECT_NE(handler, nullptr);
        if (!handler) return "";
        car()->rigid()->MovePosition(handler->PlayerPos->transform()->position() +
                                     glm::vec3(0.0f, 0.0f, -12.0f));
        // The identity rotation points the car along +z, towards the line, and the cleared
        // velocity keeps earlier motion out of the run-up.
        car()->rigid()->MoveRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        car()->rigid()->SetVelocity({});
        const float line = handler->PlayerPos->transform()->position().z;
        Run("frames 2\ndrive gas 1");
        // Full throttle until 3 units before the line, then the brake until the car is nearly
        // still. The frame limits end both loops if the car gets stuck.
        for (int i = 0; i < 600 && car()->transform()->position().z < line - 3.0f; ++i) Run("frames 1");
        Run("drive gas 0\ndrive brake 1");
        for (int i = 0; i < 300 && car()->speed > 2.0f; ++i) Run("frames 1");
        Run("drive brake 0\ndrive handbrake 1\nwait 0.5\ndrive handbrake 0");
        // Script queries need a path, and the panel's name comes from the handler, so it is not
        // fixed here.
        return "DragCanvas/" + handler->DragRacingPanel->name();
    }
    // Races from "GO !" with full throttle and the nitro held; returns which panel came up.
    std::string Race() {
        // Nitro is held on purpose: the boost input must stay 0 in spite of it.
        Run("drive gas 1\ndrive nitro 1\nframes 3");
        EXPECT_EQ(car()->boostInput, 0.0f) << "no nitro during the race";
        auto* nitro = engine.FindObjectOfType<game::NosCharge>();
        EXPECT_TRUE(nitro && nitro->IsDraging);
        // A race gets 3600 frames, a minute at 60 a second. After that "none" comes back, which
        // fails the caller's comparison instead of hanging the test.
        for (int i = 0; i < 60 * 60; ++i) {
            Run("frames 1");
            if (Ask("active DragCanvas/Woner") == "1") return "won";
            if (Ask("active DragCanvas/Failure") == "1") return "lost";
        }
        return "none";
    }
};

TEST(DragRace, TheEasiestOpponentIsBeatenByAStockCarAndPaysOnTheWinPanel) {
    DragRun run;
    const int bank = run.data().GetInt(StoreKeys::Bank);
    const std::string panel = run.ToTheLitStart();
    ASSERT_EQ(run.Ask("active " + panel), "1");
    EXPECT_FALSE(run.car()->canControl) << "held while choosing";
    // Droper entries count from 0, so 0 is the easiest opponent and 4, in the other test, the
    // hardest.
    run.Run("choose " + panel + "/Droper 0\nclick " + panel + "/OkPanel\nframes 1");
    EXPECT_TRUE(run.car()->canControl);
    EXPECT_EQ(run.Ask("text DragCanvas/CountDownPanel/Counter"), "3");
    EXPECT_EQ(run.Ask("interactable DrivingControlsCanvas/Nitro"), "0");
    EXPECT_EQ(run.Ask("interactable CheatCodeCanvas/CheatCodeButton"), "0");
    // The prize is written on the win panel as soon as the opponent is chosen, long before anyone
    // has won.
    EXPECT_EQ(run.Ask("text DragCanvas/Woner/pddtxt"), "1,000");
    EXPECT_TRUE(run.engine.FindObjectOfType<engine::TrafficSpawner>(true)->numberOfCars == 0);
    ASSERT_NE(run.engine.FindWithTag("DragCar"), nullptr);
    // The two waits add up to 4 seconds: "2" shows after 2.1 and "GO !" after 4.0. The other test
    // waits the same 4 seconds in one go.
    run.Run("wait 2.1");
    EXPECT_EQ(run.Ask("text DragCanvas/CountDownPanel/Counter"), "2");
    run.Run("wait 1.9");
    EXPECT_EQ(run.Ask("text DragCanvas/CountDownPanel/Counter"), "GO !");
    EXPECT_EQ(run.Race(), "won");
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank) << "paid by the panel's button only";
    run.Run("drive nitro 0\ndrive gas 0\nwait 1.5\nclick DragCanvas/Woner/Claim\nframes 1");
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + 1000);
    EXPECT_EQ(run.Ask("interactable DrivingControlsCanvas/Nitro"), "1");
    EXPECT_EQ(run.Ask("interactable CheatCodeCanvas/CheatCodeButton"), "1");
    EXPECT_FALSE(run.engine.FindObjectOfType<game::NosCharge>()->IsDraging) << "nitro back after the race";
    // The opponent was found by this tag before the race, so a null here means it was removed.
    EXPECT_EQ(run.engine.FindWithTag("DragCar"), nullptr) << "the opponent is gone";
}

TEST(DragRace, TheHardestOpponentBeatsAStockCarAndALossPaysNothing) {
    DragRun run;
    const int bank = run.data().GetInt(StoreKeys::Bank);
    const std::string panel = run.ToTheLitStart();
    ASSERT_EQ(run.Ask("active " + panel), "1");
    run.Run("choose " + panel + "/Droper 4\nclick " + panel + "/OkPanel\nwait 4");
    // The win panel offers 3,000 even in a race that is then lost, so the unchanged balance below
    // shows that the offer alone pays nothing.
    EXPECT_EQ(run.Ask("text DragCanvas/Woner/pddtxt"), "3,000");
    EXPECT_EQ(run.Race(), "lost");
    run.Run("drive nitro 0\ndrive gas 0\nwait 1.5\nclick DragCanvas/Failure/Continue\nframes 1");
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank);
}

}  // namespace
