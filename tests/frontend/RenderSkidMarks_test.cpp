/*
 * Rolls a simulated wheel through the skid mark buffer and checks where strips start, what stops
 * or clears them, and how they age, get reused and break at jumps. Rolling passes its wheel's pose
 * to the marks it owns on each step, and the tests read back the live count or the appended quads.
 * A fresh Rolling per test or case keeps marks from carrying over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/vehicle/WheelCollider.h"
#include "frontend/render/SkidMarks.h"

namespace frontend {
namespace {

// One wheel rolling along +Z, 0.5 m per update, skidding as the test says.
struct Rolling {
    engine::WheelCollider wheel;
    SkidMarks marks;
    float z = 0.0f;

    Rolling() {
        wheel.radius = 0.35f;
        wheel.isGrounded = true;
    }
    void Step(bool skidding, bool enabled = true, float dt = 1.0f / 60.0f) {
        wheel.skidmarkActive = skidding;
        // Height equals the radius, so the wheel's lowest point is at y = 0. The pose is taken
        // before z advances: after five steps the wheel is at 2.0 and z is 2.5.
        wheel.worldPosition = {0.0f, 0.35f, z};
        z += 0.5f;
        marks.Update({&wheel}, enabled, dt);
    }
    std::vector<MeshDraw> Drawn() const {
        std::vector<MeshDraw> out;
        marks.Append({0, 5, -10}, {0, 0, 1}, out);
        return out;
    }
};

TEST(RenderSkidMarksTest, ASkiddingWheelLeavesAStripOnTheGroundBehindIt) {
    Rolling r;
    for (int i = 0; i < 5; ++i) r.Step(true);
    // The first skidding step only marks where the strip starts.
    ASSERT_EQ(r.marks.liveCount(), 4u);
    for (const MeshDraw& d : r.Drawn()) {
        EXPECT_EQ(d.kind, MeshKind::Quad);
        EXPECT_NEAR(d.model[3].y, 0.02f, 1e-4f);  // on the ground, lifted against depth fighting
        EXPECT_LT(d.model[3].z, r.z);             // behind the wheel
        EXPECT_LT(d.color.a, 1.0f);
        EXPECT_FALSE(d.castsShadow);
    }
}

TEST(RenderSkidMarksTest, GripAirAndTheSettingStopTheMarks) {
    // Each case turns off just one of the three conditions, so a failure points to the one that
    // was ignored.
    struct Case {
        const char* what;
        bool skidding, grounded, enabled;
    } cases[] = {{"gripping", false, true, true},
                 {"in the air", true, false, true},
                 {"setting off", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rolling r;
        r.wheel.isGrounded = c.grounded;
        for (int i = 0; i < 5; ++i) r.Step(c.skidding, c.enabled);
        EXPECT_EQ(r.marks.liveCount(), 0u);
    }
}

TEST(RenderSkidMarksTest, SwitchingTheSettingOffClearsTheMarksLaid) {
    Rolling r;
    for (int i = 0; i < 5; ++i) r.Step(true);
    ASSERT_GT(r.marks.liveCount(), 0u);
    r.Step(true, false);
    EXPECT_EQ(r.marks.liveCount(), 0u);
    EXPECT_TRUE(r.Drawn().empty());
}

TEST(RenderSkidMarksTest, MarksFadeAndDieWithAge) {
    Rolling r;
    for (int i = 0; i < 3; ++i) r.Step(true);
    const float fresh = r.Drawn().front().color.a;
    // Not skidding, this step ages the marks without laying a new one.
    r.Step(false, true, SkidMarks::kLifetime * 0.9f);
    ASSERT_FALSE(r.Drawn().empty());
    EXPECT_LT(r.Drawn().front().color.a, fresh);
    r.Step(false, true, SkidMarks::kLifetime);
    EXPECT_EQ(r.marks.liveCount(), 0u);
}

TEST(RenderSkidMarksTest, TheOldestMarksMakeRoomWhenTheBufferIsFull) {
    Rolling r;
    // The first step lays nothing, so capacity + 49 marks are laid and the first 49 give way; the
    // oldest left begins near z = 24.5.
    for (std::size_t i = 0; i < SkidMarks::kCapacity + 50; ++i) r.Step(true);
    EXPECT_EQ(r.marks.liveCount(), SkidMarks::kCapacity);
    float nearestStart = 1e9f;
    for (const MeshDraw& d : r.Drawn()) nearestStart = std::min(nearestStart, d.model[3].z);
    EXPECT_GT(nearestStart, 10.0f);  // the first marks (near z = 0) were reused
}

TEST(RenderSkidMarksTest, AJumpStartsANewStripInsteadOfBridgingIt) {
    Rolling r;
    r.Step(true);
    r.Step(true);
    ASSERT_EQ(r.marks.liveCount(), 1u);
    // The wheel goes from 0.5 to 51.0, so the next step only starts a strip and the count stays at
    // 1.
    r.z += 50.0f;  // respawned far away
    r.Step(true);
    EXPECT_EQ(r.marks.liveCount(), 1u);
    r.Step(true);
    EXPECT_EQ(r.marks.liveCount(), 2u);
}

}  // namespace
}  // namespace frontend
