/*
 * Manages material slots with copy on first write. Each slot has a flag in a parallel list, and
 * whatever replaces a slot updates its flag too, so the two lists keep equal length. Assigning a
 * shared material clears the flag, so the next request for an own copy clones again.
 */
#include "engine/render/Renderer.h"

namespace engine {

const MaterialPtr& Renderer::sharedMaterial() const {
    // The method returns a reference, so the empty case needs a null pointer that outlives the
    // call.
    static const MaterialPtr none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

Material* Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(std::make_shared<Material>());
        // Already owned, so the cloning step below is skipped and the name gets no suffix.
        owned_.push_back(true);
    }
    if (!owned_[0]) {
        // A null slot gets a default material, so the caller receives a usable pointer.
        auto copy = materials_[0] ? std::make_shared<Material>(*materials_[0]) : std::make_shared<Material>();
        copy->name += " (Instance)";
        materials_[0] = std::move(copy);
        owned_[0] = true;
    }
    return materials_[0].get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!owned_[i]) {
            auto copy =
                materials_[i] ? std::make_shared<Material>(*materials_[i]) : std::make_shared<Material>();
            copy->name += " (Instance)";
            materials_[i] = std::move(copy);
            owned_[i] = true;
        }
        // The slot keeps ownership; the raw pointer lasts only as long as something still holds
        // that material.
        out.push_back(materials_[i].get());
    }
    return out;
}

void Renderer::SetMaterial(const Material& material) {
    auto copy = std::make_shared<Material>(material);
    if (materials_.empty()) {
        materials_.push_back(std::move(copy));
        owned_.push_back(true);
    } else {
        materials_[0] = std::move(copy);
        owned_[0] = true;
    }
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    VORNIK_FIELDS(t, castShadows, receiveShadows);
}

}  // namespace engine
