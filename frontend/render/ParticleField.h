#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "frontend/render/DrawList.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace frontend {

/// The visual particles of the engine's ParticleSystems: emitted at the system's position along its forward
/// while it plays (and by Emit), rising, growing and fading over their lifetime; detail follows the quality.
class ParticleField {
public:
    /// Advances the systems found this frame by dt and appends their live particles to `out`; systems not
    /// in the list are forgotten.
    void Update(const std::vector<engine::ParticleSystem*>& systems, float dt, float detail,
                std::vector<ParticleDraw>& out);
    std::size_t liveCount() const;

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, lifetime, size;
    };
    struct Emitter {
        engine::Ref<engine::ParticleSystem> system;
        std::vector<Particle> particles;
        float carry = 0.0f;  // fractional particles owed by the emission rate
        int emittedSeen = 0, clearSeen = 0;
        std::uint64_t frameSeen = 0;
    };
    void Spawn(Emitter& e, const engine::ParticleSystem& system, int count, std::size_t cap);

    std::unordered_map<const engine::ParticleSystem*, Emitter> emitters_;
    std::minstd_rand random_{12345};
    std::uint64_t frame_ = 0;
};

}  // namespace frontend
