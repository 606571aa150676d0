/*
 * Plays the cargo job as a player would: short scripts teleport the car, click buttons and let
 * time pass, and the checks then read panels, stored values and the police car. Most tests enter a
 * map and call TakeLoad, which leaves the load on board and the car free to drive. From that state
 * each goes its own way, such as delivering, driving through the zone, being caught or getting
 * away. The helpers look up the job and its police car afresh on each call, because police cars
 * come and go during a run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/drive/CityMap.h"
#include "engine/audio/AudioSource.h"
#include "engine/vehicle/AIDriver.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/CargoPrize.h"
#include "game/jobs/Police_AI_Catch.h"
#include "tests/content/drive/jobs/JobsGame.h"

namespace {

using jobstest::JobsGame;

constexpr char kPickupPanel[] = "JobsCanvas/SendCargoPanel";
constexpr char kPrizePanel[] = "JobsCanvas/PrizeCargoPanel";
constexpr char kCaught[] = "JobsCanvas/CatchFromPolice/CatchedPolice";
constexpr char kCatchBar[] = "JobsCanvas/CatchFromPolice/CatchSlider";

game::CargoController* Job(JobsGame& game) {
    return game.engine.FindObjectOfType<game::CargoController>();
}

// Gives the first car of the job's police list, or null when the list is empty. The tests read
// null as "the police have given up" or "no chase yet".
engine::GameObject* Police(JobsGame& game) {
    std::vector<engine::GameObject*> cars = Job(game)->PoliceCars();
    return cars.empty() ? nullptr : cars.front();
}

// Straight-line distance in metres between the police car and the player. With no police car the
// result is -1, a value no real distance can have.
float PoliceDistance(JobsGame& game) {
    engine::GameObject* police = Police(game);
    return police ? glm::length(police->transform()->position() - game.car()->transform()->position())
                  : -1.0f;
}

// Stops at the lit pickup point, takes the load and lets the police set off.
void TakeLoad(JobsGame& game) {
    game.Run("teleport SendPlace\nwait 0.5");
    // A fatal assertion leaves only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_TRUE(game.Active(kPickupPanel)) << "the panel shows once the car stands in the zone";
    EXPECT_FALSE(game.car()->canControl) << "the car is held while the panel shows";
    game.Run("click " + std::string(kPickupPanel) + "/OkPanel\nframes 2");
    EXPECT_FALSE(game.Active(kPickupPanel));
    EXPECT_TRUE(game.car()->canControl);
}

TEST(CargoJob, AFullDeliveryPaysTheRunCountsItUpToTwentyAndStartsOver) {
    // The stored count goes 0 to 1 and 19 to 20, while 20 stays at 20, so the three starts cover
    // an ordinary run, the last step and the cap.
    for (int before : {0, 19, 20}) {
        SCOPED_TRACE(before);
        JobsGame game;
        game.data().SetInt("TCC", before);
        game.Enter();
        game::CargoController* job = Job(game);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(game.Ask("get CargoController.IsCargoOrNot"), "0");
        ASSERT_NE(job->LitPickup(), nullptr);

        TakeLoad(game);
        EXPECT_TRUE(job->IsCargoOrNot);
        EXPECT_FALSE(job->LitPickup()->activeSelf()) << "the pickup point goes out";
        engine::GameObject* police = Police(game);
        ASSERT_NE(police, nullptr) << "a police car sets off after the load";
        // The chase is set up by pointing the driver at the player's car object, so the target
        // follows the car wherever it goes.
        EXPECT_EQ(police->GetComponent<engine::AIDriver>()->target, game.car()->gameObject());
        EXPECT_FLOAT_EQ(police->GetComponent<engine::AudioSource>()->volume,
                        game.data().GetFloat("EffectVol"));
        EXPECT_EQ(police->GetComponent<engine::AudioSource>()->clip.name, "gen:siren-1");
        // Measured right after the police set off. Three seconds later the gap must have shrunk by
        // more than 5 m, enough to rule out a car that merely settles on its wheels.
        const float start = PoliceDistance(game);
        game.Run("wait 3");
        EXPECT_LT(PoliceDistance(game), start - 5.0f) << "the police drive towards the player";

        // Read just before the delivery, so that the difference after the claim is the prize
        // alone.
        const int bank = game.Pref("Bank");
        game.Run("teleport GetPlace\nwait 0.5");
        EXPECT_EQ(Police(game), nullptr) << "the police give up in the delivery zone";
        ASSERT_TRUE(game.Active(kPrizePanel));
        EXPECT_FALSE(game.car()->canControl);
        // This field holds the prize as text with a comma before the thousands, the same text the
        // panel shows. It is read before the claim so that the amount compared is the one that was
        // offered.
        const std::string prize = game.engine.FindObjectOfType<game::CargoPrize>()->RccPlayerName;
        EXPECT_EQ(game.Ask("text " + std::string(kPrizePanel) + "/Amount"), prize);
        game.Run("click " + std::string(kPrizePanel) + "/ClaimButton\nframes 1");
        // More than 1999 above the old balance means that the prize is at least 2,000.
        EXPECT_GT(game.Pref("Bank"), bank + 1999) << prize;
        // The part before the comma counts thousands and the part after it units: "2,450" gives 2
        // * 1000 + 450 = 2450. This works for amounts with exactly one comma, from 1,000 to
        // 999,999.
        EXPECT_EQ(game.Pref("Bank"), bank + std::stoi(prize.substr(0, prize.find(','))) * 1000 +
                                         std::stoi(prize.substr(prize.find(',') + 1)));
        EXPECT_EQ(game.Pref("TCC"), before == 20 ? 20 : before + 1);
        EXPECT_FALSE(game.Active(kPrizePanel));
        EXPECT_TRUE(game.car()->canControl);
        EXPECT_FALSE(job->IsCargoOrNot);
        // The next run may start at another pickup point, so the job is asked again for the lit
        // one.
        ASSERT_NE(job->LitPickup(), nullptr);
        EXPECT_TRUE(job->LitPickup()->activeSelf()) << "a new run is offered";
    }
}

TEST(CargoJob, DrivingThroughTheDeliveryZoneSendsThePoliceAwayButPaysOnlyOnceStoppedInside) {
    JobsGame game;
    game.Enter();
    TakeLoad(game);
    ASSERT_NE(Police(game), nullptr);
    engine::GameObject* delivery = nullptr;
    // The job holds many delivery points and lights one for the current load. That one is found by
    // its active flag, since which one it is depends on a draw.
    for (engine::GameObject* point : Job(game)->CargoGetArray)
        if (point->activeSelf()) delivery = point;
    ASSERT_NE(delivery, nullptr);
    const glm::vec3 at = delivery->transform()->position();
    // Along its east-west road, 60 m before it, heading east: through the zone without stopping.
    game.Run("teleport " + std::to_string(at.x - 60.0f) + " 0.6 " + std::to_string(at.z - 3.5f) +
             " 90\ndrive gas 1");
    // The drive is stepped one frame at a time so that the moment inside the zone is seen. It ends
    // 20 m past the point, or after 600 frames if the car never gets there.
    bool inside = false;
    for (int i = 0; i < 600 && game.car()->transform()->position().x < at.x + 20.0f; ++i) {
        game.Run("frames 1");
        // Once set, the flag stays set. Only x is compared, because the road runs along x and the
        // car keeps its z.
        inside = inside || std::abs(game.car()->transform()->position().x - at.x) < 5.0f;
    }
    game.Run("drive gas 0");
    ASSERT_TRUE(inside);
    EXPECT_EQ(Police(game), nullptr) << "the police give up as soon as the car is inside";
    EXPECT_FALSE(game.Active(kPrizePanel)) << "no prize while moving";
    // The point stays lit because the load has not been handed over: passing through ends the
    // chase but not the run.
    EXPECT_TRUE(delivery->activeSelf());
}

TEST(CargoJob, RefusingFreesTheCarAndTheOfferComesBackOnlyAfterReEntering) {
    JobsGame game;
    game.Enter();
    game.Run("teleport SendPlace\nwait 0.5");
    ASSERT_TRUE(game.Active(kPickupPanel));
    // The car still stands in the zone during this half second, so the check also shows that the
    // refused offer does not pop up again by itself.
    game.Run("click " + std::string(kPickupPanel) + "/ClosePanel\nwait 0.5");
    EXPECT_FALSE(game.Active(kPickupPanel));
    EXPECT_TRUE(game.car()->canControl);
    EXPECT_EQ(Police(game), nullptr);
    // The 0.3 s spent elsewhere let the zone notice that the car has left. Without that pause the
    // return could look like one unbroken stay.
    game.Run("teleport 0 0.6 -540\nwait 0.3\nteleport SendPlace\nwait 0.5");
    EXPECT_TRUE(game.Active(kPickupPanel)) << "offered again after leaving and coming back";
}

TEST(CargoJob, StandingStillWithThePoliceCloseForFifteenSecondsIsCaughtAndTheRunStartsOver) {
    JobsGame game;
    game.Enter();
    TakeLoad(game);
    // A careless player: the police reach the car and stay.
    game.Run("wait 6");
    // The bar is shown once the police are near, so both checks together establish that the count
    // towards being caught has begun.
    EXPECT_LT(PoliceDistance(game), 50.0f);
    EXPECT_TRUE(game.Active(kCatchBar));
    // This makes 14 s since the load was taken. Even if the police had been close from the first
    // moment, 15 s could not have passed.
    game.Run("wait 8");
    EXPECT_FALSE(game.Active(kCaught)) << "not before 15 s within reach";
    // Now 22 s have passed since the load was taken, which leaves the police up to 7 s to arrive
    // before the 15 s of closeness begin.
    game.Run("wait 8");
    ASSERT_TRUE(game.Active(kCaught));
    EXPECT_TRUE(game.car()->canControl) << "being caught does not hold the car";

    game.Run("click " + std::string(kCaught) + "/RetryButton\nframes 2");
    EXPECT_FALSE(game.Active(kCaught));
    EXPECT_FALSE(game.Active(kCatchBar));
    EXPECT_EQ(Police(game), nullptr);
    game::CargoController* job = Job(game);
    EXPECT_FALSE(job->IsCargoOrNot);
    // Retrying drops the load, so no delivery point may stay lit and a pickup point must be lit
    // instead.
    for (engine::GameObject* delivery : job->CargoGetArray) EXPECT_FALSE(delivery->activeSelf());
    ASSERT_NE(job->LitPickup(), nullptr);
    EXPECT_TRUE(job->LitPickup()->activeSelf());
}

TEST(CargoJob, APoliceCarLeftBeyondTwoHundredIsReplacedHalfASecondLaterNextToThePlayer) {
    // The stored count of police cars shaken off rises from 0 to 1 but stays at 80 once it is
    // there.
    for (int before : {0, 80}) {
        SCOPED_TRACE(before);
        JobsGame game;
        game.data().SetInt("LOPC", before);
        game.Enter();
        TakeLoad(game);
        engine::GameObject* first = Police(game);
        ASSERT_NE(first, nullptr);
        const glm::vec3 far = first->transform()->position() + glm::vec3(0.0f, 0.0f, 0.0f);
        // Put the car far away along a road: the police give up.
        const float x = far.x > 0.0f ? far.x - 600.0f : far.x + 600.0f;
        game.Run("teleport " + std::to_string(x) + " 0.6 " + std::to_string(far.z) + "\nframes 2");
        EXPECT_EQ(Police(game), nullptr);
        EXPECT_EQ(game.Pref("LOPC"), before == 80 ? 80 : before + 1);
        // Two frames and 0.4 s are still short of the half second. The next 0.2 s carry the time
        // past it.
        game.Run("wait 0.4");
        EXPECT_EQ(Police(game), nullptr) << "not before 0.5 s";
        game.Run("wait 0.2");
        engine::GameObject* second = Police(game);
        ASSERT_NE(second, nullptr);
        const glm::vec3 offset = second->transform()->position() - game.car()->transform()->position();
        // The replacement appears 10 m away on both x and z, in world axes rather than relative to
        // the car's heading. The 1 m of slack covers what it may have moved since it appeared.
        EXPECT_NEAR(offset.x, 10.0f, 1.0f);
        EXPECT_NEAR(offset.z, 10.0f, 1.0f);
    }
}

TEST(CargoJob, DrivingFlatOutAlongTheRoadShakesThePoliceOff) {
    JobsGame game;
    game.data().SetInt("CAR_Selected", 12);
    game.Enter();
    game::CargoController* job = Job(game);
    // A pickup with the longest straight road ahead (north).
    for (int i = 0; i < 50 && job->LitPickup()->transform()->position().z > -300.0f; ++i)
        game.Run("call CargoController.ActiveRandomSendCargo");
    // The pickup is drawn at random and redrawn up to 50 times. This stops the test if no draw
    // gave a point far enough down the road, since the escape needs the long run-up.
    ASSERT_LT(job->LitPickup()->transform()->position().z, -300.0f);
    TakeLoad(game);
    game.Run("drive gas 1");
    bool escaped = false;
    // At most 60 half seconds, so 30 s of full throttle. The loop ends as soon as the stored count
    // shows that a police car was left behind.
    for (int i = 0; i < 60 && !escaped; ++i) {
        game.Run("wait 0.5");
        escaped = game.Pref("LOPC") > 0;
    }
    game.Run("drive gas 0");
    EXPECT_TRUE(escaped) << "police at " << PoliceDistance(game) << " m, car at " << game.car()->speed
                         << " km/h";
    EXPECT_FALSE(game.Active(kCaught));
}

TEST(CargoJob, OnTheMountainMapTheJobRunsWithoutPolice) {
    JobsGame game;
    // The City's content under the mountain map's scene name.
    game.engine.sceneManager().Register("chalosmap",
                                        [](engine::Scene& s) { content::CityMap::Build(s, false); });
    game.Enter("chalosmap");
    game::CargoController* job = Job(game);
    ASSERT_NE(job, nullptr);
    // The decision follows the scene's name, which is why the City's own content can stand in for
    // the mountain map here.
    EXPECT_FALSE(job->WithPolice());
    TakeLoad(game);
    EXPECT_TRUE(job->IsCargoOrNot);
    game.Run("wait 2");
    // Searching the whole scene by tag would also find a police car that is not in the job's own
    // list.
    EXPECT_TRUE(game.engine.FindGameObjectsWithTag("PoliceAI").empty());
    EXPECT_FALSE(game.Active(kCatchBar));
    game.Run("teleport GetPlace\nwait 0.5");
    ASSERT_TRUE(game.Active(kPrizePanel));
    game.Run("click " + std::string(kPrizePanel) + "/ClaimButton\nframes 1");
    // A delivery counts towards the same stored total with or without a chase.
    EXPECT_EQ(game.Pref("TCC"), 1);
}

TEST(CargoJob, AMapWithoutItsPointsLogsOneLineAndRunsNoJob) {
    JobsGame game;
    game.Enter();
    // A second controller in a scene that already has a working one. It has no points of its own,
    // finds that out within the first two frames and switches itself off.
    auto* broken = game.engine.CreateGameObject("BrokenJob")->AddComponent<game::CargoController>();
    game.Run("frames 2");
    EXPECT_TRUE(game.Logged("CargoController: no delivery points (CargoGet); the cargo job is off"));
    EXPECT_FALSE(broken->enabled());
    game.Run("call CargoController.ActiveRandomSendCargo");  // the City's own job still runs
    EXPECT_TRUE(Job(game)->LitPickup()->activeSelf());
}

}  // namespace
