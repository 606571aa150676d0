/*
 * Stores a material's named colours, floats and textures, and gives each new property state a
 * number from one process-wide counter. Lookups by name leave the maps untouched and fall back to
 * a default when the name is missing.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {

uint64_t Material::NextRevision() {
    // Relaxed order is enough: the numbers only have to differ, and no other data is published
    // through the counter.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// A copy has the same properties but its own storage: a revision of its own.
Material::Material(const Material& other)
    : name(other.name),
      shader(other.shader),
      colors_(other.colors_),
      floats_(other.floats_),
      textures_(other.textures_),
      revision_(NextRevision()) {}

Material& Material::operator=(const Material& other) {
    // Self-assignment changes nothing, so the revision stays and results cached under it remain
    // valid.
    if (this == &other) return *this;
    name = other.name;
    shader = other.shader;
    colors_ = other.colors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    Changed();
    return *this;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

std::string Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

// Tells a property set to its default, such as a float of 0, from one never set.
bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

}  // namespace engine
