/*
 * Looks up the engine's Screen system and adds it when absent.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

Screen& Screen::Of(Engine& engine) {
    if (auto* screen = engine.GetSystem<Screen>()) return *screen;
    return engine.AddSystem<Screen>();
}

}  // namespace engine
