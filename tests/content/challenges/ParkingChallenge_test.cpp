/*
 * Plays the parking challenge through the script driver and also checks its level data directly.
 * ParkingRun enters the map at a stored level; its helpers drive into the first bay or into a
 * chosen obstacle, and the tests read the result from the screen texts, the ParkManager and the
 * store. Winning, losing by time and losing by touches each have a test, and so do the last level,
 * the help box and the yard around the courses. Levels are stored and indexed from 0, while the
 * texts for the player count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "content/drive/ParkingDressing.h"
#include "content/drive/ParkingLevels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/CurrentLevelAsPassed.h"
#include "game/challenges/ParkManager.h"
#include "tests/content/challenges/ChallengeGame.h"

namespace {

using challengetest::ChallengeGame;
using game::StoreKeys;

// The parking map entered from the garage's map button at a stored level.
struct ParkingRun : ChallengeGame {
    explicit ParkingRun(int level) {
        Boot();
        // Stored before the map is loaded, because the map picks its level from the store as it
        // starts.
        data().SetInt(StoreKeys::CurrentParkLevel, level);
        Run("call GoToCity.LoadParking\nwaitscene Parking 10\nframes 3");
    }
    game::ParkManager* manager() { return engine.FindObjectOfType<game::ParkManager>(); }
    float Z() { return car()->transform()->position().z; }
    // Drives straight up to the bay of level 1 and stops in it, as a player on the pedals would.
    void DriveIntoTheFirstBay() {
        // The bay's position is its centre. The car speeds up to 28 or until 18 units before the
        // centre, rolls on to 3.5 units before it and brakes over the rest.
        const float bayZ = content::ParkingLevels()[0].bay.z;
        Run("drive gas 1");
        for (int i = 0; i < 600 && car()->speed < 28.0f && Z() < bayZ - 18.0f; ++i) Run("frames 1");
        Run("drive gas 0");
        for (int i = 0; i < 900 && Z() < bayZ - 3.5f; ++i) Run("frames 1");
        Run("drive brake 1");
        for (int i = 0; i < 600 && car()->speed > 2.0f; ++i) Run("frames 1");
        // The hand brake takes over from the foot brake so that the car stays put while the
        // parking bar fills.
        Run("drive brake 0\ndrive handbrake 1\nwait 1");
    }
    // Puts the car a few metres short of `o`, facing it, and drives into it until the accident sound.
    void DriveInto(const content::ParkingObstacle& o) {
        engine::AudioSource* source = manager()->Effects;
        Run("drive gas 0\ndrive handbrake 0");
        // The loop below ends when the sound plays, so one left over from an earlier touch would
        // end it before the car has moved.
        source->Stop();
        car()->rigid()->SetVelocity({});
        // Half the obstacle's depth plus 4 units from its centre, on the low z side: for a depth
        // of 2 the car's origin starts 5 units away. The identity rotation then faces it along +z.
        car()->rigid()->MovePosition(o.centre + glm::vec3(0.0f, 0.0f, -(o.size.z * 0.5f + 4.0f)));
        car()->rigid()->MoveRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Run("frames 2\ndrive gas 1");
        // Gives up after 120 frames, so a touch that makes no sound doesn't hang the test.
        for (int i = 0; i < 120 && !source->isPlaying(); ++i) Run("frames 1");
        Run("drive gas 0\ndrive brake 0\nwait 0.5");
    }
};

// A box on the ground seen from above: x and z ranges.
struct Footprint {
    // The y of these two points holds the world's z.
    glm::vec2 min, max;
    // Takes full sizes and drops the height: centre x 10 and width 2 give 9 to 11.
    static Footprint Of(glm::vec3 centre, glm::vec3 size) {
        return {{centre.x - size.x * 0.5f, centre.z - size.z * 0.5f},
                {centre.x + size.x * 0.5f, centre.z + size.z * 0.5f}};
    }
    // Strict comparisons: boxes that merely share an edge don't overlap.
    bool Overlaps(const Footprint& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // Here a shared edge still counts as inside.
    bool Inside(const Footprint& o) const {
        return min.x >= o.min.x && max.x <= o.max.x && min.y >= o.min.y && max.y <= o.max.y;
    }
};

TEST(ParkingChallenge, SixtyLevelsGrowHarder) {
    const auto levels = content::ParkingLevels();
    ASSERT_EQ(levels.size(), 60u);
    // The list is compared near its two ends, so a level in between may be easier than its
    // neighbour.
    EXPECT_GT(levels.front().bayWidth, levels.back().bayWidth);
    EXPECT_GT(levels.front().bayLength, levels.back().bayLength);
    EXPECT_GT(levels.front().timeLimit, levels[58].timeLimit);
    EXPECT_LT(levels.front().obstacles.size(), levels.back().obstacles.size());
    EXPECT_FALSE(levels.front().reverse);
    EXPECT_TRUE(levels.back().reverse);
    EXPECT_EQ(levels.front().prize, "500");
    EXPECT_EQ(levels.back().prize, "3,450");
    for (size_t i = 1; i < levels.size(); ++i) {
        // Obstacles are compared by number alone. Two neighbouring levels that differ just in
        // where the obstacles stand would count as a repeat.
        const bool same = levels[i].bay == levels[i - 1].bay && levels[i].start == levels[i - 1].start &&
                          levels[i].obstacles.size() == levels[i - 1].obstacles.size() &&
                          levels[i].bayWidth == levels[i - 1].bayWidth;
        EXPECT_FALSE(same) << "level " << i << " repeats the one before";
        EXPECT_GE(levels[i].bayWidth, 2.7f) << "the widest car still fits";
    }
}

TEST(ParkingChallenge, StoppingInTheBayWinsPaysAndOpensTheNextLevel) {
    ParkingRun run(0);
    game::ParkManager* park = run.manager();
    ASSERT_NE(park, nullptr);
    ASSERT_NE(run.car(), nullptr);
    EXPECT_EQ(run.Ask("active Levels/Level0"), "1");
    EXPECT_EQ(run.Ask("active ParkingCanvas/PrizePark"), "0");
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "3");
    // Formatted by the game's own function, so the test follows the level's time limit if it
    // changes.
    const std::string full = game::ParkManager::FormatTime(content::ParkingLevels()[0].timeLimit);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/TimerTXT"), full);
    // Two seconds pass without a pedal, and the text must still show the full time.
    run.Run("wait 2");
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/TimerTXT"), full) << "no clock before the first pedal";
    const int bank = run.data().GetInt(StoreKeys::Bank);

    run.DriveIntoTheFirstBay();
    EXPECT_TRUE(park->isParked) << "stopped at z " << run.Z();
    // The clock was started by the first press of the gas in the drive above.
    EXPECT_TRUE(park->isTimeRunning);
    EXPECT_NE(run.Ask("text ParkingCanvas/ParkHud/TimerTXT"), full);
    EXPECT_EQ(run.Ask("active ParkingCanvas/LoadingPark"), "1");
    // Standing in the bay is not a win yet: the loading bar runs first, and the prize panel is up
    // within these 4.5 seconds.
    run.Run("wait 4.5");
    EXPECT_EQ(run.Ask("active ParkingCanvas/PrizePark"), "1");
    EXPECT_FALSE(park->timerIsRunning);
    EXPECT_EQ(run.data().GetInt(StoreKeys::CurrentParkLevel), 0) << "written only when the prize is taken";

    run.Run("click ParkingCanvas/PrizePark/PrizeNext");
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + 500);
    EXPECT_EQ(run.data().GetInt(StoreKeys::CurrentParkLevel), 1);
    // Taking the prize loads the same map again, now with the level just stored.
    run.Run("waitscene Parking 10\nframes 3");
    EXPECT_EQ(run.Ask("active Levels/Level1"), "1");
    EXPECT_EQ(run.Ask("active Levels/Level0"), "0");
}

TEST(ParkingChallenge, TheLastLevelPaysButStaysTheLast) {
    // Index 59 is the sixtieth and last level.
    ParkingRun run(59);
    game::ParkManager* park = run.manager();
    ASSERT_NE(park, nullptr);
    // There is no level to go on to, so the prize can be taken just by the way back to the garage.
    EXPECT_EQ(run.Ask("interactable ParkingCanvas/PrizePark/PrizeNext"), "0");
    const int bank = run.data().GetInt(StoreKeys::Bank);
    // Parked: the car stands in the bay (put there), the bar fills.
    run.Run("frames 2");
    ASSERT_NE(run.car(), nullptr);
    // Placed 0.6 above the bay's point so that the car drops onto its wheels instead of starting
    // inside the ground.
    run.car()->rigid()->MovePosition(content::ParkingLevels()[59].bay + glm::vec3(0.0f, 0.6f, 0.0f));
    run.Run("drive handbrake 1\nwait 5");
    EXPECT_EQ(run.Ask("active ParkingCanvas/PrizePark"), "1");
    run.Run("click ParkingCanvas/PrizePark/PrizeGarage");
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + 3450);
    // The index stays at 59; 60 would lie past the end of the list.
    EXPECT_EQ(run.data().GetInt(StoreKeys::CurrentParkLevel), 59);
    // A second press before the garage is up pays nothing more.
    park->PrizeGarage();
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank + 3450);
    run.Run("waitscene Garage 10");
}

TEST(ParkingChallenge, RunningOutOfTimeLosesAndPaysNothing) {
    ParkingRun run(0);
    const int bank = run.data().GetInt(StoreKeys::Bank);
    // A light, short press of the gas starts the clock, and the hand brake then keeps the car from
    // reaching the bay or an obstacle.
    run.Run("drive gas 0.2\nframes 2\ndrive gas 0\ndrive handbrake 1");
    // The extra 1.5 seconds carry the run past the limit: a limit of 60 would wait 61.5.
    run.Run("wait " + std::to_string(content::ParkingLevels()[0].timeLimit + 1.5f));
    EXPECT_EQ(run.Ask("active ParkingCanvas/FaildPark"), "1");
    EXPECT_EQ(run.Ask("text ParkingCanvas/FaildPark/FaildParkText"), game::ParkManager::OutOfTimeText);
    // After the loss the text is expected to rest at one second, not at zero.
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/TimerTXT"), "00:01");
    EXPECT_TRUE(run.manager()->faild);
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank);
    EXPECT_EQ(run.data().GetInt(StoreKeys::CurrentParkLevel), 0);
    // Called directly, since the prize panel with its button isn't open after a loss.
    run.manager()->PrizeNext();  // no prize without a win
    EXPECT_EQ(run.data().GetInt(StoreKeys::Bank), bank);
    run.Run("click ParkingCanvas/FaildPark/FaildRetry\nwaitscene Parking 10\nframes 3");
    // A retry starts with the full three touches again.
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "3");
}

TEST(ParkingChallenge, TheThirdTouchLosesAndTheSameObstacleCountsOnce) {
    ParkingRun run(0);
    game::ParkManager* park = run.manager();
    ASSERT_NE(park, nullptr);
    run.Run("frames 2");
    auto* source = park->Effects;
    ASSERT_NE(source, nullptr);
    // Three of level 1's obstacles, each driven into from a few metres away.
    const std::vector<content::ParkingLevel> levels = content::ParkingLevels();
    const auto& obstacles = levels[0].obstacles;
    ASSERT_GE(obstacles.size(), 3u);
    auto hit = [&](const content::ParkingObstacle& o) { run.DriveInto(o); };
    // The count goes 3, 2, 2, 1, 0 over the four drives. The second one hits the first obstacle
    // again and costs nothing, and the level is lost when the count reaches 0, not before.
    hit(obstacles[0]);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "2");
    EXPECT_EQ(source->clip.name, "gen:crash") << "the accident sound";
    hit(obstacles[0]);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "2") << "the same obstacle counts once";
    hit(obstacles[1]);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "1");
    // Two different obstacles touched, and the level still goes on.
    EXPECT_EQ(run.Ask("active ParkingCanvas/FaildPark"), "0");
    hit(obstacles[2]);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "0");
    EXPECT_EQ(run.Ask("active ParkingCanvas/FaildPark"), "1");
    EXPECT_TRUE(park->faild);
    EXPECT_EQ(run.data().GetInt(StoreKeys::CurrentParkLevel), 0);
}

// The cones are drawn merged and the barriers striped, but each is still its own box that counts once.
TEST(ParkingChallenge, ConesAndBarriersCountAsTouches) {
    const int index = 21;  // a forward level with a slalom and a barrier
    // A copy that outlives both pointers taken into it below. The run is started at the same
    // index, so the places of the obstacles match the course on the map.
    const content::ParkingLevel level = content::ParkingLevels()[index];
    const content::ParkingObstacle *cone = nullptr, *barrier = nullptr;
    // Takes the first cone but the last barrier of the level.
    for (const content::ParkingObstacle& o : level.obstacles) {
        if (o.kind == content::ParkingObstacle::Cone && !cone) cone = &o;
        if (o.kind == content::ParkingObstacle::Barrier) barrier = &o;
    }
    // Both kinds must be present, or the drives below would go through a null pointer.
    ASSERT_TRUE(cone && barrier);
    ParkingRun run(index);
    run.Run("frames 2");
    ASSERT_NE(run.car(), nullptr);
    run.DriveInto(*cone);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "2") << "the cone";
    run.DriveInto(*barrier);
    EXPECT_EQ(run.Ask("text ParkingCanvas/ParkHud/AccsidentTXT"), "1") << "the barrier";
}

TEST(ParkingChallenge, TheHelpBoxStaysAwayOnceAcknowledged) {
    std::unique_ptr<engine::PlayerPrefs> store = engine::PlayerPrefs::OpenInMemory();
    // The store belongs to the test and outlives both games; each game just borrows it.
    engine::PlayerPrefs* shared = store.get();
    {
        // The inner block ends the first game before the second starts, so what the second one
        // knows can come from the store alone.
        ChallengeGame game(shared);
        game.Boot();
        game.Run("call GoToCity.LoadParking\nwaitscene Parking 10\nframes 3");
        EXPECT_EQ(game.Ask("active ParkingCanvas/ParkingHelpBox"), "1");
        // The stored level is 0 here, and the caption is made for 1.
        EXPECT_EQ(game.Ask("text ParkingCanvas/ParkHud/CurrentLevelAsPassed"),
                  game::CurrentLevelAsPassed::Caption(1));
        game.Run("click ParkingCanvas/ParkingHelpBox/Ok_I_Agreed\nframes 2");
        EXPECT_EQ(game.Ask("active ParkingCanvas/ParkingHelpBox"), "0");
    }
    ChallengeGame again(shared);
    again.Boot();
    again.Run("call GoToCity.LoadParking\nwaitscene Parking 10\nframes 3");
    EXPECT_EQ(again.Ask("active ParkingCanvas/ParkingHelpBox"), "0");
}

// The yard's dressing round the courses: every level's start, bay and obstacles lie inside the kerbs,
// and nothing solid of the dressing stands inside the course area, whichever level is shown.
TEST(ParkingChallenge, TheYardDressingKeepsClearOfEveryCourse) {
    using content::ParkingLayout;
    const float kerb = 0.3f;
    // Of wants a centre and a size, so both are worked out from the two corners: corners at 0 and
    // 10 give centre 5 and size 10.
    const Footprint area = Footprint::Of((ParkingLayout::CourseMin + ParkingLayout::CourseMax) * 0.5f,
                                         ParkingLayout::CourseMax - ParkingLayout::CourseMin);
    // The kerbs are centred on the border, so half their width reaches into the area: with 0.3, a
    // side from 0 to 10 leaves 0.15 to 9.85.
    const Footprint inner{area.min + glm::vec2(kerb * 0.5f), area.max - glm::vec2(kerb * 0.5f)};
    const std::vector<content::ParkingLevel> levels = content::ParkingLevels();
    for (size_t i = 0; i < levels.size(); ++i) {
        const content::ParkingLevel& level = levels[i];
        // The car at its start: 2 m wide and 4.6 m long along its heading (0 or 180 degrees).
        EXPECT_TRUE(Footprint::Of(level.start, {2.0f, 0.0f, 4.6f}).Inside(inner))
            << "level " << i + 1 << "'s start";
        EXPECT_TRUE(Footprint::Of(level.bay, {level.bayWidth, 0.0f, level.bayLength}).Inside(inner))
            << "level " << i + 1 << "'s bay";
        for (size_t k = 0; k < level.obstacles.size(); ++k)
            EXPECT_TRUE(Footprint::Of(level.obstacles[k].centre, level.obstacles[k].size).Inside(inner))
                << "level " << i + 1 << ", obstacle " << k;
    }

    ParkingRun run(0);
    engine::GameObject* dressing = run.engine.Find("CourseDressing");
    ASSERT_NE(dressing, nullptr);
    // Counted so that a dressing without colliders can't pass by leaving the loop empty.
    int solids = 0;
    for (const engine::BoxCollider* box : dressing->GetComponentsInChildren<engine::BoxCollider>()) {
        const engine::Transform* t = box->transform();
        glm::vec3 size = box->size;
        // A footprint lies along the axes, so a box turned a quarter, by 90 or -90 degrees, has
        // its width and depth exchanged: 6 by 0.3 becomes 0.3 by 6.
        if (std::abs(std::abs(t->eulerAngles().y) - 90.0f) < 1.0f) std::swap(size.x, size.z);
        const Footprint print = Footprint::Of(t->position(), size);
        const std::string& name = box->gameObject()->name();
        ++solids;
        EXPECT_FALSE(box->isTrigger) << name;
        // Overlaps ignores shared edges, so a kerb may reach right up to the inner area.
        EXPECT_FALSE(print.Overlaps(inner)) << name << " stands inside the course area";
    }
    EXPECT_GT(solids, 0);
}

}  // namespace
