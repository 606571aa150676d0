/*
 * Checks the car's gadgets on real maps: the air suspension pad, nitro, police lights, smoke,
 * horn, accessory bar and headlight timer. A test stores what the player owns, enters the map,
 * works a control by key or on-screen button, and reads the effect on the car, the panels and the
 * stored values. Pad and nitro share one pattern: holding drains a charge, release stores it, and
 * an empty charge opens a refill panel. The last test needs no map and compares random draws with
 * a generator of the same seed.
 */
#include <gtest/gtest.h>

#include "content/cars/SoundClips.h"
#include "content/garage/PartShopPanels.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/drive/PolicyLight.h"
#include "game/garage/Customizeation_V3.h"
#include "game/jobs/NosCharge.h"
#include "game/jobs/PenomaticHandler.h"
#include "game/jobs/TaqController.h"
#include "tests/content/drive/jobs/JobsGame.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using jobstest::JobsGame;

constexpr char kPad[] = "JobsCanvas/Gadgets/PenoHandler";

game::PenomaticHandler* Peno(JobsGame& game) {
    return game.engine.FindObjectOfType<game::PenomaticHandler>();
}

TEST(AirSuspension, HeldPadButtonsMoveTheHeightsAndDrainTheChargeWhichIsStoredOnRelease) {
    JobsGame game;
    game.Enter();
    game::PenomaticHandler* peno = Peno(game);
    EXPECT_FALSE(game.Active(kPad));
    // From the keys as from the touch screen: the bindings' "peno" opens the pad.
    engine::Input::Of(game.engine).SetButton("peno", true);
    // The button is down for exactly one frame, which amounts to a single press. The same pattern
    // is used for the other keys that switch something.
    game.Run("frames 1");
    engine::Input::Of(game.engine).SetButton("peno", false);
    ASSERT_TRUE(game.Active(kPad));
    EXPECT_FALSE(game.Active("JobsCanvas/Gadgets/StartEngine")) << "the pad takes the engine button's place";

    // The starting values are kept because the checks below are about changes, not about fixed
    // heights.
    const float front = peno->FrontSuspenion, rear = peno->RearSuspenion, charge = peno->PenoLeft;
    engine::Input::Of(game.engine).SetButton("front_up", true);
    game.Run("wait 2");
    engine::Input::Of(game.engine).SetButton("front_up", false);
    game.Run("frames 1");
    EXPECT_GT(peno->FrontSuspenion, front + 0.3f);
    EXPECT_FLOAT_EQ(peno->RearSuspenion, rear);
    EXPECT_NEAR(game.car()->FrontLeftWheelCollider()->suspensionDistance, peno->FrontSuspenion, 1e-4f);
    // Each held button drains 0.01 per second, so 2 s take 0.02. A full charge of 1 would last one
    // button about 100 s.
    EXPECT_NEAR(peno->PenoLeft, charge - 0.02f, 0.002f);
    EXPECT_NEAR(game.data().GetFloat("PenoCharge"), peno->PenoLeft, 1e-4f) << "stored on release";

    // Two buttons at once: both axles move and the charge drains twice as fast.
    const float before = peno->PenoLeft;
    // Press, wait and release sit in one script so that both buttons are held for the same second:
    // 2 buttons * 0.01 * 1 s = 0.02, as much as one button used in two seconds.
    game.Run("press " + std::string(kPad) + "/Peno1\npress " + std::string(kPad) +
             "/Peno3\nwait 1\nrelease " + kPad + "/Peno1\nrelease " + kPad + "/Peno3");
    EXPECT_NEAR(peno->PenoLeft, before - 0.02f, 0.002f);
    // The second button lowers the rear, while the first test step raised the front, so both
    // directions are seen.
    EXPECT_LT(peno->RearSuspenion, rear);
}

TEST(AirSuspension, AnEmptyChargeShowsTheRefillPanelWhichSellsAFullOne) {
    // One unit short of the price, and exactly the price: 1499 must be refused and 1500 must leave
    // a balance of 0.
    for (int bank : {1499, 1500}) {
        SCOPED_TRACE(bank);
        JobsGame game;
        game.data().SetFloat("PenoCharge", 0.0f);
        game.Enter();
        game.data().SetInt("Bank", bank);
        game::PenomaticHandler* peno = Peno(game);
        game.Run("click JobsCanvas/Gadgets/OpenAndClosePeno");
        const float front = peno->FrontSuspenion;
        // Pressing a pad button with nothing left both blocks the movement and brings up the
        // refill panel.
        game.Run("press " + std::string(kPad) + "/Peno0\nwait 0.5\nrelease " + kPad + "/Peno0");
        EXPECT_FLOAT_EQ(peno->FrontSuspenion, front) << "no charge, no movement " << peno->PenoLeft;
        ASSERT_TRUE(game.Active("JobsCanvas/ChargePenoPanel"));
        game.Run("click JobsCanvas/ChargePenoPanel/BuyButton");
        EXPECT_EQ(game.Pref("Bank"), bank == 1500 ? 0 : bank);
        // A purchase closes the panel by itself. A refused one leaves it open for the player to
        // close, and in both cases the car must end up free to drive.
        EXPECT_EQ(game.Active("JobsCanvas/ChargePenoPanel"), bank < 1500);
        EXPECT_FLOAT_EQ(game.data().GetFloat("PenoCharge"), bank == 1500 ? 1.0f : 0.0f);
        if (bank < 1500) game.Run("click JobsCanvas/ChargePenoPanel/CloseButton");
        EXPECT_FALSE(game.Active("JobsCanvas/ChargePenoPanel"));
        EXPECT_TRUE(game.car()->canControl);
    }
}

TEST(Nitro, HeldNitroForcesFullThrottleDrainsTheChargeAndEachReleaseIsCounted) {
    // The number of uses goes from 0 to 1 but stays at 80 once it has reached that goal.
    for (int uses : {0, 80}) {
        SCOPED_TRACE(uses);
        JobsGame game;
        game.data().SetInt("USNC", uses);
        game.Enter();
        auto* nos = game.engine.FindObjectOfType<game::NosCharge>();
        ASSERT_NE(nos, nullptr);
        EXPECT_FLOAT_EQ(nos->NosLeft, 1.0f) << "the first-run charge";
        // No gas is asked for in the script, so the full throttle read below can only come from
        // the nitro.
        game.Run("drive nitro 1\nwait 2");
        EXPECT_FLOAT_EQ(game.car()->gasInput, 1.0f);
        EXPECT_GE(game.car()->boostInput, 1.0f);
        game.Run("drive nitro 0\nframes 2");
        EXPECT_NEAR(nos->NosLeft, 0.98f, 0.002f);
        EXPECT_NEAR(game.data().GetFloat("NosCharge"), nos->NosLeft, 1e-4f);
        // One use is counted per release, so two seconds of holding add 1 and not one per frame.
        EXPECT_EQ(game.Pref("USNC"), uses == 80 ? 80 : uses + 1);
        // Only the first four characters are compared, because the charge left after 2 s lies near
        // 0.98 and its further digits depend on the frames.
        EXPECT_EQ(game.Ask("value JobsCanvas/Gadgets/NosChargeTrack/NosCharge").substr(0, 4), "0.98");

        // During a drag race the button does nothing.
        nos->onOrOffDragingNos(true);
        // The same key as before, now with the drag race switch on: no boost, no drain and no use
        // counted on release.
        game.Run("drive nitro 1\nwait 1");
        EXPECT_FLOAT_EQ(game.car()->boostInput, 0.0f);
        game.Run("drive nitro 0\nframes 2");
        EXPECT_NEAR(nos->NosLeft, 0.98f, 0.002f);
        EXPECT_EQ(game.Pref("USNC"), uses == 80 ? 80 : uses + 1);
    }
}

TEST(Nitro, AnEmptyChargeStopsTheCarUntilTheRefillPanelIsAnswered) {
    JobsGame game;
    game.data().SetFloat("NosCharge", 0.0f);
    game.Enter();
    game.Run("drive nitro 1\nwait 0.5");
    ASSERT_TRUE(game.Active("JobsCanvas/ChargeNosPanel"));
    EXPECT_FALSE(game.car()->canControl);
    // The nitro is released before the refill is bought. If it were still held, it would start to
    // drain the new charge, which must read exactly 1 at the end.
    game.Run("drive nitro 0\nframes 1\nclick JobsCanvas/ChargeNosPanel/BuyButton\nframes 1");
    // A new game holds 15000 here and the refill costs 2000.
    EXPECT_EQ(game.Pref("Bank"), 15000 - 2000);
    EXPECT_TRUE(game.car()->canControl);
    EXPECT_FALSE(game.Active("JobsCanvas/ChargeNosPanel"));
    EXPECT_FLOAT_EQ(game.data().GetFloat("NosCharge"), 1.0f);
}

TEST(PoliceLights, TheButtonSwitchesTheWornBarOrBarsOneToThreeAndTheSiren) {
    // Pairs a stored choice with the bars that must light up. Choices 1 and 3 light the bar of the
    // same number, 5 lights bars 1 to 3 together, and 0 means that no bar is fitted.
    struct Case {
        int choice;
        std::vector<int> bars;
    };
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{3, {3}}, Case{5, {1, 2, 3}}}) {
        SCOPED_TRACE(c.choice);
        JobsGame game;
        game.data().SetInt("CAR_0_PolicyLightBar", c.choice);
        game.Enter();
        constexpr char kButton[] = "JobsCanvas/Gadgets/PolicyLight";
        if (c.choice == 0) {
            EXPECT_FALSE(game.Active(kButton)) << "no light bar, no button";
            // Without a bar there is no button to press, so the remaining steps do not apply to
            // this case.
            continue;
        }
        auto* dress = game.car()->GetComponent<game::Customizeation_V3>();
        // The lookup has to reach bars that are not worn as well, since the loop below also checks
        // that those stay dark.
        auto light = [&](int bar) {
            return dress->PolicyChild(bar)->GetComponentInChildren<game::PolicyLight>(true);
        };
        engine::Input::Of(game.engine).SetButton("police", true);
        game.Run("frames 1");
        engine::Input::Of(game.engine).SetButton("police", false);
        // Runs over bars 1 to 4 and not just the expected ones, so a light that comes on by
        // mistake is noticed. Bar 4 must stay dark in each case.
        for (int bar = 1; bar <= 4; ++bar) {
            const bool on = std::find(c.bars.begin(), c.bars.end(), bar) != c.bars.end();
            ASSERT_NE(light(bar), nullptr);
            EXPECT_EQ(light(bar)->IsActive, on) << bar;
        }
        // The button itself shows the state: red while the lights are on and white when they are
        // off.
        EXPECT_EQ(game.Ask("color " + std::string(kButton)), "1.000 0.000 0.000 1.000");
        auto* siren = game.engine.Find(kButton)->GetComponent<engine::AudioSource>();
        EXPECT_TRUE(siren->isPlaying());
        game.Run("click " + std::string(kButton));
        for (int bar : c.bars) EXPECT_FALSE(light(bar)->IsActive);
        EXPECT_EQ(game.Ask("color " + std::string(kButton)), "1.000 1.000 1.000 1.000");
        EXPECT_FALSE(siren->isPlaying());
    }
}

TEST(Gadgets, SmokeHornAndTheAccessoryBarFollowTheSelectedCar) {
    JobsGame game;
    // The car's equipment is stored under its number, so these keys must carry the same 13 that is
    // stored as the selected car. The horn entry is an index into the list of horn clips.
    game.data().SetBool("CAR_13_InstallDoodzaParticle0", true);
    game.data().SetInt("CAR_13_Horn", 2);
    game.data().SetInt("CAR_Selected", 13);
    game.data().SetBool("NissanBar", true);
    game.Enter();
    auto* dress = game.car()->GetComponent<game::Customizeation_V3>();
    ASSERT_TRUE(game.Active("JobsCanvas/Gadgets/Doodza"));
    engine::Input::Of(game.engine).SetButton("smoke", true);
    game.Run("frames 1");
    EXPECT_TRUE(dress->Doodza->isPlaying());
    // The smoke runs only while the button is held, unlike the lights, which one press switches.
    engine::Input::Of(game.engine).SetButton("smoke", false);
    game.Run("frames 1");
    EXPECT_FALSE(dress->Doodza->isPlaying());

    game.Run("click JobsCanvas/Gadgets/Horn");
    auto* horn = game.engine.Find("JobsCanvas/Gadgets/Horn")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(horn->clip.name, content::HornClipIds()[2]);
    EXPECT_TRUE(horn->isPlaying());

    auto* bar = game.car()->GetComponent<game::TaqController>();
    ASSERT_NE(bar, nullptr) << "car 13 has the accessory bar";
    EXPECT_TRUE(bar->Taq->activeSelf());
    bar->Bar(false);
    EXPECT_FALSE(bar->Taq->activeSelf());

    // A second game with nothing bought and the default car, as the counterpart: the smoke button
    // and the accessory bar must be missing there.
    JobsGame plain;
    plain.Enter();
    EXPECT_FALSE(plain.Active("JobsCanvas/Gadgets/Doodza")) << "no smoke device installed";
    EXPECT_EQ(plain.car()->GetComponent<game::TaqController>(), nullptr);
}

TEST(HeadlightTimer, OnAMapTheBoughtTimerChangesTheColourOnlyWhileTheLowBeamIsOn) {
    JobsGame game;
    game.data().SetBool("CAR_0_HeadLightTimer0", true);
    game.data().SetInt("CAR_0_HeadLightTimerActive0", 1);
    game.data().SetFloat("CAR_0_HeadLightTimerDuration", 0.5f);
    game.Enter();
    const engine::Color start = game.car()->headLightColor;
    // Three periods of the 0.5 s timer pass with the lights off, so a timer that ignored the
    // lights would have changed the colour by now.
    game.Run("wait 1.5");
    EXPECT_EQ(game.car()->headLightColor, start) << "lights off: no change";
    engine::Input::Of(game.engine).SetButton("lights", true);
    game.Run("frames 1");
    engine::Input::Of(game.engine).SetButton("lights", false);
    EXPECT_TRUE(game.car()->lowBeamHeadLightsOn);
    // The waits are set against the 0.5 s period: the first change has happened by 0.6 s and
    // another by 1.1 s after the lights came on.
    game.Run("wait 0.6");
    const engine::Color first = game.car()->headLightColor;
    EXPECT_NE(first, start);
    game.Run("wait 0.5");
    EXPECT_NE(game.car()->headLightColor, first) << "a new colour every period";
    game.Run("click JobsCanvas/Gadgets/Lights");
    EXPECT_FALSE(game.car()->lowBeamHeadLightsOn);
    // The colour is read after switching off, because it stays at whatever the timer set last and
    // does not return to the first one.
    const engine::Color off = game.car()->headLightColor;
    game.Run("wait 1.5");
    EXPECT_EQ(game.car()->headLightColor, off);
}

TEST(Gadgets, TheAirportAndTheParkingCourseHaveThePadNitroAndLightsButNoJobs) {
    for (const char* map : {"Airport", "Parking"}) {
        SCOPED_TRACE(map);
        JobsGame game;
        game.Enter(map);
        EXPECT_TRUE(game.Active("JobsCanvas/Gadgets/OpenAndClosePeno"));
        EXPECT_NE(game.engine.FindObjectOfType<game::NosCharge>(), nullptr);
        // The job is looked up by its object name, so its absence shows that the map was built
        // without it.
        EXPECT_EQ(game.engine.Find("CargoController"), nullptr);
        engine::Input::Of(game.engine).SetButton("lights", true);
        game.Run("frames 1");
        engine::Input::Of(game.engine).SetButton("lights", false);
        EXPECT_TRUE(game.car()->lowBeamHeadLightsOn);
    }
}

TEST(ClaimCounters, EachStartOfTheControlsDrawsHandbrakeFirstThenDrift) {
    // Counts the seeds where exactly one of the two draws hits. Only those seeds can tell the
    // order of the draws apart: if both or neither hit, swapping them would change nothing.
    int hancOnly = 0, dricOnly = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        testsupport::HeadlessWorld world;
        // The hooks go in before any controls exist, because it is the start of the controls that
        // makes the draws.
        game::NosCharge::InstallHooks(*world.e);
        game::DATA& data = game::GameData::Of(*world.e);
        // One short of the goal of 50, so a single hit reaches it and a hit on the second start
        // would show a missing cap.
        data.SetInt("DRIC", 49);
        // Seeded after the setup and right before the controls start, so no earlier draw can shift
        // the sequence away from the expected one.
        world.e->random().InitState(seed);
        engine::Random expected(seed);
        // Both generators have the same seed, so these two calls foretell the game's draws as long
        // as they are made in the same order. A counter goes up when its draw is 6.
        const bool hanc = expected.Range(0, 10) == 6;
        const bool dric = expected.Range(0, 10) == 6;
        hancOnly += hanc && !dric;
        dricOnly += dric && !hanc;
        world.e->CreateGameObject("Controls")->AddComponent<engine::DrivingControls>();
        world.e->Tick(1.0f / 60.0f);
        ASSERT_EQ(data.GetInt("HANC"), hanc ? 1 : 0) << seed;
        ASSERT_EQ(data.GetInt("DRIC"), dric ? 50 : 49) << seed;
        world.e->CreateGameObject("Controls2")->AddComponent<engine::DrivingControls>();
        world.e->Tick(1.0f / 60.0f);
        EXPECT_LE(data.GetInt("DRIC"), 50) << "never past the goal";
    }
    // Without at least one seed of each kind, the loop would have passed for either order and
    // proved nothing about it.
    EXPECT_GT(hancOnly, 0);
    EXPECT_GT(dricOnly, 0);
}

}  // namespace
