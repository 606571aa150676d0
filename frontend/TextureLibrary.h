#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace frontend {

/// One uploaded GL texture.
struct GlTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
    /// Some texel has alpha below 1 (drawn blended).
    bool transparent = false;
};

/// The textures and sprites the content names ("decals/decal03", "pelak/digit7", "logos/tarlan.png",
/// cube maps, …). Every picture is generated on first use from its name (the game ships no image
/// files), uploaded once and kept until the library is destroyed. Needs a current GL context.
class TextureLibrary {
public:
    TextureLibrary();
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    /// The texture for `name`, or null for an empty name or one no generator knows (logged once).
    const GlTexture* Get(std::string_view name);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace frontend
