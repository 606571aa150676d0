/*
 * Ends the running session by matching the network's current state to one stop call on the
 * NetworkManager it finds.
 */
#include "game/multiplayer/ShotdownNetwork.h"

#include "engine/core/Engine.h"
#include "engine/net/NetworkManager.h"

namespace game {

void ShotdownNetwork::ShotdownVornikNetwork() {
    auto* manager = FindObjectOfType<engine::NetworkManager>(true);
    if (!manager) return;
    engine::Network& network = manager->network();
    // Tested first, since a host also satisfies the server-only and client-only checks that
    // follow.
    if (network.serverActive() && network.clientConnected())
        manager->StopHost();
    else if (network.serverActive())
        manager->StopServer();
    else if (network.clientConnected())
        manager->StopClient();
    else if (network.role() == engine::Network::Role::Client)
        manager->StopClient();  // still connecting: stop trying
}

}  // namespace game
