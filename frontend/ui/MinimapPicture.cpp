/*
 * Rasterises coloured quadrilaterals on the processor into an RGBA buffer and keeps the result in
 * a GL texture. Update is the way in: it hashes the areas with the rounded scale and, on a new
 * hash, runs Paint, stores the image's size, origin and real scale, and uploads the pixels. ToUv
 * works from those stored values, so its answers fit the last painted picture and need an Update
 * that returned true. Disc fills two more textures from PaintDisc, each on first request.
 */
#include "frontend/ui/MinimapPicture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>

namespace frontend {
namespace {

constexpr int kMargin = 2;
constexpr int kSamples = 4;  // per side of a texel

// Which side of the edge a-b the point lies on (positive: left of it).
float Side(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// `colour` with its alpha scaled by `cover`, laid over the texel.
void Blend(std::uint32_t& texel, ImU32 colour, float cover) {
    auto channel = [](std::uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFF); };
    const float sa = channel(colour, IM_COL32_A_SHIFT) / 255.0f * cover;
    // Besides saving work, this keeps oa above zero for the division in mix.
    if (sa <= 0.0f) return;
    const float da = channel(texel, IM_COL32_A_SHIFT) / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    auto mix = [&](int shift) {
        const float v = (channel(colour, shift) * sa + channel(texel, shift) * da * (1.0f - sa)) / oa;
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
    };
    texel = mix(IM_COL32_R_SHIFT) | mix(IM_COL32_G_SHIFT) | mix(IM_COL32_B_SHIFT) |
            (static_cast<std::uint32_t>(std::lround(oa * 255.0f)) << IM_COL32_A_SHIFT);
}

// A checksum of the areas and the scale: the picture is painted again when it changes.
std::uint64_t KeyOf(std::span<const MinimapPicture::Area> areas, float texelsPerMetre) {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    // Corners and order both enter the hash, so the same areas in another order count as a change;
    // that matters because later areas cover earlier ones.
    for (const MinimapPicture::Area& a : areas) {
        add(a.corners, sizeof a.corners);
        add(&a.colour, sizeof a.colour);
    }
    add(&texelsPerMetre, sizeof texelsPerMetre);
    const std::size_t n = areas.size();
    add(&n, sizeof n);
    return h;
}

}  // namespace

MinimapPicture::Image MinimapPicture::Paint(std::span<const Area> areas, float texelsPerMetre, int maxSide) {
    Image image;
    if (areas.empty()) return image;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const Area& a : areas)
        for (const glm::vec2& c : a.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    // At least one metre each way, so a tiny set of areas cannot blow up the scale or divide by
    // zero.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1.0f));
    const float most = static_cast<float>(std::max(maxSide - 2 * kMargin, 1));
    // The size limit wins over the requested scale. Areas 100 m wide at 4 texels a metre stay at 4
    // (2044 / 100 allows 20.44); at 1000 m the scale drops to 2.044. Callers must therefore use
    // the returned scale, not the one they asked for.
    const float tpm = std::min(std::max(texelsPerMetre, 0.01f), most / std::max(extent.x, extent.y));
    image.texelsPerMetre = tpm;
    image.width = static_cast<int>(std::ceil(extent.x * tpm)) + 2 * kMargin;
    image.height = static_cast<int>(std::ceil(extent.y * tpm)) + 2 * kMargin;
    // Moves the origin out by the margin, so the lowest corner lands on texel (2, 2).
    image.origin = lo - glm::vec2(static_cast<float>(kMargin) / tpm);
    image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0u);

    for (const Area& a : areas) {
        glm::vec2 t[4];  // corners in texels
        glm::vec2 alo(1e30f), ahi(-1e30f);
        for (int i = 0; i < 4; ++i) {
            t[i] = (a.corners[i] - image.origin) * tpm;
            alo = glm::min(alo, t[i]);
            ahi = glm::max(ahi, t[i]);
        }
        // Inside is left of every edge going round counter-clockwise: a clockwise footprint is turned.
        const float turn = Side(t[0], t[1], t[2]) + Side(t[0], t[2], t[3]);
        // Exchanging corners 1 and 3 reverses the direction and keeps the same outline. The square
        // (0,0), (0,1), (1,1), (1,0) has turn -2 and becomes +2.
        if (turn < 0.0f) std::swap(t[1], t[3]);
        // A footprint shrunk to a point has Side zero everywhere, which would pass as inside and
        // paint its bounding texels.
        if (std::abs(turn) < 1e-6f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(alo.x))),
                  x1 = std::min(image.width - 1, static_cast<int>(std::ceil(ahi.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(alo.y))),
                  y1 = std::min(image.height - 1, static_cast<int>(std::ceil(ahi.y)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Wholly inside or wholly outside by the texel's corners (the footprint is convex);
                // only texels on an edge are sampled.
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                const glm::vec2 box[4] = {{fx, fy}, {fx + 1.0f, fy}, {fx, fy + 1.0f}, {fx + 1.0f, fy + 1.0f}};
                bool whole = true, none = false;
                // One edge with all four texel corners outside it is enough to reject the texel.
                // Texels near a corner of the footprint can pass this test and still end with no
                // sample inside.
                for (int e = 0; e < 4 && !none; ++e) {
                    int in = 0;
                    for (const glm::vec2& c : box) in += Side(t[e], t[(e + 1) % 4], c) >= 0.0f ? 1 : 0;
                    whole = whole && in == 4;
                    none = in == 0;
                }
                if (none) continue;
                int inside = whole ? kSamples * kSamples : 0;
                for (int sy = 0; sy < kSamples && !whole; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the centres of a 4×4 grid: 0.125, 0.375, 0.625 and 0.875
                        // of the texel.
                        const glm::vec2 p(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples);
                        if (Side(t[0], t[1], p) >= 0.0f && Side(t[1], t[2], p) >= 0.0f &&
                            Side(t[2], t[3], p) >= 0.0f && Side(t[3], t[0], p) >= 0.0f)
                            ++inside;
                    }
                if (inside > 0)
                    Blend(image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                       static_cast<std::size_t>(x)],
                          a.colour, static_cast<float>(inside) / (kSamples * kSamples));
            }
    }
    // A transparent texel takes the colour of an opaque neighbour, so the smoothing between the two
    // does not darken the edge towards black.
    std::vector<std::uint32_t> bled = image.pixels;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Reads come from image.pixels and writes go to the copy, so colour spreads exactly
            // one texel; in place it would run on along the row. Alpha stays zero, so the visible
            // shape does not grow.
            std::uint32_t& out = bled[static_cast<std::size_t>(y) * image.width + x];
            if ((out >> IM_COL32_A_SHIFT) & 0xFF) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
                const std::uint32_t n = image.pixels[static_cast<std::size_t>(ny) * image.width + nx];
                if ((n >> IM_COL32_A_SHIFT) & 0xFF) {
                    out = n & ~IM_COL32_A_MASK;
                    break;
                }
            }
        }
    image.pixels = std::move(bled);
    return image;
}

// Deleting textures needs the GL context still current, so the picture must go before the context
// does. An object that never made a texture makes no GL call here.
MinimapPicture::~MinimapPicture() {
    if (texture_) glDeleteTextures(1, &texture_);
    for (unsigned disc : discs_)
        if (disc) glDeleteTextures(1, &disc);
}

std::vector<std::uint32_t> MinimapPicture::PaintDisc(int side, float ring) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    // The radius stops one texel short of the border, leaving room for the smoothed rim. With side
    // 64 and ring 5, r is 31: white reaches to about 26 from the centre and black from there to
    // 31.
    const float r = static_cast<float>(side) * 0.5f - 1.0f, c = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
            // One texel of smoothing at the rim and between the ring and the disc.
            const float alpha = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            const float white = std::clamp(r - ring - d + 0.5f, 0.0f, 1.0f);
            const auto v = static_cast<std::uint32_t>(std::lround(white * 255.0f));
            const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255.0f));
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
                   static_cast<std::size_t>(x)] = IM_COL32(v, v, v, a);
        }
    return pixels;
}

ImTextureID MinimapPicture::Disc(bool thick) {
    // A reference, so the name glGenTextures writes is kept in discs_ and later calls skip the
    // upload.
    unsigned& disc = discs_[thick ? 1 : 0];
    if (!disc) {
        // 64 texels for icons of 8 to 20 pixels: the ring a pixel (or two) wide at about 12.
        constexpr int kSide = 64;
        const std::vector<std::uint32_t> pixels = PaintDisc(kSide, thick ? 10.0f : 5.0f);
        glGenTextures(1, &disc);
        glBindTexture(GL_TEXTURE_2D, disc);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The minifying filter below reads the smaller levels; without them the texture would be
        // incomplete and not sample properly.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(disc));
}

bool MinimapPicture::Update(std::span<const Area> areas, float texelsPerMetre) {
    // Returns before the key is touched, so the same areas coming back later reuse the picture
    // already painted.
    if (areas.empty()) return false;
    // The scale in quarter steps: a window a pixel wider does not paint the picture again.
    const float scale = std::ceil(texelsPerMetre * 4.0f) / 4.0f;
    const std::uint64_t key = KeyOf(areas, scale);
    if (painted_ && key == key_) return width_ > 0;
    key_ = key;
    painted_ = true;
    const Image image = Paint(areas, scale);
    width_ = image.width;
    height_ = image.height;
    origin_ = image.origin;
    texelsPerMetre_ = image.texelsPerMetre;
    if (width_ <= 0 || height_ <= 0) return false;
    // The name is made once and its storage respecified on each repaint, so the size may change
    // while the texture ID stays the same.
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Only level 0 is uploaded, and this tells GL not to expect others.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Zero until the first successful Update.
ImTextureID MinimapPicture::texture() const {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_));
}

// The margin is included: with the lowest corner at world 0 and 4 texels a metre, origin_ is -0.5,
// so world 0 falls on texel 2 and u is 2 / width_. The floor of 1 avoids dividing by zero before
// anything is painted.
glm::vec2 MinimapPicture::ToUv(glm::vec2 world) const {
    const glm::vec2 texel = (world - origin_) * texelsPerMetre_;
    return {texel.x / static_cast<float>(std::max(width_, 1)),
            texel.y / static_cast<float>(std::max(height_, 1))};
}

}  // namespace frontend
