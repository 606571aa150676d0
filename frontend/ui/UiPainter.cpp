/*
 * Turns widgets into ImGui draw commands. The public draw methods convert their rectangle with Min
 * and Max, so SetMapping has to run for a canvas before its widgets are drawn, and later calls
 * paint over earlier ones. Images go to DrawSprite when the texture library returns a picture and
 * otherwise become filled shapes. Texts are first cut into byte ranges by WrapText and then placed
 * line by line, while StateTint and ToImColor turn widget state into packed colours along the way.
 */
#include "frontend/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/ui/UiFonts.h"

namespace frontend {
namespace {

constexpr float kPi = 3.14159265f;
// Upper bound on the lines DrawText puts out for one text; lines past it are dropped from the end.
constexpr std::size_t kMaxLines = 64;

// Case-sensitive substring search, which is why callers list both spellings of a word.
bool NameHas(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

// Clamping comes before scaling, so an out-of-range channel cannot spill into its neighbour's
// byte. Values are rounded, not truncated: 0.5 becomes 127.5 and then 128.
ImU32 UiPainter::ToImColor(const engine::Color& c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

// The order of the tests sets the priority: not interactable beats pressed, and pressed beats
// hovered.
engine::Color UiPainter::StateTint(const engine::Color& c, const WidgetState& s) {
    if (!s.interactable) {
        float grey = (c.r + c.g + c.b) / 3.0f;
        // Halfway to grey, then darkened by a fifth. Pure red has grey 1/3, so it becomes about
        // (0.53, 0.13, 0.13) at half its alpha.
        return {0.5f * (c.r + grey) * 0.8f, 0.5f * (c.g + grey) * 0.8f, 0.5f * (c.b + grey) * 0.8f,
                c.a * 0.5f};
    }
    if (s.pressed) return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
    // Moves 12% of the remaining way to white, so 0.5 becomes 0.56 and a channel already at 1
    // stays there.
    if (s.hovered) return {c.r + (1 - c.r) * 0.12f, c.g + (1 - c.g) * 0.12f, c.b + (1 - c.b) * 0.12f, c.a};
    return c;
}

void UiPainter::DrawFrame(const engine::Rect& rect, const engine::Color& fill, const engine::Color& border) {
    float rounding = 4.0f * scale_;
    dl_->AddRectFilled(Min(rect), Max(rect), ToImColor(fill), rounding);
    // The border is drawn after the fill to stay on top, and is kept at least one unit thick so
    // that small scales do not thin it away.
    dl_->AddRect(Min(rect), Max(rect), ToImColor(border), rounding, 0, std::max(1.0f, scale_));
}

void UiPainter::DrawImage(const engine::Image& image, const engine::Rect& rect, const WidgetState* state) {
    // A null state means the image is not operated as a widget and keeps its own colour.
    engine::Color color = state ? StateTint(image.color, *state) : image.color;
    if (color.a <= 0.0f) return;
    ImVec2 a = Min(rect), b = Max(rect);
    ImU32 col = ToImColor(color);
    const std::string& sprite = image.sprite;
    // The library is asked only when it exists and the sprite has a name; a null answer falls
    // through to the generated shapes below.
    if (const GlTexture* texture = textures_ && !sprite.empty() ? textures_->Get(sprite) : nullptr) {
        DrawSprite(*texture, image, a, b, col);
        return;
    }
    // A sprite name no picture is made for is drawn as a generated shape that suggests it. A picture
    // covering half the screen or more (a loading picture, a backdrop) stays a plain rectangle.
    const bool backdrop = rect.width > 640.0f && rect.height > 360.0f;  // reference pixels
    // Zero rounding also switches off the highlight at the end of this method, so backdrops and
    // nameless images stay flat.
    float rounding = sprite.empty() || backdrop ? 0.0f : 6.0f * scale_;
    bool round = NameHas(sprite, {"Knob", "knob", "Circle", "circle", "Round", "round"});

    float fill = image.fillAmount();
    // Linear fills shrink the rectangle and go on to the shared drawing below; radial fills draw
    // their own pie and return. FillMethod::None ignores the fill amount.
    switch (image.fillMethod) {
        case engine::FillMethod::None:
            break;
        case engine::FillMethod::Horizontal:
            b.x = a.x + (b.x - a.x) * fill;
            break;
        case engine::FillMethod::Vertical:
            // Window y grows downwards, so moving the top edge makes the fill rise from the
            // bottom: from 100 to 200 at 0.25, the top becomes 175.
            a.y = b.y - (b.y - a.y) * fill;
            break;
        case engine::FillMethod::Radial90:
        case engine::FillMethod::Radial180:
        case engine::FillMethod::Radial360: {
            if (fill <= 0.0f) return;
            float sweep = image.fillMethod == engine::FillMethod::Radial90    ? kPi * 0.5f
                          : image.fillMethod == engine::FillMethod::Radial180 ? kPi
                                                                              : 2 * kPi;
            ImVec2 centre = image.fillMethod == engine::FillMethod::Radial90 ? ImVec2(a.x, b.y)
                            : image.fillMethod == engine::FillMethod::Radial180
                                ? ImVec2((a.x + b.x) * 0.5f, b.y)
                                : ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
            float radius = image.fillMethod == engine::FillMethod::Radial360
                               ? std::min(b.x - a.x, b.y - a.y) * 0.5f
                               : std::min(b.x - a.x, b.y - a.y);
            // With y down, angles run clockwise on screen. Radial360 starts straight up; Radial180
            // starts at the left and passes over the top to the right.
            float start = image.fillMethod == engine::FillMethod::Radial360 ? -kPi * 0.5f : -kPi;
            // Passing true intersects with the clip already in force, so an enclosing clip still
            // holds.
            dl_->PushClipRect(a, b, true);
            dl_->PathLineTo(centre);
            // The arc overshoots so that a full pie reaches the corners, and the clip trims the
            // excess. For a 100 by 100 Radial360 image the radius is 75, while the corners lie
            // about 70.7 from the centre.
            dl_->PathArcTo(centre, radius * 1.5f, start, start + sweep * fill, 48);
            dl_->PathFillConvex(col);
            dl_->PopClipRect();
            return;
        }
    }
    // A linear fill of zero leaves no area, so nothing is drawn.
    if (b.x <= a.x || b.y <= a.y) return;
    if (round) {
        dl_->AddCircleFilled({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, std::min(b.x - a.x, b.y - a.y) * 0.5f,
                             col, 32);
        return;
    }
    dl_->AddRectFilled(a, b, col, rounding);
    if (!sprite.empty() && rounding > 0.0f) {
        // A soft top highlight, so sprite panels read as buttons rather than flat boxes.
        engine::Color light{1, 1, 1, 0.10f * color.a};
        // The highlight's alpha follows the image's, so it fades along with a translucent or
        // disabled picture.
        dl_->AddRectFilled(a, {b.x, a.y + (b.y - a.y) * 0.45f}, ToImColor(light), rounding,
                           ImDrawFlags_RoundCornersTop);
    }
}

// Expects window coordinates with `a` at the top left and `b` at the bottom right. Linear fills
// cut the texture coordinates together with the rectangle, so the picture is cropped, not
// squeezed: Vertical at 0.25 shows the bottom quarter, v from 0.75 to 1.
void UiPainter::DrawSprite(const GlTexture& texture, const engine::Image& image, ImVec2 a, ImVec2 b,
                           ImU32 col) {
    auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture.id));
    float fill = image.fillAmount();
    switch (image.fillMethod) {
        case engine::FillMethod::None:
            dl_->AddImage(id, a, b, {0, 0}, {1, 1}, col);
            return;
        case engine::FillMethod::Horizontal:
            if (fill > 0.0f) dl_->AddImage(id, a, {a.x + (b.x - a.x) * fill, b.y}, {0, 0}, {fill, 1}, col);
            return;
        case engine::FillMethod::Vertical:
            if (fill > 0.0f)
                dl_->AddImage(id, {a.x, b.y - (b.y - a.y) * fill}, b, {0, 1 - fill}, {1, 1}, col);
            return;
        case engine::FillMethod::Radial90:
        case engine::FillMethod::Radial180:
        case engine::FillMethod::Radial360:
            break;
    }
    // An empty rectangle has to stop here, because `uv` below divides by its width and height.
    if (fill <= 0.0f || b.x <= a.x || b.y <= a.y) return;
    // A fan from the fill's centre, each vertex sampling the picture where it lies.
    const engine::FillMethod m = image.fillMethod;
    float sweep = m == engine::FillMethod::Radial90    ? kPi * 0.5f
                  : m == engine::FillMethod::Radial180 ? kPi
                                                       : 2 * kPi;
    ImVec2 centre = m == engine::FillMethod::Radial90    ? ImVec2(a.x, b.y)
                    : m == engine::FillMethod::Radial180 ? ImVec2((a.x + b.x) * 0.5f, b.y)
                                                         : ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    // Long enough to pass the farthest corner from the centre; for Radial180 on a square that
    // corner is about 1.12 sides away. The clip removes the rest.
    float radius = 1.5f * std::max(b.x - a.x, b.y - a.y);
    float start = m == engine::FillMethod::Radial360 ? -kPi * 0.5f : -kPi;
    constexpr int kSegments = 48;
    // Linear in position, so the picture stays undistorted across the fan. Rim points outside the
    // rectangle get coordinates beyond 0 to 1, but the pixels there are clipped.
    auto uv = [&](ImVec2 p) { return ImVec2((p.x - a.x) / (b.x - a.x), (p.y - a.y) / (b.y - a.y)); };
    dl_->PushClipRect(a, b, true);
    // The texture has to be set before space is reserved, since the reserved indices are counted
    // in the current draw command.
    dl_->PushTextureID(id);
    // The counts must match the writes below exactly: 48 triangles use 144 indices, and the 50
    // vertices are the centre plus 49 rim points.
    dl_->PrimReserve(kSegments * 3, kSegments + 2);
    // Read after PrimReserve, which may restart vertex numbering, and before the first vertex
    // write, which advances it.
    auto base = static_cast<ImDrawIdx>(dl_->_VtxCurrentIdx);
    dl_->PrimWriteVtx(centre, uv(centre), col);
    for (int i = 0; i <= kSegments; ++i) {
        float angle = start + sweep * fill * static_cast<float>(i) / kSegments;
        ImVec2 p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        dl_->PrimWriteVtx(p, uv(p), col);
    }
    // Triangle i joins the centre with rim points i and i + 1; the last one ends at base + 49, the
    // final vertex written.
    for (int i = 0; i < kSegments; ++i) {
        dl_->PrimWriteIdx(base);
        dl_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        dl_->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
    dl_->PopTextureID();
    dl_->PopClipRect();
}

// Draws a single run without wrapping or clipping, so a long text can stick out of the rectangle.
// Any `align` other than 0 centres it.
void UiPainter::DrawLabel(std::string_view text, const engine::Rect& rect, float fontSize,
                          const engine::Color& color, int align) {
    if (text.empty() || color.a <= 0.0f) return;
    float size = std::max(1.0f, fontSize * scale_);
    ImFont* font = fonts_->Pick(size);
    ImVec2 a = Min(rect), b = Max(rect);
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    float x = align == 0 ? a.x + 4 * scale_ : (a.x + b.x - extent.x) * 0.5f;
    float y = (a.y + b.y - extent.y) * 0.5f;
    dl_->AddText(font, size, {x, y}, ToImColor(color), text.data(), text.data() + text.size());
}

// One matching character is enough, so mixed text counts as right-to-left. The two upper ranges
// hold the Arabic presentation forms, the already shaped letters.
bool UiPainter::IsRightToLeft(std::string_view text) {
    for (unsigned c : DecodeUtf8(text))
        if ((c >= 0x600 && c <= 0x6FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
            return true;
    return false;
}

// With one unit per character and width 5, "aa bb cc" gives "aa bb", "cc" from the left; the same
// layout in a right-to-left paragraph gives "bb cc", "aa". The ranges index into `text`, so they
// are usable only with that same string.
std::vector<TextLine> UiPainter::WrapText(std::string_view text, float width,
                                          const std::function<float(std::string_view)>& measure) {
    std::vector<TextLine> lines;
    std::size_t p = 0;
    while (true) {
        std::size_t lineEnd = text.find('\n', p);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view paragraph = text.substr(p, lineEnd - p);
        // A paragraph that fits keeps its spaces untouched, and an empty one still yields an empty
        // line.
        if (measure(paragraph) <= width) {
            lines.push_back({p, lineEnd});
        } else {
            // Words as byte ranges of the text.
            std::vector<TextLine> words;
            for (std::size_t i = p; i < lineEnd;) {
                while (i < lineEnd && text[i] == ' ') ++i;
                std::size_t start = i;
                while (i < lineEnd && text[i] != ' ') ++i;
                if (i > start) words.push_back({start, i});
            }
            // A slice of the original text, so spaces between the words are measured and drawn as
            // they stand.
            auto run = [&](std::size_t first, std::size_t last) {  // words first..last, as stored
                return text.substr(words[first].begin, words[last].end - words[first].begin);
            };
            // Direction is decided per paragraph, so one text can mix both fill orders.
            if (IsRightToLeft(paragraph)) {
                for (std::size_t last = words.size(); last-- > 0;) {
                    std::size_t first = last;
                    while (first > 0 && measure(run(first - 1, last)) <= width) --first;
                    lines.push_back({words[first].begin, words[last].end});
                    // The loop test then steps down to the word before `first`; when `first` is 0
                    // the loop ends.
                    last = first;
                }
            } else {
                for (std::size_t first = 0; first < words.size();) {
                    // Starting with one word taken, whatever its width, guarantees progress when a
                    // word is too wide.
                    std::size_t last = first;
                    while (last + 1 < words.size() && measure(run(first, last + 1)) <= width) ++last;
                    lines.push_back({words[first].begin, words[last].end});
                    first = last + 1;
                }
            }
            // A paragraph of nothing but spaces that is too wide still takes up a line.
            if (words.empty()) lines.push_back({p, p});
        }
        if (lineEnd >= text.size()) break;
        // After a trailing line break this equals the text size, so one more pass adds a final
        // empty line.
        p = lineEnd + 1;
    }
    return lines;
}

void UiPainter::DrawText(const engine::Text& text, const engine::Rect& rect) {
    const std::string& s = text.text;
    if (s.empty() || text.color.a <= 0.0f) return;
    float size = std::max(1.0f, static_cast<float>(text.fontSize) * scale_);
    ImFont* font = fonts_->Pick(size);
    ImVec2 a = Min(rect), b = Max(rect);
    float width = std::max(1.0f, b.x - a.x);
    // The alignment value counts row by row in threes: 4 gives column 1 and row 1, the middle
    // centre.
    int anchor = static_cast<int>(text.alignment);
    int column = anchor % 3;  // 0 left, 1 centre, 2 right
    int row = anchor / 3;     // 0 upper, 1 middle, 2 lower

    // Lines: the stored line breaks, then word wrap at the rect's width. Each line is drawn as stored.
    auto measure = [&](std::string_view run) {
        return font->CalcTextSizeA(size, FLT_MAX, 0.0f, run.data(), run.data() + run.size()).x;
    };
    std::vector<TextLine> lines = WrapText(s, width, measure);
    // Cut before the height is summed, so vertical alignment counts the lines actually drawn.
    if (lines.size() > kMaxLines) lines.resize(kMaxLines);
    const int count = static_cast<int>(lines.size());
    float lineHeight = size;
    float total = lineHeight * count;
    // Three lines of size 20 between 100 and 200 start at 120 for the middle row and 140 for the
    // lower. A block taller than the rectangle overflows it, as nothing clips here.
    float y = row == 0 ? a.y : row == 1 ? (a.y + b.y - total) * 0.5f : b.y - total;
    ImU32 col = ToImColor(text.color);
    for (int i = 0; i < count; ++i) {
        std::string_view line = std::string_view(s).substr(lines[i].begin, lines[i].end - lines[i].begin);
        // Measured with the same font and size as the wrapping, and aligned line by line.
        float w = measure(line);
        float x = column == 0 ? a.x : column == 1 ? (a.x + b.x - w) * 0.5f : b.x - w;
        dl_->AddText(font, size, {x, y + lineHeight * i}, col, line.data(), line.data() + line.size());
    }
}

void UiPainter::DrawSlider(const engine::Slider& slider, const engine::Rect& rect, const WidgetState& state) {
    ImVec2 a = Min(rect), b = Max(rect);
    float midY = (a.y + b.y) * 0.5f;
    // At scale 1 a 20-unit-high slider gets a track of 5 and, below, a knob radius of 9; the
    // minimum keeps flat sliders visible.
    float track = std::max(4.0f * scale_, (b.y - a.y) * 0.25f);
    float t = slider.normalizedValue();
    float knobX = a.x + (b.x - a.x) * t;
    engine::Color trackColor = StateTint({0.25f, 0.25f, 0.28f, 0.9f}, state);
    engine::Color fillColor = StateTint({0.30f, 0.62f, 0.95f, 1.0f}, state);
    engine::Color knobColor = StateTint({0.95f, 0.95f, 0.95f, 1.0f}, state);
    dl_->AddRectFilled({a.x, midY - track * 0.5f}, {b.x, midY + track * 0.5f}, ToImColor(trackColor),
                       track * 0.5f);
    dl_->AddRectFilled({a.x, midY - track * 0.5f}, {knobX, midY + track * 0.5f}, ToImColor(fillColor),
                       track * 0.5f);
    // Drawn last to cover the end of the fill. Its centre follows the value across the full width,
    // so at either end half the knob lies outside the rectangle.
    dl_->AddCircleFilled({knobX, midY}, std::max(track, (b.y - a.y) * 0.45f), ToImColor(knobColor), 24);
}

void UiPainter::DrawToggle(const engine::Toggle& toggle, const engine::Rect& rect, const WidgetState& state) {
    ImVec2 a = Min(rect), b = Max(rect);
    // The box is square, at most 28 reference pixels, at the left edge and vertically centred: a
    // height of 40 at scale 1 leaves 6 above and below.
    float box = std::min(b.y - a.y, 28.0f * scale_);
    ImVec2 boxMin{a.x, (a.y + b.y - box) * 0.5f};
    ImVec2 boxMax{a.x + box, boxMin.y + box};
    dl_->AddRectFilled(boxMin, boxMax, ToImColor(StateTint({1, 1, 1, 1}, state)), 3 * scale_);
    dl_->AddRect(boxMin, boxMax, ToImColor(StateTint({0.2f, 0.2f, 0.2f, 1}, state)), 3 * scale_, 0,
                 std::max(1.0f, scale_));
    if (toggle.isOn()) {
        // The tick's corners are fractions of the box, so it scales along: a short stroke down to
        // p2, then a long one up to p3.
        ImVec2 p1{boxMin.x + box * 0.2f, boxMin.y + box * 0.52f};
        ImVec2 p2{boxMin.x + box * 0.42f, boxMin.y + box * 0.75f};
        ImVec2 p3{boxMin.x + box * 0.8f, boxMin.y + box * 0.25f};
        ImU32 mark = ToImColor(StateTint({0.1f, 0.55f, 0.2f, 1}, state));
        dl_->AddLine(p1, p2, mark, std::max(2.0f, box * 0.14f));
        dl_->AddLine(p2, p3, mark, std::max(2.0f, box * 0.14f));
    }
}

}  // namespace frontend
