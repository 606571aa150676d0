/*
 * Plays the goals screen of the garage through a scripted game and checks that a reached goal pays
 * its reward exactly once, and that an unreached one pays nothing. The first test keeps one
 * in-memory store across two runs: the first run claims the goals, the second reloads, puts a
 * cloud snapshot back and tries again. Goals are read from the screen's own table, which supplies
 * the counter key, the target, the reward text and the button and slider members. The counters
 * must be set before the screen is opened, because opening it is what works out the two condition
 * goals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/boot/Price.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/PishroHandler.h"
#include "game/online/VornikCloudManager.h"
#include "tests/content/challenges/ChallengeGame.h"

namespace {

using challengetest::ChallengeGame;
using game::PishroHandler;
using game::StoreKeys;

// Every goal's counter at its goal (the two screen goals by their conditions).
void ReachEveryGoal(game::DATA& data) {
    // SPLC and ONMC are left at 0 on purpose: the test later sees them turn to 1 when the screen
    // opens, which would prove nothing if they were written here.
    for (const game::RewardGoal& goal : PishroHandler::Goals())
        if (goal.key != StoreKeys::SPLC && goal.key != StoreKeys::ONMC) data.SetInt(goal.key, goal.goal);
    // The level is an index counted from 0, so 30 meets the condition while 29, used in the second
    // test, does not.
    data.SetInt(StoreKeys::CurrentParkLevel, 30);
    data.SetBool(game::DATA::CarKey(PishroHandler::GoalCar), true);
}

struct RewardsRun : ChallengeGame {
    using ChallengeGame::ChallengeGame;
    PishroHandler* pishro() { return engine.FindObjectOfType<PishroHandler>(true); }
    // Builds the full path by walking up the parents and putting each name in front: a button B
    // under A under Canvas gives "Canvas/A/B". The handler is used without a null check, so it
    // must exist in the loaded scene.
    std::string Path(const game::RewardGoal& goal) {
        // The screen hangs under the garage's interface; find it wherever the layout put it.
        engine::GameObject* button = (pishro()->*goal.button)->gameObject();
        std::string path = button->name();
        for (engine::GameObject* p = button->parent(); p; p = p->parent()) path = p->name() + "/" + path;
        return path;
    }
};

TEST(Rewards, EveryGoalPaysOnceEvenAfterAReloadOrACloudLoad) {
    std::unique_ptr<engine::PlayerPrefs> store = engine::PlayerPrefs::OpenInMemory();
    {
        // The inner scope ends the first run before the second one opens the same store, so only
        // what was stored carries over.
        RewardsRun run(store.get());
        run.Boot();
        ASSERT_NE(run.pishro(), nullptr);
        EXPECT_EQ(run.Ask("active " + run.Path(PishroHandler::Goals()[0])), "0") << "nothing reached yet";
        ReachEveryGoal(run.data());
        EXPECT_EQ(run.data().GetInt(StoreKeys::SPLC), 0) << "set only when the screen starts";
        run.Run("click Canvas/GarageUI/PishroButton\nframes 1");
        EXPECT_EQ(run.Ask("active Canvas/GarageUI/Pishro/PishroPanel"), "1");
        EXPECT_EQ(run.data().GetInt(StoreKeys::SPLC), 1);
        EXPECT_EQ(run.data().GetInt(StoreKeys::ONMC), 1);
        EXPECT_EQ(run.Ask("active Canvas/GarageUI/PishroButton/Notif"), "1");

        for (const game::RewardGoal& goal : PishroHandler::Goals()) {
            SCOPED_TRACE(std::string(goal.key));
            // Read afresh for each goal, since the claim before it has already raised the balance.
            const int bank = run.data().GetInt(StoreKeys::Bank);
            const int reward = *game::ParsePrice(goal.reward);
            EXPECT_EQ(run.Ask("active " + run.Path(goal)), "1");
            EXPECT_EQ(run.Ask("value " + std::string("Canvas/GarageUI/Pishro/PishroPanel/") +
                              std::string(goal.key) + "/Progress"),
                      std::to_string(goal.goal));
            run.Run("click " + run.Path(goal) + "\nframes 1");
            EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + reward);
            EXPECT_EQ(run.plain().GetInt(std::string(goal.key)), 1) << "the flag in the plain store";
            EXPECT_EQ(run.Ask("interactable " + run.Path(goal)), "0");
            EXPECT_EQ(run.Ask("text " + run.Path(goal) + "/Label"), PishroHandler::ReceivedText);
            EXPECT_EQ(run.Ask("active Canvas/GarageUI/Pishro/ClaimedPanel"), "1");
            // The direct call goes round the disabled button, so the refusal has to come from the
            // claim itself.
            EXPECT_FALSE(run.pishro()->ClaimReward(goal.key, reward)) << "a second claim";
            EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + reward);
        }
        EXPECT_EQ(run.Ask("active Canvas/GarageUI/PishroButton/Notif"), "0") << "nothing waits any more";
        run.Run("frames 2");
    }
    // The next run of the same installation, after a cloud load of the same progress.
    RewardsRun again(store.get());
    again.Boot();
    // The snapshot is taken from this run and written straight back, so progress stays equal and
    // the claims must still count as made.
    const auto snapshot = game::VornikCloudManager::BuildSnapshot(again.data());
    game::VornikCloudManager::RestoreSnapshot(again.data(), snapshot);
    // Taken after the restore, so a later difference can only come from a claim that paid again.
    const int bank = again.data().GetInt(StoreKeys::Bank);
    again.Run("click Canvas/GarageUI/PishroButton\nframes 1");
    EXPECT_EQ(again.Ask("active Canvas/GarageUI/PishroButton/Notif"), "0");
    for (const game::RewardGoal& goal : PishroHandler::Goals()) {
        SCOPED_TRACE(std::string(goal.key));
        EXPECT_EQ(again.Ask("interactable " + again.Path(goal)), "0");
        EXPECT_FALSE(again.pishro()->ClaimReward(goal.key, *game::ParsePrice(goal.reward)));
    }
    EXPECT_EQ(again.data().GetInt(StoreKeys::Bank), bank);
}

TEST(Rewards, AGoalShortOfItsCountShowsProgressAndCannotBeClaimed) {
    RewardsRun run;
    run.Boot();
    run.data().SetInt(StoreKeys::USNC, 79);
    run.data().SetInt(StoreKeys::CurrentParkLevel, 29);
    run.Run("click Canvas/GarageUI/PishroButton\nframes 1");
    // Index 9 has to be the goal counted by USNC; if the table is reordered, the slider check
    // below reads another goal.
    const game::RewardGoal& nitro = PishroHandler::Goals()[9];
    EXPECT_EQ(run.Ask("active " + run.Path(nitro)), "0");
    EXPECT_FLOAT_EQ((run.pishro()->*nitro.slider)->value(), 79.0f);
    EXPECT_EQ(run.data().GetInt(StoreKeys::SPLC), 0) << "index 29 is the 30th level only";
    const int bank = run.data().GetInt(StoreKeys::Bank);
    EXPECT_FALSE(run.pishro()->ClaimReward(StoreKeys::USNC, 30000));
    // Bank is a real key of the store but not a goal, so a claim on it must leave the balance
    // alone.
    EXPECT_FALSE(run.pishro()->ClaimReward("Bank", 30000)) << "only the goals of the screen";
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank);
    EXPECT_EQ(run.Ask("active Canvas/GarageUI/PishroButton/Notif"), "0");
}

}  // namespace
