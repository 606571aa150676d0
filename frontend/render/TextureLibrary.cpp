/*
 * Turns picture names into GL textures on demand and caches both outcomes: a made picture goes
 * into `textures`, a name without one into `unknown`, so neither is generated twice. Get fills the
 * cache from the sprite generator and Put from a finished image, both through Upload. Returned
 * pointers lead into the map, whose elements keep their address as it grows.
 */
#include "frontend/render/TextureLibrary.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <iostream>
#include <unordered_set>

#include "frontend/art/SpriteArt.h"

namespace frontend {

// `log` is never empty once the library is constructed: the constructor sets it and SetLog ignores
// an empty function, so Get calls it unchecked.
struct TextureLibrary::Impl {
    SpriteArt art;
    std::unordered_map<std::string, GlTexture> textures;
    std::unordered_set<std::string> unknown;
    std::function<void(std::string_view)> log;

    GlTexture Upload(const SpriteImage& image, bool wrap) {
        GlTexture t;
        t.width = image.width;
        t.height = image.height;
        t.transparent = image.transparent();
        t.clear = !image.pixels.empty();
        // Walks the alpha bytes (3, 7, 11, …) and stops at the first that isn't 0; an image
        // without pixels doesn't count as clear.
        for (std::size_t i = 3; i < image.pixels.size() && t.clear; i += 4) t.clear = image.pixels[i] == 0;
        GLint previous = 0;
        // An upload can happen in the middle of drawing, so the caller's texture binding is
        // restored at the end.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        return t;
    }
};

TextureLibrary::TextureLibrary() : impl_(std::make_unique<Impl>()) {
    impl_->log = [](std::string_view line) { std::cerr << line << '\n'; };
}

TextureLibrary::~TextureLibrary() {
    for (auto& [name, texture] : impl_->textures) glDeleteTextures(1, &texture.id);
}

void TextureLibrary::SetLog(std::function<void(std::string_view)> log) {
    if (log) impl_->log = std::move(log);
}

const GlTexture* TextureLibrary::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    std::string key(name);
    if (auto it = impl_->textures.find(key); it != impl_->textures.end()) return &it->second;
    if (impl_->unknown.count(key)) return nullptr;
    std::optional<SpriteImage> image = impl_->art.Generate(name);
    if (!image || image->empty()) {
        impl_->unknown.insert(key);
        impl_->log("textures: no picture is made for \"" + key + "\"");
        return nullptr;
    }
    // Only these pictures repeat, and only sideways, so that filtering joins their left and right
    // edges; v is clamped for every texture.
    bool wrap = name.substr(0, 9) == "cubemaps/";
    return &impl_->textures.emplace(key, impl_->Upload(*image, wrap)).first->second;
}

const GlTexture* TextureLibrary::Put(std::string_view name, const SpriteImage& image) {
    if (name.empty() || image.empty()) return nullptr;
    std::string key(name);
    impl_->unknown.erase(key);
    GlTexture texture = impl_->Upload(image, false);
    auto [it, added] = impl_->textures.try_emplace(key, texture);
    // The old GL texture is freed and the entry overwritten in place, so pointers handed out
    // earlier now show the new picture.
    if (!added) {
        glDeleteTextures(1, &it->second.id);
        it->second = texture;
    }
    return &it->second;
}

}  // namespace frontend
