/*
 * Feeds made-up frame times to a SceneFrameReport and reads the summary line that Add returns when
 * the scene changes.
 */
#include <gtest/gtest.h>

#include "frontend/diagnostics/SceneFrameReport.h"

namespace frontend {
namespace {

FrameTiming Frame(double simulation, double render, double wait) {
    FrameTiming t;
    t.simulation = simulation;
    t.render = render;
    t.wait = wait;
    t.total = simulation + render + wait;
    return t;
}

TEST(SceneFrameReport, SumsUpEachSceneWithoutItsSettlingFrames) {
    SceneFrameReport report;
    for (int i = 0; i < SceneFrameReport::kSettlingFrames; ++i)
        EXPECT_FALSE(report.Add("City", Frame(100, 100, 0)));  // loading frames: left out
    // Each frame lasts 2 + 3 + 5 = 10 ms, so 100 fps are shown; without the wait it is 5 ms, so
    // 200 fps are possible.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(report.Add("City", Frame(2, 3, 5)));
    std::optional<std::string> city = report.Add("Garage", Frame(1, 1, 0));
    ASSERT_TRUE(city);
    EXPECT_NE(city->find("frames in City: 10 counted, 100.0 fps shown, 200.0 fps possible"),
              std::string::npos)
        << *city;
    EXPECT_NE(city->find("simulation 2.00, render 3.00"), std::string::npos) << *city;
    EXPECT_NE(city->find("wait 5.00"), std::string::npos) << *city;
    EXPECT_FALSE(report.Finish()) << "the garage's only frame was a settling one";
    // Asked a second time, Finish still has nothing to tell.
    EXPECT_FALSE(report.Finish());
}

}  // namespace
}  // namespace frontend
