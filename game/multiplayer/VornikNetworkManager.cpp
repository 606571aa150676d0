/*
 * Runs the server and client sides of a small handshake that gives each connection its car. The
 * server's OnServerAddPlayer notes the connection in asked_ and sends a PlayerPrefabMsg; the
 * client's OnRequestPrefab replies with its car index; OnResponsePrefab uses up the note and
 * spawns the car. Handlers are registered when a session starts or connects, and again in Awake
 * for a session that is already running. Update separately announces a serving game on the local
 * network.
 */
#include "game/multiplayer/VornikNetworkManager.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/HostAddress.h"
#include "engine/net/LanDiscovery.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/StoreKeys.h"
#include "game/drive/StopGame.h"

namespace game {

// Constructor and destructor are defined here because the header only forward-declares
// LanDiscovery, and the unique_ptr needs the full type to delete it.
VornikNetworkManager::VornikNetworkManager() = default;
VornikNetworkManager::~VornikNetworkManager() = default;

void VornikNetworkManager::Update() {
    // Dropping the announcer once serving stops makes the next session open a new one with the
    // settings read afresh.
    if (!network().serverActive()) {
        announcer_.reset();
        return;
    }
    // Unscaled time keeps the announcements going when game time is slowed or paused. One sent at
    // 12.3 s allows the next from 13.3 s.
    const float now = engine().time().unscaledTime();
    if (now < nextAnnounce_) return;
    nextAnnounce_ = now + 1.0f;
    if (!announcer_) {
        announcer_ = std::make_unique<engine::LanDiscovery>();
        // Without the build settings (tests, tools) the announcements stay on this machine.
        const std::string to =
            engine().hasSettings() ? engine().settings().GetString("lan_discovery_address") : "127.0.0.1";
        // The clamp comes before the narrowing cast: a setting of 70000 becomes 65535, where the
        // cast alone would wrap it to 4464.
        const long long port =
            engine().hasSettings() ? engine().settings().GetInt("lan_discovery_port") : 7778;
        if (auto opened =
                announcer_->OpenAnnouncer(to, static_cast<uint16_t>(std::clamp<long long>(port, 1, 65535)));
            !opened)
            engine().log().Write("lan: " + opened.error());
    }
    engine::LanAnnouncement a;
    a.port = static_cast<uint16_t>(network().port());
    a.carCount = static_cast<uint32_t>(network().objects().size());
    // The stored player name counts only once its flag is set. Without the flag, or with an empty
    // name, the device's own host name is announced.
    engine::PlayerPrefs* prefs = engine::PlayerPrefs::Of(engine());
    if (prefs && prefs->GetInt(StoreKeys::ISsetName) != 0)
        a.hostName = prefs->GetString(StoreKeys::PlayerName);
    if (a.hostName.empty()) {
        a.hostName = engine::OwnHostName();
    }
    announcer_->Announce(a);
}

void VornikNetworkManager::OnDestroy() {
    // The handlers capture this, so they must not outlive the manager. They are removed only while
    // this manager still receives the network's events; otherwise a successor's handlers under the
    // same message id would be lost.
    if (auto* net = engine().GetSystem<engine::Network>(); net && net->events() == this)
        net->UnregisterHandlers(PlayerPrefabMsg::kId);
    NetworkManager::OnDestroy();
}

void VornikNetworkManager::Awake() {
    NetworkManager::Awake();
    // On a host both conditions can hold, so both sides are registered independently.
    if (network().serverActive()) RegisterServerHandler();
    if (network().clientConnected()) RegisterClientHandler();
}

void VornikNetworkManager::OnStartServer() {
    // Connection ids left from an earlier session must not count as asked in the new one.
    asked_.clear();
    RegisterServerHandler();
}

void VornikNetworkManager::RegisterServerHandler() {
    network().RegisterServerHandler(
        PlayerPrefabMsg::kId,
        [this](engine::NetConnection& conn, engine::NetReader& r) {
            const PlayerPrefabMsg msg = PlayerPrefabMsg::Read(r);
            // A message that is cut short or carries extra bytes is dropped before it can use up
            // the connection's entry in asked_.
            if (r.ok() && r.atEnd()) OnResponsePrefab(conn, msg);
        },
        true);
}

void VornikNetworkManager::OnClientConnect() {
    RegisterClientHandler();
    ACC();
}

void VornikNetworkManager::RegisterClientHandler() {
    network().RegisterClientHandler(PlayerPrefabMsg::kId, [this](engine::NetReader& r) {
        const PlayerPrefabMsg msg = PlayerPrefabMsg::Read(r);
        if (r.ok()) OnRequestPrefab(msg);
    });
}

void VornikNetworkManager::OnServerAddPlayer(engine::NetConnection& conn) {
    // Noted before the request goes out, since an answer without an entry is ignored. The 0 in the
    // request is a filler: the client does not read the index it receives.
    asked_.insert(conn.connectionId);
    engine::NetWriter w;
    PlayerPrefabMsg{0}.Write(w);
    network().SendToClient(conn.connectionId, PlayerPrefabMsg::kId, w);
}

void VornikNetworkManager::OnServerDisconnect(engine::NetConnection& conn) {
    // Without this, a later connection given the same id could answer without being asked.
    asked_.erase(conn.connectionId);
}

void VornikNetworkManager::OnRequestPrefab(const PlayerPrefabMsg&) {
    engine::NetWriter w;
    PlayerPrefabMsg{playerPrefabIndex}.Write(w);
    network().SendToServer(PlayerPrefabMsg::kId, w);
}

const std::string& VornikNetworkManager::TemplateFor(uint16_t index) const {
    // The index comes from the other device, so it may lie past the end. With three entries, index
    // 5 gives playerPrefab, and so does index 1 if that entry is empty.
    if (index < spawnPrefabs.size() && !spawnPrefabs[index].empty()) return spawnPrefabs[index];
    return playerPrefab;
}

void VornikNetworkManager::OnResponsePrefab(engine::NetConnection& conn, const PlayerPrefabMsg& msg) {
    // A peer that answers unasked (or twice) would otherwise fill the city with its cars.
    if (asked_.erase(conn.connectionId) == 0 || conn.playerNetId != 0) {
        engine().log().Write("network: connection " + std::to_string(conn.connectionId) +
                             " sent an unrequested car choice; ignored");
        return;
    }
    const std::string& name = TemplateFor(msg.prefabIndex);
    // The entry in asked_ is already gone here, so a connection whose template is missing stays
    // without a car until it is asked again.
    const engine::Template* templ = engine().FindTemplate(name);
    if (!templ) {
        engine().log().Write("network: no car template '" + name + "'");
        return;
    }
    engine::Transform* start = GetStartPosition();
    engine::GameObject* car = start ? engine().Instantiate(*templ, start->position(), start->rotation())
                                    : engine().Instantiate(*templ);
    // A car that could not be registered belongs to no connection, so it is destroyed at once.
    if (auto added = network().AddPlayerForConnection(conn.connectionId, *car, name); !added) {
        engine().log().Write("network: " + added.error());
        engine().Destroy(car);
    }
}

void VornikNetworkManager::ACC() {
    // Every target is optional; a scene that leaves one unset just skips that step.
    if (FirstInit) FirstInit->SetActive(true);
    if (MultyPlayerPanel) MultyPlayerPanel->SetActive(false);
    if (Penohandler) Penohandler->SetEnabled(true);
    if (Stopgame) Stopgame->SetEnabled(true);
    if (Fixcar) Fixcar->SetEnabled(true);
    if (MiniMap) MiniMap->SetActive(true);
}

void VornikNetworkManager::Reflect(engine::TypeBuilder<VornikNetworkManager>& t) {
    t.Base<engine::NetworkManager>();
    VORNIK_FIELDS(t, MiniMap, Penohandler, Stopgame, Fixcar, FirstInit, MultyPlayerPanel);
    t.Op("ACC", &VornikNetworkManager::ACC);
}

}  // namespace game
