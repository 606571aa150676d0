#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace frontend {

struct SpriteImage;

/// One uploaded GL texture.
struct GlTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;
    /// Some texel has alpha below 1 (drawn blended).
    bool transparent = false;
    /// Every texel has alpha 0 (a "none" picture): laid over a colour it changes nothing.
    bool clear = false;
};

/// The textures and sprites the content names ("decals/decal03", "pelak/digit7", "logos/tarlan.png",
/// cube maps, …). Every picture is generated on first use from its name (the game ships no image
/// files), uploaded once and kept until the library is destroyed. Needs a current GL context.
/// Textures are RGBA8 with mipmaps, straight alpha; texture row 0 (v = 0) is the top of the picture.
class TextureLibrary {
public:
    TextureLibrary();
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    /// The texture for `name`, or null for an empty name or one no generator knows (logged once).
    const GlTexture* Get(std::string_view name);
    /// Uploads `image` under `name`, replacing what was there (pictures made elsewhere, tests).
    const GlTexture* Put(std::string_view name, const SpriteImage& image);
    /// Where the one line per unknown name goes (standard error until set).
    void SetLog(std::function<void(std::string_view)> log);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace frontend
