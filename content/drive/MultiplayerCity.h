#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

/// The multiplayer twin of each catalogue car: "NetCar" + index, the same car with the network
/// object, its state and look replication (Vornik_NetworkV3, NetSync, TestUnetColor) and its name tag.
std::string NetCarTemplate(int index);
/// Registers NetCar0 ... for every registered catalogue car template ("0", "1", ...).
void RegisterNetCarTemplates(engine::Engine& engine);

/// Turns a built "CityLocalMulti" city into the shared one: no car of its own until the network
/// spawns it, ten start positions on the start road, the network manager (VornikNetworkManager:
/// templates in catalogue order), the host/join panel ("MultiplayerCanvas/MultyPlayerPanel":
/// address label, address field, host and join buttons, the list of hosts heard on the LAN, a back button),
/// the shutdown on the pause menu, and the driving parts held back until connected.
void AddMultiplayer(engine::Scene& scene);

}  // namespace content
