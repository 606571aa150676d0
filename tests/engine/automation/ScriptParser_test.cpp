/*
 * Checks how script text is split into arguments, first for single lines and then for whole
 * scripts. A line gives its arguments and its text without comment, or an error and no arguments.
 * A script gives its non-empty lines with their original numbers, or the first error and no lines
 * at all, so a caller never gets half a script.
 */
#include "engine/automation/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Args = std::vector<std::string>;

struct LineCase {
    std::string line;
    Args args;
};

class ScriptParserLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptParserLineTest, SplitsArguments) {
    const LineCase& c = GetParam();
    ScriptParser::LineResult result = ScriptParser::ParseLine(c.line);
    ASSERT_FALSE(result.error) << *result.error;
    EXPECT_EQ(result.args, c.args);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserLineTest,
    ::testing::Values(LineCase{"", {}}, LineCase{"   \t  ", {}}, LineCase{"# a comment", {}},
                      LineCase{"   # indented comment", {}}, LineCase{"frames 3", {"frames", "3"}},
                      LineCase{"  click\t\tCanvas/Start  ", {"click", "Canvas/Start"}},
                      LineCase{"wait 0.5 # half a second", {"wait", "0.5"}},
                      LineCase{"type Canvas/Name \"Ali Reza\"", {"type", "Canvas/Name", "Ali Reza"}},
                      LineCase{"type Name \"# not a comment\"", {"type", "Name", "# not a comment"}},
                      LineCase{"type Name \"\"", {"type", "Name", ""}},
                      LineCase{"type Name \"say \\\"hi\\\" \\\\o/\"", {"type", "Name", "say \"hi\" \\o/"}},
                      LineCase{"type Name \"a\\nb\"", {"type", "Name", "a\\nb"}},
                      LineCase{"type Name ab\"c d\"e", {"type", "Name", "abc de"}},
                      LineCase{"get a#b", {"get", "a#b"}}, LineCase{"frames 3\r", {"frames", "3"}},
                      LineCase{"type T \"\xef\xba\x8e\xef\xbb\xa3 x\"",
                               {"type", "T", "\xef\xba\x8e\xef\xbb\xa3 x"}}));

TEST(ScriptParserTest, RejectsBrokenLines) {
    // In the second line the backslash escapes the last quote, so the string never closes. The
    // third holds a control character, which is refused although tabs are accepted as blanks.
    for (const char* line : {"type Name \"open", "type \"a\\\"", "frames\x01 3"}) {
        ScriptParser::LineResult result = ScriptParser::ParseLine(line);
        EXPECT_TRUE(result.error) << line;
        EXPECT_TRUE(result.args.empty()) << line;
    }
}

TEST(ScriptParserTest, TextDropsCommentAndBlanks) {
    // Blanks at both ends go, but the two spaces inside stay as written.
    EXPECT_EQ(ScriptParser::ParseLine("  click  A/B   # go").text, "click  A/B");
}

TEST(ScriptParserTest, ScriptKeepsLineNumbersAndDropsEmptyLines) {
    // Comment and blank lines are dropped but still counted, which gives 3, 5 and 6. The last line
    // needs no line break.
    ParsedScript parsed = ScriptParser::Parse("# start\n\nframes 1\r\n  \nclick A # x\nscene");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[0].number, 3);
    EXPECT_EQ(parsed.lines[0].args, (Args{"frames", "1"}));
    EXPECT_EQ(parsed.lines[1].number, 5);
    EXPECT_EQ(parsed.lines[1].text, "click A");
    EXPECT_EQ(parsed.lines[2].number, 6);
    EXPECT_EQ(parsed.lines[2].args, (Args{"scene"}));
}

TEST(ScriptParserTest, ScriptStopsAtFirstSyntaxErrorWithItsLine) {
    ParsedScript parsed = ScriptParser::Parse("frames 1\ntype A \"x\nframes 2\ntype B \"y\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
    EXPECT_NE(parsed.error->message.find("quote"), std::string::npos);
    // The valid first line is withheld too.
    EXPECT_TRUE(parsed.lines.empty());
}

TEST(ScriptParserTest, EmptyScriptHasNoLines) {
    ParsedScript parsed = ScriptParser::Parse("");
    EXPECT_FALSE(parsed.error);
    EXPECT_TRUE(parsed.lines.empty());
}

}  // namespace
}  // namespace engine
