#pragma once

#include <imgui.h>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace engine {
class Image;
class Text;
class Slider;
class Toggle;
}  // namespace engine

namespace frontend {

class TextureLibrary;
struct GlTexture;
class UiFonts;

/// One line of a wrapped text: a byte range of the stored text.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// How a widget is being operated, for its look.
struct WidgetState {
    bool hovered = false;
    bool pressed = false;
    bool interactable = true;
};

/// Draws widgets of the UI model into an ImGui draw list. Rects come in canvas reference pixels (y up) and
/// are mapped with the canvas's scale to window coordinates (y down). Images whose sprite names a picture
/// of the texture library are drawn with it; other sprite names get a generated shape.
class UiPainter {
public:
    UiPainter(ImDrawList& drawList, const UiFonts& fonts, TextureLibrary* textures = nullptr)
        : dl_(&drawList), fonts_(&fonts), textures_(textures) {}

    /// Reference pixels → window: `scale` window units per reference pixel, window height in window units.
    void SetMapping(float scale, float windowHeight) {
        scale_ = scale;
        windowHeight_ = windowHeight;
    }
    ImVec2 Min(const engine::Rect& r) const {
        return {r.x * scale_, windowHeight_ - (r.y + r.height) * scale_};
    }
    ImVec2 Max(const engine::Rect& r) const {
        return {(r.x + r.width) * scale_, windowHeight_ - r.y * scale_};
    }
    float scale() const { return scale_; }

    /// The colour a widget shows in its state: hover lightens, press darkens, not interactable greys out.
    static engine::Color StateTint(const engine::Color& color, const WidgetState& state);
    static ImU32 ToImColor(const engine::Color& c);

    /// Breaks `text` at its stored line breaks, then at spaces where a line is wider than `width` (`measure`
    /// gives a run's drawn width). A right-to-left line is stored in visual order, its logical start at the
    /// right end: it is filled from the right, so the first words read come on the first line. Other lines
    /// fill from the left. Words are never split (amounts keep their "," groups); a word wider than
    /// `width` gets a line of its own.
    static std::vector<TextLine> WrapText(std::string_view text, float width,
                                          const std::function<float(std::string_view)>& measure);
    /// Whether a text holds Arabic-script letters (Persian texts).
    static bool IsRightToLeft(std::string_view text);

    void DrawImage(const engine::Image& image, const engine::Rect& rect, const WidgetState* state);
    void DrawText(const engine::Text& text, const engine::Rect& rect);
    /// A text in a rect with a given size and colour (fields, dropdown captions); `align` 0 left, 1 centre.
    void DrawLabel(std::string_view text, const engine::Rect& rect, float fontSize,
                   const engine::Color& color, int align);
    void DrawSlider(const engine::Slider& slider, const engine::Rect& rect, const WidgetState& state);
    void DrawToggle(const engine::Toggle& toggle, const engine::Rect& rect, const WidgetState& state);
    /// A plain frame (widgets without their own Image).
    void DrawFrame(const engine::Rect& rect, const engine::Color& fill, const engine::Color& border);

    void PushClip(const engine::Rect& rect) { dl_->PushClipRect(Min(rect), Max(rect), true); }
    void PopClip() { dl_->PopClipRect(); }
    ImDrawList& drawList() { return *dl_; }

private:
    // A textured image in window coordinates, cut to its fill amount.
    void DrawSprite(const GlTexture& texture, const engine::Image& image, ImVec2 a, ImVec2 b, ImU32 colour);

    ImDrawList* dl_;
    const UiFonts* fonts_;
    TextureLibrary* textures_;
    float scale_ = 1.0f;
    float windowHeight_ = 720.0f;
};

}  // namespace frontend
