#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"
#include "engine/net/NetConnection.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace engine {

class Engine;
class GameObject;
class NetTransport;
class NetworkIdentity;
class Settings;

/// What the game's network manager hears from the network (all on the main thread).
class NetworkEvents {
public:
    virtual ~NetworkEvents() = default;
    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnServerConnect(NetConnection&) {}
    virtual void OnServerDisconnect(NetConnection&) {}
    /// A ready connection has no player object yet.
    virtual void OnServerAddPlayer(NetConnection&) {}
    virtual void OnClientConnect() {}
    virtual void OnClientDisconnect() {}
};

/// Limits and timings of the network.
struct NetworkOptions {
    int maxConnections = 16;
    /// Malformed or unknown messages a peer may send before it is disconnected.
    int badMessageLimit = 32;
    /// Largest message (bytes); the transport refuses bigger ones.
    size_t maxMessageBytes = 16 * 1024;
    uint32_t timeoutMs = 5000;
    /// Transport events handled per frame (the rest wait for the next frame).
    int eventsPerFrame = 2048;

    /// The "lan_timeout_ms" and "lan_bad_message_limit" settings.
    static NetworkOptions FromSettings(const Settings& settings);
};

/// The LAN networking package: one of offline, host (server and local client in one process),
/// server or client over a UDP transport. Connections with ids; game messages with registered ids
/// and handlers; network objects (NetworkIdentity) spawned by the server from registered templates
/// with their whole state, updated through their synchronised members, destroyed everywhere when
/// their owner leaves; owner-checked commands; the server changing every client's scene.
///
/// Every message a peer sends is decoded with a bounded reader: a malformed message or an unknown
/// id is dropped and counted against the peer, which is disconnected past the limit.
///
/// Reach it with Network::Of(engine). It polls at the start of each frame and sends what changed
/// at the end.
class Network : public EngineSystem {
public:
    enum class Role { Offline, Host, Server, Client };
    /// Message ids from here on are the game's.
    static constexpr uint32_t kFirstGameMessage = 32;
    using ServerHandler = std::function<void(NetConnection& from, NetReader& message)>;
    using ClientHandler = std::function<void(NetReader& message)>;

    Network(Engine& engine, NetworkOptions options);
    ~Network() override;
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    static Network& Of(Engine& engine);

    // ---- Starting and stopping ----
    Result<bool> StartServer(uint16_t port);
    Result<bool> StartHost(uint16_t port);
    Result<bool> StartClient(const std::string& address, uint16_t port);
    void StopHost();
    void StopServer();
    void StopClient();
    /// Everything off.
    void Stop();

    Role role() const { return role_; }
    /// "offline", "host", "server" or "client".
    std::string_view roleName() const;
    bool serverActive() const { return role_ == Role::Host || role_ == Role::Server; }
    /// The client has been welcomed by the server (the host's local client at once).
    bool clientConnected() const { return clientConnected_; }
    /// Connections the server holds (the host's local one included); 1 for a connected client.
    int connectionCount() const;
    const std::map<int, std::unique_ptr<NetConnection>>& connections() const { return connections_; }
    NetConnection* FindConnection(int id) const;
    uint16_t port() const;
    void SetEvents(NetworkEvents* events) { events_ = events; }
    NetworkEvents* events() const { return events_; }

    // ---- Game messages ----
    /// Server side; with requireAuthenticated, messages from a connection that has not greeted are
    /// dropped and counted.
    void RegisterServerHandler(uint32_t id, ServerHandler handler, bool requireAuthenticated = true);
    void RegisterClientHandler(uint32_t id, ClientHandler handler);
    void UnregisterHandlers(uint32_t id);
    bool SendToClient(int connectionId, uint32_t id, const NetWriter& message);
    bool SendToServer(uint32_t id, const NetWriter& message);

    // ---- Network objects ----
    /// Templates a client may be told to instantiate.
    void RegisterSpawnable(const std::string& templateName);
    /// Server: makes `object` (made from `templateName`, carrying a NetworkIdentity) a network
    /// object owned by `ownerConnection` (-1: none) and spawns it on every ready client.
    Result<uint32_t> Spawn(GameObject& object, const std::string& templateName, int ownerConnection = -1);
    /// Server: Spawn as that connection's player object.
    Result<uint32_t> AddPlayerForConnection(int connectionId, GameObject& object,
                                            const std::string& templateName);
    NetworkIdentity* FindObject(uint32_t netId) const;
    const std::map<uint32_t, NetworkIdentity*>& objects() const { return objects_; }
    /// This process's own player object, or null.
    NetworkIdentity* localPlayer() const;
    /// Server: loads `scene` and moves every client there.
    void ServerChangeScene(const std::string& scene);

    /// Sends a command of a network object (the behaviour's own path, see NetworkBehaviour).
    bool SendCommand(const NetworkIdentity& identity, size_t behaviour, size_t command,
                     const NetWriter& args);

    // ---- Counters ----
    /// Messages dropped as malformed or unknown (all peers).
    int droppedMessages() const { return dropped_; }
    /// Commands dropped because the sender does not own the object.
    int foreignCommands() const { return foreign_; }
    uint64_t bytesSent() const;
    uint64_t bytesReceived() const;
    const NetworkOptions& options() const { return options_; }

    /// Handles one message as if `connectionId` had sent it (the transport's path; tests).
    void HandleServerMessage(NetConnection& from, std::span<const uint8_t> data);

    void OnFrameBegin(Engine& engine) override;
    void OnFrameEnd(Engine& engine) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    // Called by NetworkIdentity::OnDestroy.
    void ObjectDestroyed(NetworkIdentity& identity);

private:
    void HandleClientMessage(std::span<const uint8_t> data);
    void HandleTransportEvent(const struct TransportEvent& event);
    bool Bad(NetConnection& from, std::string_view why);
    void SendRaw(NetConnection& to, const NetWriter& message);
    void SendSpawn(NetConnection& to, NetworkIdentity& identity);
    void SendToReady(const NetWriter& message, int except = -2);
    void RemoveConnection(int id);
    void ServerReady(NetConnection& conn);
    void ClientSpawn(NetReader& r);
    void ClientUpdate(NetReader& r);
    void ClientCommandArrived(NetReader& r);
    void ClientLost();
    void DestroyOwnedBy(int connectionId);
    void RunLocalQueue();
    void ResetState();

    Engine* engine_;
    NetworkOptions options_;
    Role role_ = Role::Offline;
    bool clientConnected_ = false;
    bool clientAwaitingScene_ = false;
    std::unique_ptr<NetTransport> transport_;
    std::unique_ptr<NetTransport> retired_;
    bool polling_ = false;
    void* serverPeer_ = nullptr;
    int nextConnectionId_ = 1;
    uint32_t nextNetId_ = 1;
    std::map<int, std::unique_ptr<NetConnection>> connections_;
    std::map<void*, int> peerToConnection_;
    struct ServerEntry {
        ServerHandler handler;
        bool requireAuthenticated;
    };
    std::map<uint32_t, ServerEntry> serverHandlers_;
    std::map<uint32_t, ClientHandler> clientHandlers_;
    std::set<std::string> spawnable_;
    std::map<uint32_t, NetworkIdentity*> objects_;
    NetworkEvents* events_ = nullptr;
    // Messages between the host's server and its local client, run at the next poll.
    struct LocalMessage {
        bool toServer;
        std::vector<uint8_t> bytes;
    };
    std::vector<LocalMessage> localQueue_;
    std::optional<std::string> pendingScene_;
    int dropped_ = 0;
    int foreign_ = 0;
    int clientBad_ = 0;
};

}  // namespace engine
