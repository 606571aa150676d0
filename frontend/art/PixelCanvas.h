#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace frontend {

/// A straight-alpha colour, channels in [0, 1].
struct Paint {
    float r = 1, g = 1, b = 1, a = 1;

    Paint WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// `this` blended towards `other` by `t` (0 → this, 1 → other), alpha included.
    Paint Mix(const Paint& other, float t) const;
    /// Hue, saturation and value in [0, 1].
    static Paint Hsv(float h, float s, float v, float a = 1.0f);
};

/// An RGBA8 picture made on the CPU: rows from the top, 4 bytes per pixel, straight alpha.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    /// Some pixel has alpha below 255.
    bool transparent() const;
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

/// An 8-bit coverage mask (text rendered by a font).
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// A 2D point in canvas pixels.
struct Point {
    float x = 0, y = 0;
};

/// Anti-aliased drawing into a SpriteImage. Coordinates are pixels, x to the right, y down, pixel centres
/// at +0.5. Shapes are signed distance functions (negative inside); everything blends "over".
class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const SpriteImage& image() const { return image_; }
    SpriteImage Take() { return std::move(image_); }

    void Fill(const Paint& paint);
    /// Rows from `top` at y0 to `bottom` at y1 over the whole width (clamped outside).
    void VerticalGradient(const Paint& top, const Paint& bottom, float y0, float y1);

    using Distance = std::function<float(float x, float y)>;
    using Shader = std::function<Paint(float x, float y)>;
    /// Blends the shape `distance` describes, searched within the box, with the colour `shader` gives.
    void FillShape(float x0, float y0, float x1, float y1, const Distance& distance, const Shader& shader);
    void FillShape(float x0, float y0, float x1, float y1, const Distance& distance, const Paint& paint);

    void Disc(float cx, float cy, float r, const Paint& paint);
    void Ring(float cx, float cy, float r, float width, const Paint& paint);
    /// An axis-aligned box with rounded corners.
    void Box(float x0, float y0, float x1, float y1, float radius, const Paint& paint);
    /// A line with round caps.
    void Segment(Point a, Point b, float width, const Paint& paint);
    /// A simple polygon (either winding).
    void Polygon(const std::vector<Point>& points, const Paint& paint);
    /// Blends `paint` by a coverage mask whose top-left lands at (x, y).
    void Mask(const GlyphMask& mask, int x, int y, const Paint& paint);
    /// Multiplies every pixel's alpha by `keep(x, y)` in [0, 1] (cuts pictures to a silhouette).
    void KeepAlpha(const std::function<float(float x, float y)>& keep);

    // Distance functions the drawing calls use, for composing shapes.
    static float BoxDistance(float x, float y, float x0, float y0, float x1, float y1, float radius);
    static float SegmentDistance(float x, float y, Point a, Point b);
    static float PolygonDistance(float x, float y, const std::vector<Point>& points);

private:
    void Blend(int x, int y, const Paint& paint, float coverage);

    SpriteImage image_;
};

}  // namespace frontend
