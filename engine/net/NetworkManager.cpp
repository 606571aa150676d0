/*
 * Connects a scene component to the engine's Network: it takes the port from the settings,
 * registers as the receiver of network events, and passes start and stop calls on. Each start
 * first registers the templates, then turns the outcome into a bool plus lastError. When a
 * connection asks for a player, the template is instantiated at the next start position and handed
 * to the Network.
 */
#include "engine/net/NetworkManager.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkStartPosition.h"

namespace engine {

void NetworkManager::Awake() {
    // The setting is clamped to a valid port, so 0 becomes 1 and 70000 becomes 65535; the casts to
    // uint16_t at start then keep the value.
    if (engine().hasSettings())
        networkPort =
            static_cast<int>(std::clamp<long long>(engine().settings().GetInt("lan_port"), 1, 65535));
    network().SetEvents(this);
}

void NetworkManager::OnDestroy() {
    // The events pointer is cleared only while it still points here, so a manager that registered
    // later keeps receiving events.
    if (auto* net = engine().GetSystem<Network>(); net && net->events() == this) net->SetEvents(nullptr);
}

Network& NetworkManager::network() const {
    return Network::Of(engine());
}

void NetworkManager::RegisterTemplates() {
    // Takes the events again at each start, in case another manager has claimed them since Awake.
    network().SetEvents(this);
    if (!playerPrefab.empty()) network().RegisterSpawnable(playerPrefab);
    for (const std::string& name : spawnPrefabs)
        if (!name.empty()) network().RegisterSpawnable(name);
}

namespace {

bool Report(NetworkManager& manager, const Result<bool>& started) {
    manager.lastError = started ? "" : started.error();
    if (!started) manager.engine().log().Write("network: " + started.error());
    return started.ok();
}

}  // namespace

bool NetworkManager::StartHost() {
    RegisterTemplates();
    return Report(*this, network().StartHost(static_cast<uint16_t>(networkPort)));
}

bool NetworkManager::StartServer() {
    RegisterTemplates();
    return Report(*this, network().StartServer(static_cast<uint16_t>(networkPort)));
}

bool NetworkManager::StartClient() {
    RegisterTemplates();
    return Report(*this, network().StartClient(networkAddress, static_cast<uint16_t>(networkPort)));
}

void NetworkManager::StopHost() {
    network().StopHost();
}

void NetworkManager::StopServer() {
    network().StopServer();
}

void NetworkManager::StopClient() {
    network().StopClient();
}

void NetworkManager::ServerChangeScene(const std::string& scene) {
    network().ServerChangeScene(scene);
}

Transform* NetworkManager::GetStartPosition() {
    std::vector<NetworkStartPosition*> starts = FindObjectsOfType<NetworkStartPosition>();
    if (starts.empty()) return nullptr;
    // The modulo wraps the running counter: with 3 positions and nextStart_ at 4, index 1 is used.
    // The list is fetched on each call, so the number of positions may change between players.
    Transform* t = starts[nextStart_ % starts.size()]->transform();
    ++nextStart_;
    return t;
}

void NetworkManager::OnServerAddPlayer(NetConnection& conn) {
    const Template* templ = engine().FindTemplate(playerPrefab);
    if (!templ) {
        engine().log().Write("network: no player template '" + playerPrefab + "'");
        return;
    }
    Transform* start = GetStartPosition();
    GameObject* player = start ? engine().Instantiate(*templ, start->position(), start->rotation())
                               : engine().Instantiate(*templ);
    // A refused player object would belong to no connection, so it is destroyed here after logging
    // the reason.
    if (auto added = network().AddPlayerForConnection(conn.connectionId, *player, playerPrefab); !added) {
        engine().log().Write("network: " + added.error());
        engine().Destroy(player);
    }
}

void NetworkManager::Reflect(TypeBuilder<NetworkManager>& t) {
    VORNIK_FIELDS(t, playerPrefab, spawnPrefabs, networkAddress, networkPort, onlineScene);
    t.Op("StartHost", &NetworkManager::StartHost)
        .Op("StartServer", &NetworkManager::StartServer)
        .Op("StartClient", &NetworkManager::StartClient)
        .Op("StopHost", &NetworkManager::StopHost)
        .Op("StopServer", &NetworkManager::StopServer)
        .Op("StopClient", &NetworkManager::StopClient);
}

}  // namespace engine
