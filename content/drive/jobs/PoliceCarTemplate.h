#pragma once

namespace engine {
class Engine;
}

namespace content {

/// The chasing police car of the cargo job.
inline constexpr char PoliceAITemplate[] = "PoliceAI";

/// Registers "PoliceAI": the police car (its physics and look from the "Police" template) tagged
/// "PoliceAI", with a flashing roof light bar, the siren on its own sound source, its blinking
/// minimap marker and an AI driver that chases the player's car. Without a "Police" template
/// nothing is registered (the cargo job then runs without police and says so).
void RegisterPoliceCarTemplate(engine::Engine& engine);

}  // namespace content
