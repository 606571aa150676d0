/*
 * Covers the paid services, fuel and repair, and the file their prices come from. The service
 * tests set a balance around the price, walk through the panel's buttons in order, and check
 * money, car and panels after each step. A refused payment must change nothing but show a notice,
 * and the player must be able to close the panel and drive on. The price test takes a valid text,
 * spoils one entry at a time and expects an error that names it.
 */
#include <gtest/gtest.h>

#include "content/drive/jobs/JobPrices.h"
#include "game/jobs/FixCar.h"
#include "tests/content/drive/jobs/JobsGame.h"

namespace {

using jobstest::JobsGame;

constexpr char kFuelPanel[] = "JobsCanvas/PompBenzinPanel";
constexpr char kNotEnough[] = "JobsCanvas/Notices/NotEnoughMoney";

TEST(FuelStation, StopEngineOffNozzlePaysTheFixedPriceOrShowsTheNotice) {
    struct Case {
        int bank;
        bool fills;
    };
    // One below the price, exactly the price, and plenty. With 500 the balance must come out at 0,
    // so the comparison has to allow equality.
    for (const Case& c : {Case{499, false}, Case{500, true}, Case{20000, true}}) {
        SCOPED_TRACE(c.bank);
        JobsGame game;
        game.Enter();
        game.data().SetInt("Bank", c.bank);
        // A partly filled tank makes both outcomes visible: it rises to 100 when paid for and
        // stays near 40 when refused.
        game.car()->fuelTank = 40.0f;
        game.Run("teleport PompBenzin\nwait 0.5");
        ASSERT_TRUE(game.Active(kFuelPanel));
        EXPECT_FALSE(game.car()->canControl);
        // The panel has two stages. The nozzle is offered only after the engine has been switched
        // off, so the first stage must be showing and the second hidden until then.
        EXPECT_TRUE(game.Active(std::string(kFuelPanel) + "/BeforeTurnOffCar"));
        EXPECT_FALSE(game.Active(std::string(kFuelPanel) + "/AfterTurnOffCar"));
        game.Run("click " + std::string(kFuelPanel) + "/BeforeTurnOffCar/TurnOffButton\nframes 3");
        EXPECT_FALSE(game.car()->engineRunning);
        ASSERT_TRUE(game.Active(std::string(kFuelPanel) + "/AfterTurnOffCar"));
        EXPECT_FALSE(game.Active(std::string(kFuelPanel) + "/BeforeTurnOffCar"));

        game.Run("click " + std::string(kFuelPanel) + "/AfterTurnOffCar/NazelButton\nframes 3");
        if (c.fills) {
            EXPECT_EQ(game.Pref("Bank"), c.bank - 500);
            EXPECT_FLOAT_EQ(game.car()->fuelTank, 100.0f);
            // The gauge runs from 0 to 1, with 1 for the full 100.
            EXPECT_EQ(game.Ask("value DrivingControlsCanvas/Dashboard/FuelGaugeTrack/FuelGauge"), "1");
            EXPECT_FALSE(game.Active(kFuelPanel)) << "the next step closes the panel";
            EXPECT_TRUE(game.car()->canControl);
            EXPECT_FALSE(game.car()->engineRunning) << "the engine stays off until started";
            EXPECT_EQ(game.Ask("text JobsCanvas/Dollar/MoneyText"), game::Dollar::Format(c.bank - 500));
        } else {
            EXPECT_EQ(game.Pref("Bank"), c.bank);
            EXPECT_NEAR(game.car()->fuelTank, 40.0f, 0.1f) << "only what the idling engine burnt";
            // The engine has burnt a little while idling, so slightly less than 40 of 100 reads as
            // 0.39 and some digits. Cut to three characters that is 0.3.
            EXPECT_EQ(game.Ask("value DrivingControlsCanvas/Dashboard/FuelGaugeTrack/FuelGauge").substr(0, 3),
                      "0.3")
                << "the gauge";
            EXPECT_TRUE(game.Active(kNotEnough));
            EXPECT_TRUE(game.Active(kFuelPanel)) << "the panel stays open";
            // Closing by hand is the way out after a refusal, and it has to release the car just
            // as a paid filling does.
            game.Run("click " + std::string(kFuelPanel) + "/ClosePanel\nframes 3");
            EXPECT_FALSE(game.Active(kFuelPanel));
            EXPECT_TRUE(game.car()->canControl);
        }
    }
}

TEST(FuelStation, OnlyTheCityUsesUpFuel) {
    for (const char* map : {"City", "Airport", "Parking"}) {
        SCOPED_TRACE(map);
        JobsGame game;
        game.Enter(map);
        // The expectation is worked out from the map's name: true for the City and false for the
        // other two.
        EXPECT_EQ(game.car()->useFuelConsumption, std::string(map) == "City");
        const float before = game.car()->fuelTank;
        game.Run("drive gas 1\nwait 3\ndrive gas 0");
        // Three seconds of full throttle make the use of fuel plain. Where it is off, the tank
        // must not be any lower than before.
        EXPECT_EQ(game.car()->fuelTank < before, std::string(map) == "City");
    }
}

TEST(Repair, PaysRepairsBehindTheLoadingPanelForFourSecondsAndCountsUpToTwenty) {
    struct Case {
        int bank, ficc;
        bool repairs;
    };
    // The first case is one short of the price. The second has exactly enough and moves the count
    // from 0 to 1, and the third starts at 20, where the count must stay.
    for (const Case& c : {Case{2499, 0, false}, Case{2500, 0, true}, Case{9000, 20, true}}) {
        SCOPED_TRACE(c.bank);
        JobsGame game;
        game.Enter();
        game.data().SetInt("Bank", c.bank);
        game.data().SetInt("FICC", c.ficc);
        game.Run("click JobsCanvas/FixButton\nframes 1");
        EXPECT_TRUE(game.Active("JobsCanvas/FixCarPanel"));
        EXPECT_FALSE(game.car()->canControl);
        // Cleared before the click, so that a set flag read afterwards comes from the repair and
        // not from an earlier one.
        game.car()->repairNow = false;
        game.Run("click JobsCanvas/FixCarPanel/OkFixButton");
        if (!c.repairs) {
            EXPECT_EQ(game.Pref("Bank"), c.bank);
            EXPECT_TRUE(game.Active(kNotEnough));
            EXPECT_EQ(game.Pref("FICC"), c.ficc);
            game.Run("click JobsCanvas/FixCarPanel/CloseButton");
            EXPECT_FALSE(game.Active("JobsCanvas/FixCarPanel"));
            EXPECT_TRUE(game.car()->canControl);
            continue;
        }
        EXPECT_EQ(game.Pref("Bank"), c.bank - 2500);
        EXPECT_TRUE(game.car()->repairNow || game.Active("JobsCanvas/FixCarPanel/LoadingPanel"));
        EXPECT_TRUE(game.Active("JobsCanvas/FixCarPanel/LoadingPanel"));
        EXPECT_EQ(game.Pref("FICC"), c.ficc == 20 ? 20 : c.ficc + 1);
        // The close button is clicked in the middle of the repair and must have no effect: after
        // 3.5 s the panel is still up and the car held. The 0.6 s that follow bring the total to
        // 4.1 s, just past the end.
        game.Run("click JobsCanvas/FixCarPanel/CloseButton\nwait 3.5");
        EXPECT_FALSE(game.car()->canControl) << "no driving while it is repaired";
        EXPECT_TRUE(game.Active("JobsCanvas/FixCarPanel"));
        game.Run("wait 0.6");
        EXPECT_TRUE(game.car()->canControl);
        EXPECT_FALSE(game.Active("JobsCanvas/FixCarPanel"));
        EXPECT_FALSE(game.engine.FindObjectOfType<game::FixCar>()->repairing());
    }
}

TEST(JobPrices, TheShippedFileReadsAndABadEntryIsNamedWithItsFile) {
    // The result converts to true when the file was read and otherwise carries an error text,
    // which is printed if the check fails.
    auto shipped = content::LoadJobPrices(content::JobPricesFile());
    ASSERT_TRUE(shipped) << shipped.error();
    EXPECT_EQ(shipped->fuel, "500");
    EXPECT_GT(shipped->cargoBase, 0);

    // A small but complete set of prices. Amounts are written as strings with a comma before the
    // thousands.
    const std::string good =
        R"({"CargoPrize": {"base": "2,000", "perKm": "4,000"}, "TimedCargoPrize": {"base": "3,000", "perKm": "0"},
            "PompBenzin": {"RccPlayerName": "500"}, "FixCar": {"RccPlayerName": "2,500"},
            "PenomaticHandler": {"RccPlayerName": "1,500"}, "NosRefill": {"RccPlayerName": "2,000"}})";
    // The untouched text has to be accepted first. Otherwise the failures below could come from
    // something other than the entry that each case spoils.
    ASSERT_TRUE(content::ParseJobPrices(good, "jobs.json"));
    struct Case {
        std::string from, to, named;
    };
    // Each case spoils one thing: digits wrongly grouped, a number in place of a string, a base of
    // zero, a missing entry, and a negative rate. A rate of "0" is fine, as the good text shows,
    // while a base of "0" is not.
    const Case cases[] = {{"\"2,500\"", "\"2,50\"", "FixCar.RccPlayerName"},
                          {"\"500\"", "500", "PompBenzin.RccPlayerName"},
                          {"\"base\": \"2,000\"", "\"base\": \"0\"", "CargoPrize.base"},
                          {"\"NosRefill\"", "\"Nitro\"", "NosRefill"},
                          {"\"perKm\": \"0\"", "\"perKm\": \"-1\"", "TimedCargoPrize.perKm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::string text = good;
        // Replaces the first match only, so each search text must occur in the good text and hit
        // the intended entry first. If it did not occur at all, replace would throw.
        text.replace(text.find(c.from), c.from.size(), c.to);
        auto parsed = content::ParseJobPrices(text, "assets/prices/jobs.json");
        ASSERT_FALSE(parsed);
        // The path passed in is used only to label the error, so the reader of a message knows
        // which file to open.
        EXPECT_NE(parsed.error().find("assets/prices/jobs.json: "), std::string::npos) << parsed.error();
        EXPECT_NE(parsed.error().find(c.named), std::string::npos) << parsed.error();
    }
    EXPECT_FALSE(content::ParseJobPrices("{", "x.json"));
}

}  // namespace
