/*
 * Checks the command-line parser by handing it argument lists and reading back the returned
 * ParsedOptions: error is set when the line is refused, and options holds the values otherwise.
 * The parsing tests go through the Parse helper, and the last test searches the text of Usage
 * instead. The lists hold no program name, so the first element is already an option.
 */
#include "apps/vornik/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

ParsedOptions Parse(std::vector<std::string> args) {
    return ParseOptions(args);
}

TEST(AppOptionsTest, ReadsEveryOption) {
    // Values come both as a separate argument (--seed 7) and joined with an equals sign
    // (--script=s.txt). In --set=b=x y the first equals sign ends the option name, so the stored
    // entry is "b=x y", with its own equals sign and space kept.
    ParsedOptions p = Parse({"--headless", "--data-dir", "/tmp/d", "--script=s.txt", "--seed", "7", "--fps",
                             "30", "--config", "c.toml", "--set", "a=1", "--set=b=x y", "--screenshot",
                             "shot.png", "--realtime"});
    // A streamed message is evaluated when the assertion fails, so *p.error is read only if there
    // is an error.
    ASSERT_FALSE(p.error) << *p.error;
    const AppOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
    EXPECT_EQ(o.seed, 7);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.config, std::filesystem::path("c.toml"));
    EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(o.sets, (std::vector<std::string>{"a=1", "b=x y"}));
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.listSettings);
}

TEST(AppOptionsTest, EmptyCommandLineIsWindowMode) {
    ParsedOptions p = Parse({});
    ASSERT_FALSE(p.error);
    EXPECT_FALSE(p.options.headless);
    EXPECT_FALSE(p.options.script);
}

TEST(AppOptionsTest, RejectsBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The second column is text the message must contain: the option name for a value out of range
    // (--fps 0), the value itself for one that is not a number (sixty, 12x).
    for (const Case& c : std::vector<Case>{{{"--bogus"}, "--bogus"},
                                           {{"level1"}, "level1"},
                                           {{"--script"}, "--script"},
                                           {{"--data-dir", ""}, "--data-dir"},
                                           {{"--fps", "0"}, "--fps"},
                                           {{"--fps", "sixty"}, "sixty"},
                                           {{"--seed", "-3"}, "--seed"},
                                           {{"--seed", "12x"}, "12x"},
                                           {{"--set", "novalue"}, "NAME=VALUE"},
                                           {{"--headless=yes"}, "takes no value"}}) {
        ParsedOptions p = Parse(c.args);
        ASSERT_TRUE(p.error) << c.args[0];
        EXPECT_NE(p.error->find(c.mentions), std::string::npos) << *p.error;
    }
}

TEST(AppOptionsTest, UsageNamesEveryOption) {
    std::string usage = Usage();
    for (const char* option : {"--headless", "--data-dir", "--script", "--seed", "--fps", "--config", "--set",
                               "--settings", "--screenshot", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace app
