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
/// Adds the game's own automation commands (store queries, ...) to a script driver.
void AddScriptCommands(engine::ScriptDriver& driver);

}  // namespace content
