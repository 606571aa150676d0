/*
 * Checks that engine::Color reads HTML color texts, writes them back as hex digits and converts to
 * and from HSV. Parsing runs from a table of accepted and refused texts, and the other tests
 * convert a color out and back and compare the results.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace {

struct ParseCase {
    const char* text;
    bool ok;
    engine::Color expected;
};

class ColorParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ColorParse, Html) {
    const ParseCase& c = GetParam();
    auto parsed = engine::Color::ParseHtml(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    // A refused text has no color to look at, so the test ends here.
    if (!c.ok) return;
    EXPECT_NEAR(parsed->r, c.expected.r, 1e-3f);
    EXPECT_NEAR(parsed->g, c.expected.g, 1e-3f);
    EXPECT_NEAR(parsed->b, c.expected.b, 1e-3f);
    EXPECT_NEAR(parsed->a, c.expected.a, 1e-3f);
}

// Short forms double each digit: the last 8 of "#F008" becomes hex 88, which is 136. Four digits
// include alpha, so "#FF00" is yellow with alpha 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorParse,
    testing::Values(ParseCase{"#FF0000", true, {1, 0, 0, 1}},
                    ParseCase{"#00ff0080", true, {0, 1, 0, 128 / 255.0f}},
                    ParseCase{"#1A2B3C", true, {26 / 255.0f, 43 / 255.0f, 60 / 255.0f, 1}},
                    ParseCase{"#F00", true, {1, 0, 0, 1}}, ParseCase{"#F008", true, {1, 0, 0, 136 / 255.0f}},
                    ParseCase{"red", true, {1, 0, 0, 1}}, ParseCase{"White", true, {1, 1, 1, 1}},
                    ParseCase{"FF0000", false, {}}, ParseCase{"#GG0000", false, {}},
                    ParseCase{"#FF00", true, {1, 1, 0, 0}}, ParseCase{"#FF000", false, {}},
                    ParseCase{"#", false, {}}, ParseCase{"", false, {}}, ParseCase{"#FF0000 ", false, {}}));

TEST(Color, FormatsAndRoundTrips) {
    // 0.5 * 255 = 127.5 rounds to 128, hex 80, and 0.25 * 255 = 63.75 to 64, hex 40.
    engine::Color c(1.0f, 0.5f, 0.0f, 0.25f);
    EXPECT_EQ(c.ToHtmlRGB(), "FF8000");
    EXPECT_EQ(c.ToHtmlRGBA(), "FF800040");
    EXPECT_EQ(engine::Color(2.0f, -1.0f, 0.0f).ToHtmlRGB(), "FF0000");  // clamped
    auto back = engine::Color::ParseHtml("#" + c.ToHtmlRGBA());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToHtmlRGBA(), c.ToHtmlRGBA());
}

TEST(Color, HsvRoundTrip) {
    engine::Color c(0.2f, 0.6f, 0.4f);
    float h, s, v;
    c.ToHSV(h, s, v);
    engine::Color back = engine::Color::FromHSV(h, s, v);
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
    EXPECT_EQ(engine::Color::FromHSV(0, 0, 1), engine::Color::White());
}

}  // namespace
