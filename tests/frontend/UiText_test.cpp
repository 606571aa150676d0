#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Frontend.h"
#include "frontend/ui/UiFonts.h"
#include "frontend/ui/UiPainter.h"
#include "tests/frontend/WindowShot.h"

namespace frontend {
namespace {

// "ﻦﯿﺷﺎﻣ" as the game stores it: presentation forms in visual order.
const char* const kPersian = "\xEF\xBB\xA6\xEF\xAF\xBF\xEF\xBA\xB7\xEF\xBA\x8E\xEF\xBB\xA3";

// Texts on a black 1280×720 screen, drawn by the real window and read back.
class UiTextTest : public testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display (the test runs under xvfb-run from CTest)";
        dir = windowshot::MakeFolder("text");
        windowshot::AddMainCamera(engine, engine::Color(0, 0, 0, 1));
        canvas = engine.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(*canvas);
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    engine::Text* AddText(const char* name, const std::string& text, float x, float y, float w, float h,
                          int size, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
        engine::GameObject* o = canvas->CreateChild(name);
        engine::RectTransform::Ensure(*o).Place({0, 0}, {x, y}, {w, h});
        auto* t = o->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = size;
        t->color = engine::Color::White();
        t->alignment = anchor;
        return t;
    }

public:
    struct Shot {
        windowshot::Shot s;
        // Brightness at canvas pixel (x, y) (y up).
        int At(int x, int y) const {
            const unsigned char* p = s.At(x, 719 - y);
            return (p[0] + p[1] + p[2]) / 3;
        }
    };

protected:
    Shot Run() {
        Shot shot{windowshot::RunAndShoot(engine, dir)};
        EXPECT_TRUE(shot.s.rgb && shot.s.width == 1280 && shot.s.height == 720);
        return shot;
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    std::filesystem::path dir;
};

// Lit pixels (brightness above 100) of a box, as rows of 0/1, for comparing glyph shapes.
std::vector<std::vector<int>> Ink(const UiTextTest::Shot& shot, int x0, int y0, int x1, int y1) {
    std::vector<std::vector<int>> rows;
    for (int y = y1 - 1; y >= y0; --y) {
        rows.emplace_back();
        for (int x = x0; x < x1; ++x) rows.back().push_back(shot.At(x, y) > 100);
    }
    return rows;
}

// Whether the ink of a box has its point (the row where it reaches furthest out) on the left.
bool PointsLeft(const std::vector<std::vector<int>>& ink) {
    int bestX = 1 << 20, bestRow = -1, top = -1, bottom = -1;
    for (int r = 0; r < static_cast<int>(ink.size()); ++r)
        for (int x = 0; x < static_cast<int>(ink[r].size()); ++x)
            if (ink[r][x]) {
                if (top < 0) top = r;
                bottom = r;
                if (x < bestX) bestX = x, bestRow = r;
            }
    // The leftmost ink of "<" is its middle row; that of ">" its top and bottom rows.
    return top >= 0 && std::abs(bestRow - (top + bottom) / 2) <= (bottom - top) / 4;
}

TEST_F(UiTextTest, AngleBracketsKeepTheirShapeWithPersianTextsOnScreen) {
    AddText("Left", "<", 90, 90, 110, 110, 24);
    AddText("Right", ">", 220, 90, 110, 110, 24);
    AddText("BigLeft", "<", 400, 90, 110, 110, 60);
    AddText("BigRight", ">", 520, 90, 110, 110, 60);
    Shot latin = Run();
    AddText("Title", kPersian, 700, 300, 400, 120, 48);
    AddText("Caption", std::string(kPersian) + " <", 700, 500, 400, 80, 24);
    Shot persian = Run();
    ASSERT_TRUE(latin.s.rgb && persian.s.rgb);
    struct Box {
        const char* what;
        int x;
        bool left;
    };
    for (const Box& box :
         {Box{"<", 90, true}, Box{">", 220, false}, Box{"< large", 400, true}, Box{"> large", 520, false}}) {
        auto before = Ink(latin, box.x, 90, box.x + 110, 200);
        auto after = Ink(persian, box.x, 90, box.x + 110, 200);
        EXPECT_EQ(before, after) << box.what;
        EXPECT_EQ(PointsLeft(after), box.left) << box.what;
    }
}

TEST_F(UiTextTest, AWrappedPersianSentenceStartsWithItsFirstWord) {
    // "ماشین شما" shaped, in visual order: the first word read is the right one.
    const std::string sentence = "\xEF\xBA\x8E\xEF\xBB\xA4\xEF\xBA\xB7 " + std::string(kPersian);
    engine::Text* text =
        AddText("Sentence", sentence, 500, 200, 190, 200, 48, engine::TextAnchor::UpperCenter);
    Shot wrapped = Run();
    text->text = kPersian;
    Shot firstWord = Run();
    text->text = "\xEF\xBA\x8E\xEF\xBB\xA4\xEF\xBA\xB7";
    Shot secondWord = Run();
    ASSERT_TRUE(wrapped.s.rgb && firstWord.s.rgb && secondWord.s.rgb);
    // The top line (y 345..400) of the wrapped sentence is the first word alone, and a second line follows.
    auto top = Ink(wrapped, 500, 345, 690, 400);
    EXPECT_EQ(top, Ink(firstWord, 500, 345, 690, 400));
    EXPECT_NE(top, Ink(secondWord, 500, 345, 690, 400));
    int below = 0;
    for (const auto& row : Ink(wrapped, 500, 280, 690, 340))
        for (int v : row) below += v;
    EXPECT_GT(below, 100);
}

// Widths of 10 per code point: enough to see where lines break.
float Measure(std::string_view run) {
    return 10.0f * static_cast<float>(DecodeUtf8(run).size());
}

std::vector<std::string> Wrap(const std::string& text, float width) {
    std::vector<std::string> out;
    for (const TextLine& line : UiPainter::WrapText(text, width, Measure))
        out.push_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

TEST(UiTextWrap, PersianLinesFillFromTheRightLatinLinesFromTheLeft) {
    // "ماشین خود را در گاراژ تعمیر کنید", shaped by FriBidi: visual order, the last word read is leftmost.
    const std::string persian =
        "\xef\xba\xaa\xef\xaf\xbf\xef\xbb\xa8\xef\xae\x90 \xef\xba\xae\xef\xaf\xbf\xef\xbb\xa4\xef\xbb\x8c"
        "\xef\xba\x97 \xef\xae\x8a\xef\xba\x8d\xef\xba\xad\xef\xba\x8e\xef\xae\x94 \xef\xba\xad\xef\xba\xa9 "
        "\xef\xba\x8d\xef\xba\xad \xef\xba\xa9\xef\xbb\xae\xef\xba\xa7 " +
        std::string(kPersian);
    const std::string machine = kPersian;                                                 // ماشین
    const std::string khod = "\xef\xba\xa9\xef\xbb\xae\xef\xba\xa7";                      // خود
    const std::string ra = "\xef\xba\x8d\xef\xba\xad", dar = "\xef\xba\xad\xef\xba\xa9";  // را, در
    const std::string garage = "\xef\xae\x8a\xef\xba\x8d\xef\xba\xad\xef\xba\x8e\xef\xae\x94";
    const std::string tamir = "\xef\xba\xae\xef\xaf\xbf\xef\xbb\xa4\xef\xbb\x8c\xef\xba\x97";
    const std::string konid = "\xef\xba\xaa\xef\xaf\xbf\xef\xbb\xa8\xef\xae\x90";
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Each line is drawn as stored; the first line holds the first words read (the right end).
        {persian, 110, {khod + " " + machine, garage + " " + dar + " " + ra, konid + " " + tamir}},
        {persian, 60, {machine, ra + " " + khod, dar, garage, tamir, konid}},
        {persian, 1000, {persian}},
        {"Buy the car now", 80, {"Buy the", "car now"}},
        // A word wider than the rect keeps a line of its own; amounts keep their "," groups.
        {"Price 1,250,000$", 60, {"Price", "1,250,000$"}},
        // Stored line breaks stay; each paragraph wraps on its own.
        {"Top\n" + machine + " " + khod, 60, {"Top", khod, machine}},
        {"a\n\nb", 100, {"a", "", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(UiTextWrap, OnlyArabicScriptIsRightToLeft) {
    EXPECT_TRUE(UiPainter::IsRightToLeft(kPersian));
    EXPECT_TRUE(UiPainter::IsRightToLeft("12,500$ \xD8\xB3"));
    EXPECT_FALSE(UiPainter::IsRightToLeft("12,500$ < >"));
    EXPECT_FALSE(UiPainter::IsRightToLeft(""));
}

}  // namespace
}  // namespace frontend
