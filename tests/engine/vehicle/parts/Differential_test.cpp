/*
 * Checks how Differential::Split divides the drive among the wheels. Each row gives a layout, a
 * bias and a list of flags in which true marks a front wheel; the test compares the share of each
 * wheel and then the total. A last check covers a vehicle with no wheels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/vehicle/parts/Differential.h"

namespace engine {
namespace {

TEST(Differential, SplitsTheDriveByLayoutAndHandsAMissingAxleShareToTheOther) {
    const std::vector<bool> four = {true, true, false, false};
    const std::vector<bool> six = {true, true, false, false, false, false};
    const std::vector<bool> rearOnly = {false, false};
    const struct {
        const char* what;
        int layout;
        float bias;
        bool extraRear;
        // A reference, so the wheel lists above must outlive the table.
        const std::vector<bool>& wheels;
        std::vector<float> shares;
    } cases[] = {
        {"rear drive", kRWD, 0.5f, true, four, {0, 0, 0.5f, 0.5f}},
        {"front drive", kFWD, 0.5f, true, four, {0.5f, 0.5f, 0, 0}},
        {"all wheels", kAWD, 0.5f, true, four, {0.25f, 0.25f, 0.25f, 0.25f}},
        {"biased 30 % front", kBIASED, 0.3f, true, four, {0.15f, 0.15f, 0.35f, 0.35f}},
        {"bias clamped", kBIASED, 7.0f, true, four, {0.5f, 0.5f, 0, 0}},
        {"six wheels, extra rear driven", kRWD, 0.5f, true, six, {0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
        {"six wheels, extra rear free", kRWD, 0.5f, false, six, {0, 0, 0.5f, 0.5f, 0, 0}},
        {"front drive without front wheels", kFWD, 0.5f, true, rearOnly, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Differential d{.wheelTypeChoise = c.layout,
                       .biasedWheelTorque = c.bias,
                       .applyEngineTorqueToExtraRearWheelColliders = c.extraRear};
        std::vector<float> shares;
        d.Split(c.wheels, shares);
        ASSERT_EQ(shares.size(), c.shares.size());
        float sum = 0.0f;
        for (size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(shares[i], c.shares[i], 1e-5f) << "wheel " << i;
            sum += shares[i];
        }
        // The shares must add up to 1 in each layout. With bias 0.3 the front pair gets 0.15 each
        // and the rear pair 0.35 each: 0.3 + 0.7.
        EXPECT_NEAR(sum, 1.0f, 1e-5f);
    }
    // The leftover element shows that Split empties its output instead of appending to it.
    std::vector<float> none = {1.0f};
    Differential{}.Split({}, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace engine
