/*
 * Rasterises shapes, gradients and text masks into an RGBA8 buffer on the CPU. The shape calls
 * each reduce to a signed distance lambda, which FillShape samples at pixel centres and turns into
 * coverage. Covered pixels go to Blend, the one place that composites, while Fill and KeepAlpha
 * write the buffer directly. Blend does no bounds check, so its callers clip to the canvas first.
 */
#include "frontend/art/PixelCanvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace frontend {
namespace {

// Clamping before scaling makes out-of-range values saturate instead of wrapping; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Paint Paint::Mix(const Paint& o, float t) const {
    // VerticalGradient relies on this clamp for rows above y0 or below y1.
    t = std::clamp(t, 0.0f, 1.0f);
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Paint Paint::Hsv(float h, float s, float v, float a) {
    // Hue wraps: 1.25 becomes 0.25, so k is 1.5, the sector is 1 and f is 0.5; with s = v = 1 the
    // result is (0.5, 1, 0).
    h = h - std::floor(h);
    float k = h * 6.0f;
    // A tiny negative hue can round up to exactly 1, making k 6; the modulo sends it back to
    // sector 0.
    int i = static_cast<int>(k) % 6;
    float f = k - std::floor(k);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

bool SpriteImage::transparent() const {
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] < 255) return true;
    return false;
}

PixelCanvas::PixelCanvas(int width, int height) {
    assert(width > 0 && height > 0);
    image_.width = width;
    image_.height = height;
    image_.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

void PixelCanvas::Blend(int x, int y, const Paint& p, float coverage) {
    float sa = std::clamp(p.a * coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps oa above zero for the division below.
    if (sa <= 0.0f) return;
    std::uint8_t* d = image_.pixels.data() + (static_cast<std::size_t>(y) * image_.width + x) * 4;
    float da = d[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    auto channel = [&](float s, std::uint8_t dst) {
        // Straight alpha needs the weighted sum divided by the resulting alpha: half-covered white
        // on a clear pixel gives 0.5 / 0.5 = 1, so the colour stays 255 while alpha becomes 128.
        return ToByte((s * sa + dst / 255.0f * da * (1 - sa)) / oa);
    };
    d[0] = channel(p.r, d[0]);
    d[1] = channel(p.g, d[1]);
    d[2] = channel(p.b, d[2]);
    d[3] = ToByte(oa);
}

void PixelCanvas::Fill(const Paint& p) {
    for (std::size_t i = 0; i < image_.pixels.size(); i += 4) {
        image_.pixels[i] = ToByte(p.r);
        image_.pixels[i + 1] = ToByte(p.g);
        image_.pixels[i + 2] = ToByte(p.b);
        image_.pixels[i + 3] = ToByte(p.a);
    }
}

void PixelCanvas::VerticalGradient(const Paint& top, const Paint& bottom, float y0, float y1) {
    for (int y = 0; y < image_.height; ++y) {
        // Taken at the row's centre; an empty or reversed range paints `top` everywhere.
        float t = y1 > y0 ? (y + 0.5f - y0) / (y1 - y0) : 0.0f;
        Paint p = top.Mix(bottom, t);
        for (int x = 0; x < image_.width; ++x) Blend(x, y, p, 1.0f);
    }
}

void PixelCanvas::FillShape(float x0, float y0, float x1, float y1, const Distance& distance,
                            const Shader& shader) {
    // The extra pixel leaves room for the soft edge outside the shape, and the clipping is what
    // keeps Blend's index inside the buffer.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
    int ix1 = std::min(image_.width, static_cast<int>(std::ceil(x1 + 1)));
    int iy1 = std::min(image_.height, static_cast<int>(std::ceil(y1 + 1)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Distances must be in pixels: -0.5 or less is full coverage, 0 is half and 0.5 or
            // more is none.
            float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, shader(px, py), coverage);
        }
}

void PixelCanvas::FillShape(float x0, float y0, float x1, float y1, const Distance& distance,
                            const Paint& paint) {
    FillShape(x0, y0, x1, y1, distance, [&](float, float) { return paint; });
}

void PixelCanvas::Disc(float cx, float cy, float r, const Paint& p) {
    FillShape(
        cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, p);
}

// r is the middle of the band and w its full width, so r = 18 with w = 8 inks radii 14 to 22.
void PixelCanvas::Ring(float cx, float cy, float r, float w, const Paint& p) {
    FillShape(
        cx - r - w, cy - r - w, cx + r + w, cy + r + w,
        [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - w * 0.5f; }, p);
}

float PixelCanvas::BoxDistance(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The box is shrunk by the radius and the radius taken off the distance at the end, which
    // rounds the corners. For a 10 by 10 box with radius 2, the edge point (10, 5) gives qx = 2
    // and distance 0, and the centre gives -5.
    float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

void PixelCanvas::Box(float x0, float y0, float x1, float y1, float radius, const Paint& p) {
    FillShape(
        x0, y0, x1, y1, [=](float x, float y) { return BoxDistance(x, y, x0, y0, x1, y1, radius); }, p);
}

float PixelCanvas::SegmentDistance(float x, float y, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // Clamping the projection to the ends yields round caps; a zero-length segment falls back to
    // the distance from point a.
    float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (a.x + dx * t), y - (a.y + dy * t));
}

void PixelCanvas::Segment(Point a, Point b, float w, const Paint& p) {
    float h = w * 0.5f;
    FillShape(
        std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
        [=](float x, float y) { return SegmentDistance(x, y, a, b) - h; }, p);
}

float PixelCanvas::PolygonDistance(float x, float y, const std::vector<Point>& v) {
    // Distance to the nearest edge, negative inside by the even-odd rule.
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        best = std::min(best, SegmentDistance(x, y, v[j], v[i]));
        // Counts edges crossed by a ray towards +x. The uneven comparison counts a shared vertex
        // once and skips horizontal edges, so the division never sees zero.
        if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -best : best;
}

void PixelCanvas::Polygon(const std::vector<Point>& points, const Paint& p) {
    if (points.size() < 3) return;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Point& q : points) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    FillShape(
        x0, y0, x1, y1, [&](float x, float y) { return PolygonDistance(x, y, points); }, p);
}

void PixelCanvas::Mask(const GlyphMask& mask, int ox, int oy, const Paint& p) {
    for (int y = 0; y < mask.height; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= image_.height) continue;
        for (int x = 0; x < mask.width; ++x) {
            int tx = ox + x;
            // Clipping per pixel lets a mask hang over any edge of the canvas.
            if (tx < 0 || tx >= image_.width) continue;
            std::uint8_t c = mask.alpha[static_cast<std::size_t>(y) * mask.width + x];
            if (c) Blend(tx, ty, p, c / 255.0f);
        }
    }
}

void PixelCanvas::KeepAlpha(const std::function<float(float, float)>& keep) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            std::uint8_t* d = image_.pixels.data() + (static_cast<std::size_t>(y) * image_.width + x) * 4;
            // Only alpha changes, and only for what is already drawn; later shapes are not cut.
            d[3] = ToByte(d[3] / 255.0f * std::clamp(keep(x + 0.5f, y + 0.5f), 0.0f, 1.0f));
        }
}

}  // namespace frontend
