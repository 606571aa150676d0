#pragma once

namespace engine {
class ScriptDriver;
}

namespace game {

/// Adds the driving queries to an automation driver:
///   speed   the player car's speed in km/h as the vehicle package reports it (one line);
///           fails when no player car is registered.
void RegisterDriveCommands(engine::ScriptDriver& driver);

}  // namespace game
