#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"

namespace engine {

/// Base of the drawable components: a list of material slots. sharedMaterial() is the material
/// as assigned (possibly shared with other renderers); material() makes (once) and returns this
/// renderer's own copy, so that changing it affects only this renderer.
class Renderer : public Component {
    VORNIK_COMPONENT(Renderer)
public:
    /// Slot 0 as assigned; null when there is none.
    const MaterialPtr& sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    /// This renderer's own copy of slot 0 (made on first call, named "<name> (Instance)"); a new
    /// empty material when there is no slot.
    Material* material();
    /// Own copies of every slot.
    std::vector<Material*> materials();
    /// Replaces slot 0 with a copy owned by this renderer.
    void SetMaterial(const Material& material);

    /// Whether the renderer casts and receives shadows (drawing hints).
    bool castShadows = true;
    bool receiveShadows = true;

    static void Reflect(TypeBuilder<Renderer>& t);

private:
    std::vector<MaterialPtr> materials_;
    std::vector<bool> owned_;  // slot holds this renderer's own copy
};

}  // namespace engine
