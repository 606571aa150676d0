#include <gtest/gtest.h>
#include <imgui.h>

#include "frontend/ui/UiFonts.h"

namespace frontend {
namespace {

// The atlas is built on the CPU: no window needed.
class UiFontsTest : public testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        problems = fonts.Load(*ImGui::GetIO().Fonts);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }
    UiFonts fonts;
    std::vector<std::string> problems;
};

TEST_F(UiFontsTest, PersianTextsOfTheGameHaveEveryGlyph) {
    ASSERT_TRUE(problems.empty()) << problems.front();
    // Shaped, visual-order texts as stored: presentation forms A and B, Arabic digits, the Persian question
    // mark.
    for (const char* text : {"\xEF\xBB\xA6\xEF\xAF\xBF\xEF\xBA\xB7\xEF\xBA\x8E\xEF\xBB\xA3",
                             "\xEF\xBA\x8D\xEF\xBB\xA0\xEF\xBB\xA4\xEF\xBB\xA0\xEF\xBA\x91 12,500$",
                             "\xD8\x9F \xDB\xB1\xDB\xB2", "Vornik 1.0"})
        EXPECT_TRUE(fonts.MissingGlyphs(text).empty()) << text;
}

TEST_F(UiFontsTest, CodePointsOutsideTheRangesAreReportedMissing) {
    EXPECT_EQ(fonts.MissingGlyphs("\xE4\xB8\x80x\xE4\xB8\x81"), (std::vector<unsigned>{0x4E00, 0x4E01}));
}

TEST_F(UiFontsTest, LatinGlyphsComeFromDejaVuAloneNotTheMergedArabicFont) {
    ASSERT_TRUE(problems.empty()) << problems.front();
    // The same font at the same size without the merge: every printable ASCII glyph must be the same
    // (Noto Sans Arabic has its own digits and punctuation; "<" and ">" must never be swapped or replaced).
    ImFontAtlas reference;
    ImFontConfig config;
    config.OversampleH = 2;
    ImFont* dejavu = reference.AddFontFromFileTTF("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18.0f,
                                                  &config, UiFonts::GlyphRanges());
    ASSERT_TRUE(dejavu);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    reference.GetTexDataAsAlpha8(&pixels, &w, &h);
    for (ImWchar c = 0x21; c < 0x7F; ++c) {
        const ImFontGlyph* merged = fonts.small()->FindGlyphNoFallback(c);
        const ImFontGlyph* alone = dejavu->FindGlyphNoFallback(c);
        ASSERT_TRUE(merged && alone) << static_cast<char>(c);
        EXPECT_FLOAT_EQ(merged->AdvanceX, alone->AdvanceX) << static_cast<char>(c);
        EXPECT_FLOAT_EQ(merged->X0, alone->X0) << static_cast<char>(c);
        EXPECT_FLOAT_EQ(merged->X1, alone->X1) << static_cast<char>(c);
        EXPECT_FLOAT_EQ(merged->Y0, alone->Y0) << static_cast<char>(c);
    }
    for (const ImWchar* r = UiFonts::ArabicGlyphRanges(); r[0]; r += 2) EXPECT_GE(r[0], 0x600);
}

TEST(DecodeUtf8, TurnsBytesIntoCodePointsAndMalformedBytesIntoReplacements) {
    struct Case {
        std::string bytes;
        std::vector<unsigned> points;
    };
    for (const Case& c : {Case{"A\xC3\xA9", {0x41, 0xE9}}, Case{"\xEF\xBB\xA6", {0xFEE6}},
                          Case{"\xF0\x9F\x98\x80", {0x1F600}}, Case{"\xC3", {0xFFFD}},
                          Case{"\x80z", {0xFFFD, 'z'}}, Case{"\xE4\x41\x41", {0xFFFD, 'A', 'A'}}})
        EXPECT_EQ(DecodeUtf8(c.bytes), c.points) << c.bytes;
}

}  // namespace
}  // namespace frontend
