/*
 * Simulates particles on the CPU, one emitter per particle system, and turns them into draw
 * records. Update matches the listed systems with their emitters, applies clears, spawns, moves
 * and ages the particles, then appends them to the output. Bursts and clears arrive as running
 * counters, so an emitter remembers the last values it saw and acts on the difference.
 */
#include "frontend/render/ParticleField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace frontend {
namespace {
constexpr std::size_t kMaxPerSystem = 1500;
}

std::size_t ParticleField::liveCount() const {
    std::size_t n = 0;
    for (const auto& [key, e] : emitters_) n += e.particles.size();
    return n;
}

void ParticleField::Spawn(Emitter& e, const engine::ParticleSystem& system, int count, std::size_t cap) {
    const engine::Transform* t = system.transform();
    glm::vec3 origin = t->position();
    glm::vec3 forward = t->forward();
    glm::vec3 right = t->right();
    glm::vec3 up = t->up();
    std::uniform_real_distribution<float> spread(-0.3f, 0.3f);
    std::uniform_real_distribution<float> jitter(0.8f, 1.2f);
    for (int i = 0; i < count && e.particles.size() < cap; ++i) {
        // With unit axes, 0.3 sideways and 0.3 up give an offset of 0.42, so a particle leaves at
        // most about 23 degrees off forward.
        glm::vec3 dir = glm::normalize(forward + right * spread(random_) + up * spread(random_));
        float speed = system.startSpeed * jitter(random_);
        // The floor on the lifetime keeps the divisor of age / lifetime in Update above zero.
        e.particles.push_back({origin, dir * speed, 0.0f,
                               std::max(0.05f, system.startLifetime * jitter(random_)),
                               std::max(0.01f, system.startSize * jitter(random_))});
    }
}

void ParticleField::Update(const std::vector<engine::ParticleSystem*>& systems, float dt, float detail,
                           std::vector<ParticleDraw>& out) {
    ++frame_;
    for (engine::ParticleSystem* system : systems) {
        Emitter& e = emitters_[system];
        if (!e.system) {
            e = Emitter{};
            e.system = system;
            // Starts from the current counters, so bursts made before the system was first seen
            // are not replayed.
            e.emittedSeen = system->emitted;
            e.clearSeen = system->clearCount;
            e.particles.reserve(64);
        }
        e.frameSeen = frame_;
        if (system->clearCount != e.clearSeen) {
            e.particles.clear();
            e.clearSeen = system->clearCount;
        }
        const float life = std::max(0.05f, system->startLifetime);
        // Rate times lifetime is the steady number alive: 20 per second for 2 s at detail 0.5
        // gives 20 + 16 = 36.
        const std::size_t cap = std::clamp<std::size_t>(
            static_cast<std::size_t>(std::ceil(system->emissionRate * life * detail)) + 16, 16,
            kMaxPerSystem);
        if (system->isPaused() || !system->isActiveAndEnabled()) {
            // Frozen: drawn where they are.
        } else {
            if (system->isPlaying()) {
                // At 10 per second, full detail and 0.016 s frames, 0.16 builds up per frame; the
                // seventh reaches 1.12, spawns one and keeps 0.12.
                e.carry += system->emissionRate * detail * dt;
                int n = static_cast<int>(e.carry);
                e.carry -= static_cast<float>(n);
                Spawn(e, *system, n, cap);
            }
            if (system->emitted != e.emittedSeen) {
                // Rounds to nearest: 5 emitted at detail 0.5 spawn 3. Bursts counted during a
                // pause wait for the first running frame.
                Spawn(e, *system,
                      static_cast<int>(std::max(0, system->emitted - e.emittedSeen) * detail + 0.5f), cap);
                e.emittedSeen = system->emitted;
            }
            for (Particle& p : e.particles) {
                p.age += dt;
                // Clamped at zero, since a frame longer than 2/3 s would otherwise reverse the
                // velocity.
                p.velocity *= std::max(0.0f, 1.0f - 1.5f * dt);  // air drag
                p.velocity.y += 0.6f * dt;                       // warm smoke rises
                p.position += p.velocity * dt;
            }
            std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.lifetime; });
        }
        // A paused system is still drawn; an inactive or disabled one keeps its particles but
        // shows none.
        if (!system->isActiveAndEnabled()) continue;
        const engine::Color c = system->startColor;
        for (const Particle& p : e.particles) {
            float k = p.age / p.lifetime;
            out.push_back({p.position, {c.r, c.g, c.b, c.a * (1.0f - k)}, p.size * (1.0f + k)});
        }
    }
    // Forget systems that went away (destroyed, or not found this frame).
    std::erase_if(emitters_, [&](const auto& entry) {
        return !entry.second.system || entry.second.frameSeen != frame_;
    });
}

}  // namespace frontend
