/*
 * Pins the text forms in which numbers and switches are stored, and which texts are accepted when
 * reading them back. Writing has one fixed form per value, while reading is a little wider: blanks
 * around the text, a plus sign and other letter cases are allowed. Whatever is not wholly a value
 * of the kind gives an empty optional instead of a partial result.
 */
#include "game/boot/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

TEST(ValueText, FloatGeneralForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Floats are written with at most seven significant digits and no trailing zeros. 1234567
    // still fits in plain digits, while 12345678 needs an eighth and becomes 1.234568E+07. At the
    // small end 0.0001 stays plain and 0.00001 turns into 1E-05. Exponents have a sign and at
    // least two digits, and negative zero loses its sign.
    const std::vector<Case> cases = {
        {0.3f, "0.3"},
        {1.2345678f, "1.234568"},
        {1e-5f, "1E-05"},
        {1.5e-5f, "1.5E-05"},
        {0.0001f, "0.0001"},
        {-0.3f, "-0.3"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {250.0f, "250"},
        {15000.0f, "15000"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e10f, "1E+10"},
        {-3.4028235e38f, "-3.402823E+38"},
        {0.1f + 0.2f, "0.3"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueText::FromFloat(c.value), c.text) << c.value;
}

TEST(ValueText, FloatTextsReadBack) {
    struct Case {
        const char* text;
        float value;
    };
    // A value too small for a float reads as 0, as 1E-50 does; one that is too large is rejected,
    // see 1E+39 in FloatRejects.
    const std::vector<Case> cases = {
        {"0.3", 0.3f},          {"1.234568", 1.234568f},
        {"1E-05", 1e-5f},       {"1.234568E+07", 1.234568e7f},
        {"-2.5", -2.5f},        {"0", 0.0f},
        {" 7 ", 7.0f},          {"+4.5", 4.5f},
        {".5", 0.5f},           {"1e3", 1000.0f},
        {"1E-50", 0.0f},        {"-Infinity", -INFINITY},
        {"infinity", INFINITY},
    };
    for (const Case& c : cases) {
        std::optional<float> value = ValueText::ToFloat(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    // NaN is unequal to itself, so it cannot go through the EXPECT_EQ in the loop.
    EXPECT_TRUE(std::isnan(*ValueText::ToFloat("NaN")));
}

TEST(ValueText, FloatFormRoundTripsToSevenDigits) {
    for (float v : {0.3f, 1.2345678f, 3.14159265f, 1e-5f, 123456.7f, -0.001234567f, 9.999999e20f}) {
        std::optional<float> back = ValueText::ToFloat(ValueText::FromFloat(v));
        ASSERT_TRUE(back);
        // Rounding to seven digits moves a value by at most 5e-7 of its size, so 1e-6 leaves room.
        // 1.2345678 comes back as 1.234568, about 2e-7 away, where 1.2e-6 is allowed.
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << v;
    }
}

TEST(ValueText, IntForms) {
    EXPECT_EQ(ValueText::FromInt(250), "250");
    EXPECT_EQ(ValueText::FromInt(-3), "-3");
    EXPECT_EQ(ValueText::FromInt(0), "0");
    EXPECT_EQ(ValueText::FromInt(std::numeric_limits<int32_t>::min()), "-2147483648");
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // 2147483647 is the largest int32_t; one more is rejected and does not wrap around. Digit
    // groups, fractions, hex and a second sign are rejected too, because the whole trimmed text
    // must be one decimal number.
    const std::vector<Case> cases = {
        {"250", 250},
        {"-3", -3},
        {" 12\n", 12},
        {"+8", 8},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"15,000", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"True", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueText::ToInt(c.text), c.value) << c.text;
}

TEST(ValueText, FloatRejects) {
    // Hex floats, "inf" and "nan(1)" are forms that the C library's strtof accepts, so a reader
    // that simply forwarded to it would fail here.
    for (const char* text : {"", "abc", "1,5", "0x1p3", "inf", "nan(1)", "1E+39", "--1", "+-1", "1.2.3"})
        EXPECT_EQ(ValueText::ToFloat(text), std::nullopt) << text;
}

TEST(ValueText, BoolForms) {
    EXPECT_EQ(ValueText::FromBool(true), "True");
    EXPECT_EQ(ValueText::FromBool(false), "False");
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Reading ignores letter case and outer blanks but wants the whole word; 1 and "yes" do not
    // count as true.
    const std::vector<Case> cases = {{"True", true},     {"False", false},       {"true", true},
                                     {" FALSE ", false}, {"1", std::nullopt},    {"yes", std::nullopt},
                                     {"", std::nullopt}, {"Truee", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ValueText::ToBool(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace game
