/*
 * Keeps textures in a hash map keyed by exact name; lookups return pointers into the map, which
 * stays the owner, and null when nothing matches.
 */
#include "frontend/TextureLibrary.h"

namespace frontend {

struct TextureLibrary::Impl {
    std::unordered_map<std::string, GlTexture> textures;
};

TextureLibrary::TextureLibrary() : impl_(std::make_unique<Impl>()) {}
TextureLibrary::~TextureLibrary() = default;

const GlTexture* TextureLibrary::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = impl_->textures.find(std::string(name));
    return it == impl_->textures.end() ? nullptr : &it->second;
}

}  // namespace frontend
