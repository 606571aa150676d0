#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "engine/net/NetworkManager.h"
#include "engine/reflect/Reflect.h"
#include "game/multiplayer/PlayerPrefabMsg.h"

namespace engine {
class LanDiscovery;
}

namespace game {

class StopGame;

/// The game's network manager: asks every new connection which car it drives (PlayerPrefabMsg),
/// spawns that car at the next start position as the connection's player object, and once this
/// device is connected switches the map's driving parts on and the host/join panel off (ACC).
class VornikNetworkManager : public engine::NetworkManager {
    VORNIK_COMPONENT(VornikNetworkManager)
public:
    engine::GameObject* MiniMap = nullptr;
    /// The air-suspension handler and the repair component of the map (enabled once connected).
    engine::Component* Penohandler = nullptr;
    StopGame* Stopgame = nullptr;
    engine::Component* Fixcar = nullptr;
    engine::GameObject* FirstInit = nullptr;
    engine::GameObject* MultyPlayerPanel = nullptr;
    /// This player's car index (the store's "CAR_Selected", narrowed to 16 bits).
    uint16_t playerPrefabIndex = 0;

    VornikNetworkManager();
    ~VornikNetworkManager() override;
    /// A manager of a scene the server moved everyone to takes over the running session's handlers.
    void Awake() override;
    void OnDestroy() override;
    /// While serving: announces the game on the local network every second.
    void Update() override;

    void OnStartServer() override;
    void OnClientConnect() override;
    void OnServerAddPlayer(engine::NetConnection& conn) override;
    void OnServerDisconnect(engine::NetConnection& conn) override;

    /// Client: answers the server's request with this player's car index.
    void OnRequestPrefab(const PlayerPrefabMsg& msg);
    /// Server: creates and registers the connection's car.
    void OnResponsePrefab(engine::NetConnection& conn, const PlayerPrefabMsg& msg);
    /// Connected: FirstInit on, the panel off, the driving components enabled, the minimap on.
    void ACC();

    /// The template for a car index: entry `index` of the spawnable templates when it exists and is
    /// set, else the player template.
    const std::string& TemplateFor(uint16_t index) const;

    static void Reflect(engine::TypeBuilder<VornikNetworkManager>& t);

private:
    void RegisterServerHandler();
    void RegisterClientHandler();
    // Connections asked for their car and not yet answered: only they may answer, once.
    std::set<int> asked_;
    std::unique_ptr<engine::LanDiscovery> announcer_;
    float nextAnnounce_ = 0.0f;
};

}  // namespace game
