#pragma once

#include <vector>

#include "frontend/DrawList.h"
#include "frontend/ParticleField.h"

namespace engine {
class Engine;
class Material;
class ParticleSystem;
}  // namespace engine

namespace frontend {

/// Reads the engine's render components into a DrawList: the main camera (tag "MainCamera", or a
/// default view when there is none), every active MeshRenderer and SpriteRenderer with its material's
/// colours, the lights, and the particles of the ParticleSystems.
class SceneCollector {
public:
    /// Fills `list` (cleared first) for a view of the given aspect ratio; advances particles by dt.
    void Collect(engine::Engine& engine, float aspect, float dt, const RenderQuality& quality,
                 DrawList& list);

    /// The colour a material draws with: "_BaseColor" (or "_Color") × "_DiffuseColor", with the alpha of
    /// "_TintColor" when it has one (glass).
    static glm::vec4 MaterialColor(const engine::Material& material);
    /// "_ReflectionStrength", or a moderate default for a material with a "_ReflectionMap".
    static float MaterialReflection(const engine::Material& material);

    std::size_t particleCount() const { return particles_.liveCount(); }

private:
    ParticleField particles_;
    std::vector<engine::ParticleSystem*> systems_;  // reused every frame
};

}  // namespace frontend
