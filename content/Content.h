#pragma once

#include <string>

namespace engine {
class Engine;
class ScriptDriver;
}  // namespace engine

namespace content {

/// Registers every scene, template and start-up service of the game with the engine.
void RegisterContent(engine::Engine& engine);
/// The scene the game loads first.
std::string StartScene();
/// Loads "CityLocalMulti" and starts its network manager as a server without a local player once
/// the scene is built (`vornik --headless --host`). False when the scene is not registered.
bool StartDedicatedHost(engine::Engine& engine);
/// Adds the game's own automation commands (store queries, ...) to a script driver.
void AddScriptCommands(engine::ScriptDriver& driver);

}  // namespace content
