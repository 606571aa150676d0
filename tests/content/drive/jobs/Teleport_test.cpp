/*
 * Tests the script command that moves the car, which the job tests rely on to reach their zones.
 * The target may be coordinates with a heading, a named object, or a member of a component, and
 * the car must arrive there at rest. What cannot be resolved must come back as a failed result
 * with a message.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tests/content/drive/jobs/JobsGame.h"

namespace {

using jobstest::JobsGame;

TEST(Teleport, PutsTheCarStoppedAtAPointOrAnObjectWithItsHeading) {
    JobsGame game;
    game.Enter();
    game.Run("drive gas 1\nwait 2\ndrive gas 0");
    // The car has to be moving properly first, or finding it stopped after the jump would mean
    // nothing.
    ASSERT_GT(game.car()->speed, 10.0f);
    // The car measures its speed by the distance of each physics step: the jump itself is one step.
    game.Run("teleport -300 0.6 100 90\nframes 3");
    const glm::vec3 at = game.car()->transform()->position();
    EXPECT_NEAR(at.x, -300.0f, 0.2f);
    EXPECT_NEAR(at.z, 100.0f, 0.2f);
    EXPECT_LT(game.car()->speed, 5.0f) << "stopped (settling on its wheels)";
    // A heading of 90 faces along +x. For unit vectors a dot product above 0.95 means less than
    // about 18 degrees off.
    EXPECT_NEAR(glm::dot(game.car()->transform()->forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 0.05f);

    struct Case {
        const char* target;
        const char* object;
    };
    for (const Case& c : {Case{"StartPos", "StartPos"}, Case{"SendPlace", nullptr},
                          Case{"CargoController.CargoSend", "CargoController/CargoSend"}}) {
        SCOPED_TRACE(c.target);
        game.Run(std::string("teleport ") + c.target + "\nframes 1");
        engine::GameObject* object = c.object ? game.engine.FindIncludingInactive(c.object)
                                              : game.engine.Find("CargoController")
                                                    ->GetComponentInChildren<engine::Component>(false)
                                                    ->gameObject();
        ASSERT_NE(object, nullptr);
        // This target has no fixed object to compare with, so there is no position to check.
        if (!c.object) continue;
        EXPECT_LT(glm::length(game.car()->transform()->position() - object->transform()->position()), 0.2f);
    }
}

TEST(Teleport, RefusesWhatItCannotReach) {
    JobsGame game;
    // Both lines would be fine on a map. In the garage they must fail because there is no car to
    // move.
    for (const char* line : {"teleport SendPlace", "teleport 1 2 3"}) {
        std::ostringstream out;
        EXPECT_FALSE(game.driver.Run(line, out).ok) << "no player car in the garage: " << line;
    }
    game.Enter();
    for (const char* line :
         {"teleport NoSuchThing", "teleport 1 2", "teleport 1 x 3", "teleport Nope/Path"}) {
        // The lines cover an unknown name, too few numbers, a word in place of a number, and an
        // unknown path.
        SCOPED_TRACE(line);
        std::ostringstream out;
        engine::ScriptRunResult result = game.driver.Run(line, out);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.empty());
    }
}

}  // namespace
