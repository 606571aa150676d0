/*
 * Checks the three places a written line can go: the recent lines, which are handed out once, the
 * history, which stays, and an optional file. Each test gets its own Log and a folder named after
 * the test. The folder is removed before and after, so nothing is left over from an earlier run.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so it shows up as a failed comparison.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        log.SetEchoToStderr(false);
        dir = fs::path(testing::TempDir()) /
              ("log-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Log log;
    fs::path dir;
};

TEST_F(LogTest, TakeRecentReturnsEachLineOnce) {
    log.Write("one");
    log.Write("two");
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(log.TakeRecent(), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(log.TakeRecent().empty());
    log.Write("three");
    EXPECT_EQ(log.TakeRecent(), (std::vector<std::string>{"three"}));
    EXPECT_EQ(log.History(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(LogTest, HistoryKeepsTheLastTenThousandLines) {
    for (int i = 0; i < 10005; ++i) log.Write(std::to_string(i));
    ASSERT_EQ(log.History().size(), 10000u);
    // 10005 lines numbered 0 to 10004 are written; the oldest five, 0 to 4, are dropped.
    EXPECT_EQ(log.History().front(), "5");
    EXPECT_EQ(log.History().back(), "10004");
    // Recent lines are bounded the same way when nobody takes them.
    EXPECT_EQ(log.TakeRecent().size(), 10000u);
}

TEST_F(LogTest, FileGetsEveryLineAndIsAppendedAcrossRuns) {
    fs::path file = dir / "sub" / "log.txt";
    log.OpenFile(file);  // makes the missing folders
    log.Write("first run");
    {
        Log second;
        second.SetEchoToStderr(false);
        second.OpenFile(file);
        second.Write("second run");
    }
    // The first log is still alive here, so its line must have reached the file without waiting
    // for the destructor.
    EXPECT_EQ(ReadFile(file), "first run\nsecond run\n");
}

TEST_F(LogTest, UnopenableFileIsReportedInTheLog) {
    fs::create_directories(dir / "log.txt");  // a folder where the file should be
    log.OpenFile(dir / "log.txt");
    log.Write("still logged");
    auto lines = log.TakeRecent();
    // The failed open adds one line of its own, ahead of the written one, and logging carries on
    // without the file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("cannot open"), std::string::npos);
    EXPECT_NE(lines[0].find((dir / "log.txt").string()), std::string::npos);
    EXPECT_EQ(lines[1], "still logged");
}

}  // namespace
}  // namespace engine
