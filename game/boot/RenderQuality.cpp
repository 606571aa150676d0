/*
 * Finds the engine's RenderQuality system, or adds it with its defaults on first use.
 */
#include "game/boot/RenderQuality.h"

#include "engine/core/Engine.h"

namespace game {

RenderQuality& RenderQuality::Of(engine::Engine& engine) {
    if (auto* existing = engine.GetSystem<RenderQuality>()) return *existing;
    return engine.AddSystem<RenderQuality>();
}

}  // namespace game
