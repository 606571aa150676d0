#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/render/DrawList.h"
#include "frontend/render/ParticleField.h"
#include "frontend/render/SkidMarks.h"

namespace engine {
class Engine;
class Material;
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace frontend {

/// Reads the engine's render components into a DrawList: the main camera (tag "MainCamera", or a
/// default view when there is none; a Skybox camera gets the sky once that is switched on), every active
/// MeshRenderer with its material's colours and "_DiffuseMap", every SpriteRenderer naming a sprite
/// (blended), the lights, the projectors, the particles of the ParticleSystems and the tyres' skid marks. A
/// mesh whose object also holds an enabled point or spot light (a lamp, a police bar's flare) glows while
/// that light is on.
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

    /// A projector's colour: its material's "_Color", else "_TintColor" (black lights nothing).
    static glm::vec3 ProjectorColor(const engine::Material& material);

    /// Whether a camera that clears to the skybox (the engine's default) gets the gradient sky; off, every
    /// camera clears to its background colour.
    void SetSkyForSkyboxCameras(bool on) { skyForSkyboxCameras_ = on; }

    std::size_t particleCount() const { return particles_.liveCount(); }
    std::size_t skidMarkCount() const { return skidMarks_.liveCount(); }

private:
    // What a material draws with, worked out again only when its properties or shader change.
    struct MaterialLook {
        uint64_t revision = 0;
        std::string shader;
        glm::vec4 color{1.0f};
        float reflection = 0.0f;
        std::string_view texture;  // into the material
    };
    const MaterialLook& LookOf(const engine::Material& material);

    ParticleField particles_;
    SkidMarks skidMarks_;
    bool skyForSkyboxCameras_ = false;
    std::vector<engine::ParticleSystem*> systems_;      // reused every frame
    std::vector<const engine::WheelCollider*> wheels_;  // reused every frame
    std::unordered_map<const engine::Material*, MaterialLook> looks_;
};

}  // namespace frontend
