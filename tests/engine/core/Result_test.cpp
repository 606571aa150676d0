/*
 * Checks the result type that holds either success, with or without a value, or an error text,
 * using a helper that fails for negative numbers.
 */
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

Result<void> Checked(int n) {
    if (n < 0) return Error{"n is negative: " + std::to_string(n)};
    return {};
}

TEST(Result, VoidResultIsSuccessOrAnErrorWithItsText) {
    const Result<void> ok = Checked(1);
    EXPECT_TRUE(ok.ok());
    EXPECT_TRUE(static_cast<bool>(ok));
    // Success also has an empty error text, so the text alone cannot tell success from failure.
    EXPECT_EQ(ok.error(), "");
    EXPECT_TRUE(Result<void>::Ok());

    const Result<void> failed = Checked(-2);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), "n is negative: -2");
    const Result<void> empty = Result<void>::Fail("");
    EXPECT_FALSE(empty);  // an empty text is still a failure, never a success
}

TEST(Result, HoldsAMoveOnlyValue) {
    Result<std::unique_ptr<int>> made = std::make_unique<int>(7);
    ASSERT_TRUE(made);
    // Dereferencing reaches the stored pointer itself, so the move hands its ownership to taken.
    std::unique_ptr<int> taken = std::move(*made);
    EXPECT_EQ(*taken, 7);
    Result<std::unique_ptr<int>> refused = Error{"none"};
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), "none");
}

}  // namespace
}  // namespace engine
