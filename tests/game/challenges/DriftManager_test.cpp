/*
 * Drives a DriftManager through slides and straights one frame at a time and checks what the
 * player sees and earns. Sliding feeds the speed and the drifting flag before each StartDrift
 * call, and Straight clears the flag and repeats EndDrift. A slide first fills the warm-up bar,
 * then collects points under a rising multiplier, and pays into the bank once a short grace has
 * passed. The tests read the results from the manager's public fields, its widgets and the stored
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/Dollar.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/DriftManager.h"
#include "tests/game/drive/DriveWorld.h"

namespace {

using game::StoreKeys;

// A drift manager with its bar, panel and texts, fed as the player's car feeds it.
struct DriftWorld : drivetest::DriveWorld {
    DriftWorld() {
        // All widgets are assigned before the first frame runs, so the manager never ticks with an
        // empty reference. The bank starts at 1000, which lets a test tell a payout from an
        // untouched balance.
        engine::GameObject* root = engine.CreateGameObject("Drift");
        drift = root->AddComponent<game::DriftManager>();
        drift->delaySliderImage = root->CreateChild("Bar")->AddComponent<engine::Image>();
        drift->delaySliderImage->SetFillAmount(0.0f);
        drift->driftPointsPanel = root->CreateChild("Panel");
        drift->driftPointsPanel->SetActive(false);
        drift->driftPointsText = drift->driftPointsPanel->CreateChild("Points")->AddComponent<engine::Text>();
        drift->multiplierText =
            drift->driftPointsPanel->CreateChild("Multiplier")->AddComponent<engine::Text>();
        drift->Give = root->CreateChild("Give")->AddComponent<engine::Text>();
        data().SetInt(StoreKeys::Bank, 1000);
        Frames(1);
    }
    // Frames of sliding at a speed (the car calls StartDrift every physics step; once a frame here).
    void Sliding(float seconds, float speed) {
        // One second gives 60 frames; a fraction of a frame is cut off.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            drift->speed = speed;
            drift->isDriftingTemp = true;
            drift->StartDrift();
            Frames(1);
        }
    }
    void Straight(float seconds) {
        drift->isDriftingTemp = false;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            // EndDrift is repeated every frame, so the grace can run out and calls after the
            // payout are exercised too.
            drift->EndDrift();
            Frames(1);
        }
    }
    int Bank() { return data().GetInt(StoreKeys::Bank); }
    game::DriftManager* drift = nullptr;
};

TEST(DriftManager, ASlideThatEndsBeforeTheWarmUpPaysNothing) {
    DriftWorld w;
    w.Sliding(1.0f, 100.0f);  // the bar needs about 1.7 s at 100
    EXPECT_FALSE(w.drift->canDrift);
    // One second out of about 1.7 fills roughly 0.59 of the bar, hence more than half but not
    // complete.
    EXPECT_GT(w.drift->delaySliderImage->fillAmount(), 0.5f);
    w.Straight(1.0f);
    EXPECT_FALSE(w.drift->isDrifting);
    EXPECT_EQ(w.Bank(), 1000);
    EXPECT_FALSE(w.drift->driftPointsPanel->activeSelf());
    EXPECT_EQ(w.drift->delaySliderImage->fillAmount(), 0.0f);
}

TEST(DriftManager, MultiplierRisesEveryTenSecondsAndThePayoutIsFloorOfPointsTimesIt) {
    DriftWorld w;
    w.Sliding(1.8f, 100.0f);
    ASSERT_TRUE(w.drift->canDrift);
    EXPECT_TRUE(w.drift->driftPointsPanel->activeSelf());
    EXPECT_EQ(w.drift->multiplierText->text, "1x");
    // Time is counted from the end of the warm-up: 1.8 + 10.2 = 12 s of sliding less about 1.7 s
    // leaves 10.3 s, just past the first step. The next 10 s reach 20.3 s and 3x, and the last 4.8
    // s end at 25.1 s, still short of a fourth step.
    w.Sliding(10.2f, 100.0f);
    EXPECT_EQ(w.drift->multiplierText->text, "2x");
    w.Sliding(10.0f, 100.0f);
    EXPECT_EQ(w.drift->multiplierText->text, "3x");
    w.Sliding(4.8f, 100.0f);
    // Read before the slide ends, because the payout resets the multiplier and the expected sum
    // needs the values from before it.
    const float points = w.drift->driftPoints;
    EXPECT_EQ(w.drift->driftPointsText->text, "+" + std::to_string(static_cast<int>(std::floor(points))));
    // The grace: half a second without growth, then the pay-out.
    w.Straight(0.3f);
    EXPECT_TRUE(w.drift->isDrifting);
    EXPECT_FLOAT_EQ(w.drift->driftPoints, points);
    w.Straight(0.5f);
    EXPECT_FALSE(w.drift->isDrifting);
    // The product is floored, not the points: 10.5 points at 3x pay 31, while flooring first would
    // give 30.
    const int paid = static_cast<int>(std::floor(points * 3.0f));
    EXPECT_EQ(w.Bank(), 1000 + paid);
    EXPECT_EQ(w.prefs->GetInt(StoreKeys::DR), paid);
    EXPECT_EQ(w.drift->Give->text, game::Dollar::Format(paid));
    EXPECT_FLOAT_EQ(w.drift->multiplier, 1.0f);
    EXPECT_FALSE(w.drift->driftPointsPanel->activeSelf());
    w.Straight(1.0f);
    EXPECT_EQ(w.Bank(), 1000 + paid) << "paid once";
}

TEST(DriftManager, AtSpeedZeroTheWarmUpNeverCompletes) {
    DriftWorld w;
    // Five seconds is about three times the warm-up at speed 100, so an empty bar shows that
    // filling depends on speed and not on time alone.
    w.Sliding(5.0f, 0.0f);
    EXPECT_FALSE(w.drift->canDrift);
    EXPECT_EQ(w.drift->delaySliderImage->fillAmount(), 0.0f);
}

}  // namespace
