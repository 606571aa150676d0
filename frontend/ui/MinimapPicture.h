#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <imgui.h>
#include <glm/vec2.hpp>

namespace frontend {

/// The minimap's roads and blocks painted once into a picture: they stand still, and a frame then
/// draws them as one textured square instead of two to ten triangles each (the City has several
/// hundred; the software rasteriser pays for every triangle). Painted again when an area changes
/// or the map's scale on screen does.
class MinimapPicture {
public:
    /// A road or block as the map shows it: its footprint's corners on the ground (world x, z), in
    /// order round it either way, and its colour.
    struct Area {
        glm::vec2 corners[4];
        ImU32 colour = 0;
    };
    /// Areas painted over a transparent ground, later ones over earlier ones, edges smoothed by 4×4
    /// samples a texel. Texel (0, 0) is the corner at `origin`; x runs along world x, y along world z;
    /// a texel is 1 / texelsPerMetre metres across. A transparent margin of two texels goes round.
    struct Image {
        int width = 0, height = 0;
        glm::vec2 origin{0.0f};
        float texelsPerMetre = 1.0f;
        std::vector<std::uint32_t> pixels;  // RGBA bytes in ImGui's order (IM_COL32), row by row
    };
    /// Paints `areas` at `texelsPerMetre`, lowered where needed so no side exceeds `maxSide` texels.
    static Image Paint(std::span<const Area> areas, float texelsPerMetre, int maxSide = 2048);

    MinimapPicture() = default;
    MinimapPicture(const MinimapPicture&) = delete;
    MinimapPicture& operator=(const MinimapPicture&) = delete;
    ~MinimapPicture();

    /// Brings the picture up to date with `areas` at a scale of at least `texelsPerMetre` (paints and
    /// uploads it only when they or the scale changed; needs a current GL context). False when there is
    /// nothing to show.
    bool Update(std::span<const Area> areas, float texelsPerMetre);
    ImTextureID texture() const;
    /// A round icon's picture: a white disc in a black ring, `thick` for one kept at the map's edge;
    /// drawn in the icon's colour (which tints the white), two triangles instead of some hundred for a
    /// smoothed circle and its outline. Made the first time it is asked for (needs a GL context).
    ImTextureID Disc(bool thick);
    /// The disc's pixels, `side` texels square (RGBA as in Image).
    static std::vector<std::uint32_t> PaintDisc(int side, float ring);
    /// Where a world point (x, z) falls in the picture, as texture coordinates.
    glm::vec2 ToUv(glm::vec2 world) const;

private:
    unsigned texture_ = 0;
    unsigned discs_[2] = {0, 0};
    std::uint64_t key_ = 0;
    bool painted_ = false;
    int width_ = 0, height_ = 0;
    glm::vec2 origin_{0.0f};
    float texelsPerMetre_ = 1.0f;
};

}  // namespace frontend
