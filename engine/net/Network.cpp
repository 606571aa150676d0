/*
 * Keeps spawned objects in step between a server and its clients. OnFrameBegin runs the host's
 * local queue and then polls the transport, whose messages go to HandleServerMessage or
 * HandleClientMessage by role; OnFrameEnd sends members marked dirty. A remote client passes
 * hello, welcome and ready before it is sent spawns, and objects_ maps netId to identity on both
 * sides. The host's own client is connection 0, which has no peer and exchanges messages through
 * localQueue_. Handlers and event callbacks may stop the session midway, so the transport is kept
 * alive until its poll returns.
 */
#include "engine/net/Network.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetTransport.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"

namespace engine {

namespace {

// The package's own messages (below Network::kFirstGameMessage).
enum Msg : uint32_t {
    kHello = 1,    // client → server: magic, protocol version
    kWelcome = 2,  // server → client: connection id, scene
    kReady = 3,    // client → server: has the scene
    kSpawn = 4,    // server → client: netId, template, local-player flag, place, behaviours' state
    kDestroy = 5,  // server → client: netId
    kUpdate = 6,   // server → client: netId, behaviour, dirty mask, members
    kCommand = 7,  // client → server: netId, behaviour, command, arguments
    kScene = 8,    // server → client: scene to load
};

constexpr uint32_t kMagic = 0x4B4E5256;  // "VRNK"
constexpr uint64_t kProtocolVersion = 1;
// Behaviour indices run from 0 to 31, while a spawn may announce a count of up to 32, hence the +
// 1 where that count is read.
constexpr size_t kMaxBehaviours = 32;
constexpr size_t kMaxTemplateName = 128;

// Lowest byte first, so kMagic goes out as the bytes 'V', 'R', 'N', 'K'.
void WriteU32(NetWriter& w, uint32_t v) {
    for (int i = 0; i < 4; ++i) w.WriteByte(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t ReadU32(NetReader& r) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(r.ReadByte()) << (8 * i);
    return v;
}

// Starts a message with its id. No total length is written, because the packet's own end closes
// the message.
NetWriter Header(uint32_t id) {
    NetWriter w;
    w.WriteVarUInt(id);
    return w;
}

}  // namespace

NetworkOptions NetworkOptions::FromSettings(const Settings& settings) {
    NetworkOptions o;
    // Clamped before the narrowing cast, so a negative or huge setting cannot wrap: 100 becomes
    // 500 ms, and -1 does too.
    o.timeoutMs =
        static_cast<uint32_t>(std::clamp<long long>(settings.GetInt("lan_timeout_ms"), 500, 600000));
    // The lower bound of 1 means a remote peer is dropped at its first bad message.
    o.badMessageLimit =
        static_cast<int>(std::clamp<long long>(settings.GetInt("lan_bad_message_limit"), 1, 100000));
    return o;
}

Network::Network(Engine& engine, NetworkOptions options) : engine_(&engine), options_(options) {}

Network::~Network() {
    // Objects may outlive the system during engine shutdown; they must not call back.
    for (auto& [id, identity] : objects_) identity->network_ = nullptr;
}

// Returns the engine's existing Network or adds one. Settings are read only when it is added, so
// later changes to them do not reach a Network that already exists.
Network& Network::Of(Engine& engine) {
    if (auto* network = engine.GetSystem<Network>()) return *network;
    NetworkOptions options =
        engine.hasSettings() ? NetworkOptions::FromSettings(engine.settings()) : NetworkOptions{};
    return engine.AddSystem<Network>(engine, options);
}

std::string_view Network::roleName() const {
    switch (role_) {
        case Role::Host:
            return "host";
        case Role::Server:
            return "server";
        case Role::Client:
            return "client";
        default:
            return "offline";
    }
}

// On a server this includes peers that have not greeted yet and, on a host, the local client. A
// client counts as connected only after the welcome.
int Network::connectionCount() const {
    if (serverActive()) return static_cast<int>(connections_.size());
    return clientConnected_ ? 1 : 0;
}

NetConnection* Network::FindConnection(int id) const {
    auto it = connections_.find(id);
    return it == connections_.end() ? nullptr : it->second.get();
}

uint16_t Network::port() const {
    return transport_ ? transport_->port() : 0;
}

uint64_t Network::bytesSent() const {
    return transport_ ? transport_->bytesSent() : 0;
}

uint64_t Network::bytesReceived() const {
    return transport_ ? transport_->bytesReceived() : 0;
}

// ---- Starting and stopping ----

Result<bool> Network::StartServer(uint16_t port) {
    if (role_ != Role::Offline)
        return Result<bool>::Fail("the network is already running as " + std::string(roleName()));
    NetTransport::Options t;
    t.maxPeers = options_.maxConnections;
    t.maxPacketBytes = options_.maxMessageBytes;
    t.timeoutMs = options_.timeoutMs;
    auto transport = std::make_unique<NetTransport>(t);
    // The transport stays in a local until it listens, so a failure leaves the role Offline and a
    // later start can try again.
    if (auto listening = transport->Listen(port); !listening) return listening;
    transport_ = std::move(transport);
    role_ = Role::Server;
    engine_->log().Write("network: server listening on port " + std::to_string(transport_->port()));
    if (events_) events_->OnStartServer();
    return true;
}

Result<bool> Network::StartHost(uint16_t port) {
    if (auto started = StartServer(port); !started) return started;
    // OnStartServer has already run inside StartServer, with the role still Server. The role must
    // be Host before ServerReady, because a player spawned there is marked local only under that
    // role.
    role_ = Role::Host;
    auto local = std::make_unique<NetConnection>();
    local->connectionId = 0;
    local->isLocal = true;
    // The local client skips the hello, welcome and ready exchange, so its state is set directly
    // here and in ServerReady.
    local->isAuthenticated = true;
    // The object lives on the heap, so this reference stays good after the pointer moves into the
    // map.
    NetConnection& conn = *local;
    connections_[0] = std::move(local);
    clientConnected_ = true;
    if (events_) events_->OnServerConnect(conn);
    if (events_) events_->OnClientConnect();
    ServerReady(conn);
    return true;
}

Result<bool> Network::StartClient(const std::string& address, uint16_t port) {
    if (role_ != Role::Offline)
        return Result<bool>::Fail("the network is already running as " + std::string(roleName()));
    NetTransport::Options t;
    t.maxPeers = 1;
    t.maxPacketBytes = options_.maxMessageBytes;
    t.timeoutMs = options_.timeoutMs;
    auto transport = std::make_unique<NetTransport>(t);
    // Success only means that the attempt has begun. clientConnected_ stays false until the
    // server's welcome arrives.
    if (auto connecting = transport->Connect(address, port); !connecting) return connecting;
    transport_ = std::move(transport);
    role_ = Role::Client;
    engine_->log().Write("network: connecting to " + address + ":" + std::to_string(port));
    return true;
}

// Clears what belongs to one session. Handlers, spawnable names and the id counters are left
// alone, so they carry over into the next session. Stop empties objects_ before calling this.
void Network::ResetState() {
    // Stopping from inside the transport's poll (a lost server) keeps it alive until the poll ends.
    if (polling_)
        retired_ = std::move(transport_);
    else
        transport_.reset();
    serverPeer_ = nullptr;
    connections_.clear();
    peerToConnection_.clear();
    localQueue_.clear();
    clientConnected_ = false;
    clientAwaitingScene_ = false;
    role_ = Role::Offline;
}

void Network::StopHost() {
    Stop();
}

void Network::StopServer() {
    if (!serverActive()) return;
    Stop();
}

void Network::StopClient() {
    if (role_ == Role::Host) {
        // The host's local client leaves; the server goes on without a local player.
        DestroyOwnedBy(0);
        // Removed after its objects, so that DestroyOwnedBy still finds the connection and clears
        // its playerNetId.
        connections_.erase(0);
        clientConnected_ = false;
        // From here on new spawns run no client hooks, and RunLocalQueue discards whatever was
        // still queued for the local client.
        role_ = Role::Server;
        if (events_) events_->OnClientDisconnect();
        return;
    }
    if (role_ != Role::Client) return;
    Stop();
}

void Network::Stop() {
    if (role_ == Role::Offline) return;
    // Both are noted now because ResetState clears the fields they come from, and the callbacks at
    // the end depend on them.
    const bool wasServer = serverActive();
    const bool wasClient = clientConnected_;
    if (transport_) {
        for (auto& [id, conn] : connections_)
            if (conn->peer) transport_->Drop(conn->peer);
        if (serverPeer_) transport_->Drop(serverPeer_);
        transport_->Flush();
    }
    // Spawned objects go with the session; the scene's own objects stay.
    std::vector<NetworkIdentity*> spawned;
    // Copied out and the map emptied first: an ObjectDestroyed call during the teardown then finds
    // nothing to erase or announce, and the loop does not walk a map that is changing.
    for (auto& [id, identity] : objects_) spawned.push_back(identity);
    objects_.clear();
    for (NetworkIdentity* identity : spawned) {
        identity->network_ = nullptr;
        if (identity->gameObject()) engine_->Destroy(identity->gameObject());
    }
    ResetState();
    engine_->log().Write("network: stopped");
    // Callbacks come last, when the role is already Offline. A host gets both, the client's first.
    if (wasClient && events_) events_->OnClientDisconnect();
    if (wasServer && events_) events_->OnStopServer();
}

// ---- Messages ----

void Network::RegisterServerHandler(uint32_t id, ServerHandler handler, bool requireAuthenticated) {
    // Registering an id again replaces its handler. Ids the switch in HandleServerMessage takes
    // itself are not looked up here, so game messages need ids of their own.
    serverHandlers_[id] = {std::move(handler), requireAuthenticated};
}

void Network::RegisterClientHandler(uint32_t id, ClientHandler handler) {
    clientHandlers_[id] = std::move(handler);
}

void Network::UnregisterHandlers(uint32_t id) {
    serverHandlers_.erase(id);
    clientHandlers_.erase(id);
}

void Network::SendRaw(NetConnection& to, const NetWriter& message) {
    // Local messages are queued instead of handled on the spot, so the receiver runs at the start
    // of a later frame, not inside the sender's call. The false marks the direction: towards the
    // client.
    if (to.isLocal) {
        localQueue_.push_back({false, message.bytes()});
        return;
    }
    // Counts payload bytes the transport accepted, without ENet's own overhead.
    if (transport_ && to.peer && transport_->Send(to.peer, message.bytes(), true))
        to.bytesSent += message.size();
}

bool Network::SendToClient(int connectionId, uint32_t id, const NetWriter& message) {
    NetConnection* conn = FindConnection(connectionId);
    if (!serverActive() || !conn) return false;
    NetWriter w = Header(id);
    w.WriteBytes(message.bytes().data(), message.size());
    SendRaw(*conn, w);
    // True means the connection exists and the message was handed on; a refusal by the transport
    // is not reported.
    return true;
}

bool Network::SendToServer(uint32_t id, const NetWriter& message) {
    NetWriter w = Header(id);
    w.WriteBytes(message.bytes().data(), message.size());
    // The host's client goes through the same queue, so the server handler sees it as connection
    // 0, like a message from a remote peer.
    if (role_ == Role::Host) {
        localQueue_.push_back({true, std::move(w.bytes())});
        return true;
    }
    if (role_ != Role::Client || !serverPeer_ || !transport_) return false;
    return transport_->Send(serverPeer_, w.bytes(), true);
}

// The local client is left out because on a host the server's objects are also the client's; an
// update would only write them over themselves.
void Network::SendToReady(const NetWriter& message, int except) {
    for (auto& [id, conn] : connections_)
        if (conn->isReady && !conn->isLocal && id != except) SendRaw(*conn, message);
}

// Counts a bad message and, at the limit, drops a remote peer. RemoveConnection then destroys the
// NetConnection, so callers must not touch `from` afterwards.
bool Network::Bad(NetConnection& from, std::string_view why) {
    ++dropped_;
    ++from.badMessages;
    // Only the first bad message and the one that reaches the limit are logged, so a flood cannot
    // fill the log.
    if (from.badMessages == 1 || from.badMessages == options_.badMessageLimit)
        engine_->log().Write("network: dropped a message from connection " +
                             std::to_string(from.connectionId) + ": " + std::string(why));
    if (from.badMessages >= options_.badMessageLimit && !from.isLocal) {
        engine_->log().Write("network: connection " + std::to_string(from.connectionId) +
                             " sent too many bad messages; disconnecting it");
        if (transport_ && from.peer) transport_->Drop(from.peer);
        // Drop raises no Disconnect event, so the connection has to be removed here.
        RemoveConnection(from.connectionId);
    }
    return false;
}

void Network::HandleServerMessage(NetConnection& from, std::span<const uint8_t> data) {
    // Copied because `from` may be gone by the time the handler returns.
    const int connId = from.connectionId;
    from.bytesReceived += data.size();
    NetReader r(data);
    const uint64_t id = r.ReadVarUInt();
    if (!r.ok()) {
        Bad(from, "empty or malformed message");
        return;
    }
    switch (id) {
        case kHello: {
            const uint32_t magic = ReadU32(r);
            const uint64_t version = r.ReadVarUInt();
            // A second greeting on an authenticated connection counts as bad too, so the welcome
            // is sent once per connection.
            if (!r.ok() || !r.atEnd() || magic != kMagic || version != kProtocolVersion ||
                from.isAuthenticated) {
                Bad(from, "bad greeting");
                return;
            }
            from.isAuthenticated = true;
            NetWriter w = Header(kWelcome);
            w.WriteVarUInt(static_cast<uint64_t>(from.connectionId));
            w.WriteString(engine_->sceneManager().activeSceneName());
            // Sent before OnServerConnect, so anything the callback sends follows the welcome on
            // the ordered reliable channel.
            SendRaw(from, w);
            if (events_) events_->OnServerConnect(from);
            return;
        }
        case kReady: {
            // A repeated ready is refused, as it would send every spawn again. ServerChangeScene
            // clears isReady, which makes one more ready valid after the new scene loads.
            if (!r.atEnd() || !from.isAuthenticated || from.isReady) {
                Bad(from, "unexpected ready");
                return;
            }
            ServerReady(from);
            return;
        }
        case kCommand: {
            const uint64_t netId = r.ReadVarUInt();
            const uint64_t behaviour = r.ReadVarUIntBelow(kMaxBehaviours);
            const uint64_t command = r.ReadVarUIntBelow(64);
            // The end of the message is not tested yet, because the command's arguments still
            // follow; RunCommand reads them from the same reader.
            if (!r.ok() || !from.isAuthenticated) {
                Bad(from, "malformed command");
                return;
            }
            NetworkIdentity* identity = FindObject(static_cast<uint32_t>(netId));
            if (!identity) return;  // the object may just have gone; not the peer's fault
            // Only the owner may command an object. Violations have their own counters and do not
            // count towards the bad message limit, so they do not disconnect the peer.
            if (identity->owner_ != from.connectionId) {
                ++foreign_;
                ++from.foreignCommands;
                if (from.foreignCommands == 1)
                    engine_->log().Write("network: connection " + std::to_string(from.connectionId) +
                                         " sent a command for object " + std::to_string(netId) +
                                         ", which it does not own; dropped");
                return;
            }
            const auto& behaviours = identity->behaviours();
            // The limits above only bound the raw numbers; this checks them against the behaviours
            // the object really has before indexing.
            if (behaviour >= behaviours.size() || command >= behaviours[behaviour]->commandCount()) {
                Bad(from, "unknown command");
                return;
            }
            // The command must consume its arguments exactly: a failed read or leftover bytes make
            // the message bad. This is judged after the command has run.
            if (!behaviours[behaviour]->RunCommand(static_cast<size_t>(command), r) || !r.ok() || !r.atEnd())
                Bad(from, "malformed command arguments");
            return;
        }
        default:
            break;
    }
    auto handler = serverHandlers_.find(id);
    if (handler == serverHandlers_.end()) {
        Bad(from, "unknown message id " + std::to_string(id));
        return;
    }
    if (handler->second.requireAuthenticated && !from.isAuthenticated) {
        Bad(from, "message before the greeting");
        return;
    }
    // Remembered so that a message the handler itself led to being counted as bad is not counted
    // twice.
    const int before = from.badMessages;
    handler->second.handler(from, r);
    // The handler may have disconnected the peer; only count when it is still there.
    if (FindConnection(connId) && (!r.ok() || !r.atEnd()) && before == from.badMessages)
        Bad(from, "malformed message " + std::to_string(id));
}

void Network::HandleClientMessage(std::span<const uint8_t> data) {
    NetReader r(data);
    const uint64_t id = r.ReadVarUInt();
    bool handled = true;
    switch (id) {
        case kWelcome: {
            // The connection id is read only to reach the scene name behind it.
            r.ReadVarUInt();
            const std::string scene = r.ReadString(kMaxTemplateName);
            // A second welcome is ignored, which keeps OnClientConnect to one call per session.
            if (!r.ok() || clientConnected_) break;
            clientConnected_ = true;
            engine_->log().Write("network: connected");
            if (events_) events_->OnClientConnect();
            if (!scene.empty() && scene != engine_->sceneManager().activeSceneName() &&
                engine_->sceneManager().HasScene(scene)) {
                // Ready is held back until OnSceneLoaded, so that spawns do not arrive while the
                // old scene is still active. The flag is set before the load because OnSceneLoaded
                // tests it.
                clientAwaitingScene_ = true;
                engine_->sceneManager().LoadScene(scene);
            } else {
                // Already in the right scene, or the name is empty or unknown here: there is
                // nothing to wait for.
                NetWriter w = Header(kReady);
                if (serverPeer_) transport_->Send(serverPeer_, w.bytes(), true);
            }
            break;
        }
        case kSpawn:
            ClientSpawn(r);
            break;
        case kUpdate:
            ClientUpdate(r);
            break;
        case kDestroy: {
            const uint64_t netId = r.ReadVarUInt();
            if (!r.ok()) break;
            if (NetworkIdentity* identity = FindObject(static_cast<uint32_t>(netId))) {
                // Unlinked before the engine destroys it, so an ObjectDestroyed call finds no
                // entry for this object.
                objects_.erase(identity->netId_);
                identity->network_ = nullptr;
                engine_->Destroy(identity->gameObject());
            }
            break;
        }
        case kScene: {
            const std::string scene = r.ReadString(kMaxTemplateName);
            if (!r.ok() || !engine_->sceneManager().HasScene(scene)) break;
            clientAwaitingScene_ = true;
            engine_->sceneManager().LoadScene(scene);
            break;
        }
        case kCommand:
            ClientCommandArrived(r);
            break;
        default:
            handled = false;
    }
    if (!handled) {
        auto handler = clientHandlers_.find(id);
        if (handler != clientHandlers_.end() && r.ok()) {
            handler->second(r);
            return;
        }
    }
    // Unlike the server's side, bad messages are only counted here; the client does not leave the
    // session over them.
    if (!r.ok() || !handled) {
        ++dropped_;
        ++clientBad_;
        if (clientBad_ == 1) engine_->log().Write("network: dropped a malformed message from the server");
    }
}

void Network::ClientCommandArrived(NetReader& r) {
    // Commands go to the server only; one that reaches a client names itself and is ignored.
    const uint64_t netId = r.ReadVarUInt();
    const uint64_t behaviour = r.ReadVarUInt();
    const uint64_t command = r.ReadVarUInt();
    if (!r.ok()) return;
    NetworkIdentity* identity = FindObject(static_cast<uint32_t>(netId));
    if (!identity) return;
    const auto& behaviours = identity->behaviours();
    if (behaviour >= behaviours.size() || command >= behaviours[behaviour]->commandCount()) return;
    engine_->log().Write("Command " + behaviours[behaviour]->commandName(command) + " called on client.");
    r.ReadBytes(r.remaining());
}

// ---- Objects ----

void Network::RegisterSpawnable(const std::string& templateName) {
    // ClientSpawn instantiates only names listed here, so a client must register its templates
    // before the server's spawns arrive.
    spawnable_.insert(templateName);
}

NetworkIdentity* Network::FindObject(uint32_t netId) const {
    auto it = objects_.find(netId);
    return it == objects_.end() ? nullptr : it->second;
}

NetworkIdentity* Network::localPlayer() const {
    for (const auto& [id, identity] : objects_)
        if (identity->isLocalPlayer_) return identity;
    return nullptr;
}

Result<uint32_t> Network::Spawn(GameObject& object, const std::string& templateName, int ownerConnection) {
    if (!serverActive()) return Result<uint32_t>::Fail("spawn: the server is not active");
    auto* identity = object.GetComponent<NetworkIdentity>();
    if (!identity) return Result<uint32_t>::Fail("spawn: " + object.name() + " has no NetworkIdentity");
    // A non-zero netId_ marks the object as spawned, which keeps one object from being entered
    // under two ids.
    if (identity->netId_ != 0)
        return Result<uint32_t>::Fail("spawn: " + object.name() + " is already spawned");
    identity->netId_ = nextNetId_++;
    identity->netIdField_ = static_cast<int>(identity->netId_);
    identity->template_ = templateName;
    identity->owner_ = ownerConnection;
    identity->isServer_ = true;
    identity->network_ = this;
    // Owner 0 means the local player only on a host; a plain server has no local client.
    const bool local = ownerConnection == 0 && role_ == Role::Host;
    identity->isClient_ = role_ == Role::Host;
    identity->isLocalPlayer_ = local;
    // Entered before the hooks run, so a hook can already find its object through FindObject.
    objects_[identity->netId_] = identity;
    for (NetworkBehaviour* b : identity->behaviours())
        engine_->Guarded(b, "OnStartServer", [&] { b->OnStartServer(); });
    if (identity->isClient_)
        for (NetworkBehaviour* b : identity->behaviours())
            engine_->Guarded(b, "OnStartClient", [&] { b->OnStartClient(); });
    if (local)
        for (NetworkBehaviour* b : identity->behaviours())
            engine_->Guarded(b, "OnStartLocalPlayer", [&] { b->OnStartLocalPlayer(); });
    // What the start hooks changed is in the spawn message already.
    for (NetworkBehaviour* b : identity->behaviours()) b->ClearDirtyBits();
    // Connections that are not ready yet miss this message and get the object from ServerReady
    // instead.
    for (auto& [id, conn] : connections_)
        if (conn->isReady && !conn->isLocal) SendSpawn(*conn, *identity);
    return identity->netId_;
}

Result<uint32_t> Network::AddPlayerForConnection(int connectionId, GameObject& object,
                                                 const std::string& templateName) {
    NetConnection* conn = FindConnection(connectionId);
    if (!conn) return Result<uint32_t>::Fail("add player: no connection " + std::to_string(connectionId));
    auto spawned = Spawn(object, templateName, connectionId);
    // Recorded only on success. While playerNetId is 0, ServerReady still asks for a player.
    if (spawned) conn->playerNetId = *spawned;
    return spawned;
}

void Network::SendSpawn(NetConnection& to, NetworkIdentity& identity) {
    NetWriter w = Header(kSpawn);
    w.WriteVarUInt(identity.netId_);
    w.WriteString(identity.template_);
    // The flag depends on the receiver, so the message is built anew for each connection.
    w.WriteBool(identity.owner_ == to.connectionId);
    w.WriteVector3(identity.transform()->position());
    w.WriteQuaternion(identity.transform()->rotation());
    const auto& behaviours = identity.behaviours();
    w.WriteVarUInt(behaviours.size());
    for (NetworkBehaviour* b : behaviours) {
        // Each behaviour's state holds all its members, not just the dirty ones, and carries its
        // own length. The client can thus split the states before it has an object to apply them
        // to.
        NetWriter state;
        b->WriteMembers(state, b->allMembers());
        w.WriteVarUInt(state.size());
        w.WriteBytes(state.bytes().data(), state.size());
    }
    SendRaw(to, w);
}

void Network::ClientSpawn(NetReader& r) {
    const uint64_t netId = r.ReadVarUInt();
    const std::string templ = r.ReadString(kMaxTemplateName);
    const bool localPlayer = r.ReadBool();
    const glm::vec3 position = r.ReadVector3();
    const glm::quat rotation = r.ReadQuaternion();
    const uint64_t count = r.ReadVarUIntBelow(kMaxBehaviours + 1);
    // An id of zero, one too wide for 32 bits or one already in use is refused; Fail() makes
    // HandleClientMessage count the message as malformed.
    if (!r.ok() || netId == 0 || netId > UINT32_MAX || FindObject(static_cast<uint32_t>(netId))) {
        r.Fail();
        return;
    }
    std::vector<std::span<const uint8_t>> states;
    // The length limit of remaining() + 1 admits a state that fills the rest of the packet;
    // ReadBytes makes the exact check. Everything is split and verified before an object is
    // created.
    for (uint64_t i = 0; i < count && r.ok(); ++i)
        states.push_back(r.ReadBytes(r.ReadVarUIntBelow(r.remaining() + 1)));
    if (!r.ok() || !r.atEnd()) return;
    // A template that is not registered is logged but not counted as a bad message, since the
    // reader itself is still ok.
    const Template* found = spawnable_.count(templ) ? engine_->FindTemplate(templ) : nullptr;
    if (!found) {
        engine_->log().Write("network: the server spawned '" + templ +
                             "', which is not a registered template");
        return;
    }
    GameObject* object = engine_->Instantiate(*found, position, glm::normalize(rotation));
    auto* identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
    if (!identity) {
        if (object) engine_->Destroy(object);
        engine_->log().Write("network: template '" + templ + "' has no NetworkIdentity");
        return;
    }
    const auto& behaviours = identity->behaviours();
    // States are matched to behaviours by position, so a different count means the two templates
    // disagree and the new object is discarded.
    if (behaviours.size() != states.size()) {
        engine_->Destroy(object);
        r.Fail();
        return;
    }
    identity->netId_ = static_cast<uint32_t>(netId);
    identity->netIdField_ = static_cast<int>(netId);
    identity->template_ = templ;
    identity->isClient_ = true;
    identity->isLocalPlayer_ = localPlayer;
    identity->network_ = this;
    objects_[identity->netId_] = identity;
    // State is applied before the start hooks, so OnStartClient already sees the server's values.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        NetReader state(states[i]);
        if (!behaviours[i]->ReadMembers(state, behaviours[i]->allMembers(), true)) r.Fail();
    }
    for (NetworkBehaviour* b : behaviours) engine_->Guarded(b, "OnStartClient", [&] { b->OnStartClient(); });
    if (localPlayer)
        for (NetworkBehaviour* b : behaviours)
            engine_->Guarded(b, "OnStartLocalPlayer", [&] { b->OnStartLocalPlayer(); });
}

void Network::ClientUpdate(NetReader& r) {
    const uint64_t netId = r.ReadVarUInt();
    const uint64_t behaviour = r.ReadVarUIntBelow(kMaxBehaviours);
    const uint64_t mask = r.ReadVarUInt();
    if (!r.ok()) return;
    NetworkIdentity* identity = FindObject(static_cast<uint32_t>(netId));
    if (!identity) {
        r.ReadBytes(r.remaining());  // an update racing the object's destruction
        return;
    }
    const auto& behaviours = identity->behaviours();
    // The object's real behaviour count is checked before indexing; the earlier limit only kept
    // the number below 32.
    if (behaviour >= behaviours.size()) {
        r.Fail();
        return;
    }
    if (!behaviours[behaviour]->ReadMembers(r, mask, false)) r.Fail();
}

void Network::ObjectDestroyed(NetworkIdentity& identity) {
    auto it = objects_.find(identity.netId_);
    // Tolerates repeated calls: the first removes the entry and later ones return here. The
    // pointer comparison also keeps an identity from removing another object registered under the
    // same id.
    if (it == objects_.end() || it->second != &identity) return;
    objects_.erase(it);
    if (serverActive()) {
        NetWriter w = Header(kDestroy);
        w.WriteVarUInt(identity.netId_);
        SendToReady(w);
        // With the id cleared, the connection is asked for a new player the next time it becomes
        // ready.
        for (auto& [id, conn] : connections_)
            if (conn->playerNetId == identity.netId_) conn->playerNetId = 0;
    }
}

void Network::DestroyOwnedBy(int connectionId) {
    // Collected first, because ObjectDestroyed erases from objects_ and would invalidate the
    // iteration.
    std::vector<NetworkIdentity*> owned;
    for (auto& [id, identity] : objects_)
        if (identity->owner_ == connectionId) owned.push_back(identity);
    for (NetworkIdentity* identity : owned) {
        ObjectDestroyed(*identity);  // tells the clients now
        identity->network_ = nullptr;
        engine_->Destroy(identity->gameObject());
    }
}

bool Network::SendCommand(const NetworkIdentity& identity, size_t behaviour, size_t command,
                          const NetWriter& args) {
    // Only a connected remote client sends commands this way; on a host or server the call returns
    // false.
    if (role_ != Role::Client || !clientConnected_ || !serverPeer_) return false;
    NetWriter w = Header(kCommand);
    w.WriteVarUInt(identity.netId_);
    w.WriteVarUInt(behaviour);
    w.WriteVarUInt(command);
    w.WriteBytes(args.bytes().data(), args.size());
    return transport_->Send(serverPeer_, w.bytes(), true);
}

void Network::ServerReady(NetConnection& conn) {
    // Set before the callback, so a player spawned in OnServerAddPlayer is also sent to this
    // connection. Existing objects go out first, so the new player is not sent twice.
    conn.isReady = true;
    if (!conn.isLocal)
        for (auto& [id, identity] : objects_) SendSpawn(conn, *identity);
    if (conn.playerNetId == 0 && events_) events_->OnServerAddPlayer(conn);
}

void Network::ServerChangeScene(const std::string& scene) {
    if (!serverActive() || !engine_->sceneManager().HasScene(scene)) return;
    for (auto& [id, conn] : connections_) {
        // Clearing isReady holds back spawns and updates until the client reports the new scene.
        // Clearing playerNetId makes ServerReady ask for a fresh player then.
        conn->isReady = false;
        conn->playerNetId = 0;
    }
    pendingScene_ = scene;
    engine_->sceneManager().LoadScene(scene);
    NetWriter w = Header(kScene);
    w.WriteString(scene);
    for (auto& [id, conn] : connections_)
        if (!conn->isLocal) SendRaw(*conn, w);
}

void Network::OnSceneLoaded(Engine&, Scene&) {
    // Applies only to loads begun by ServerChangeScene. The local client becomes ready directly,
    // while remote ones send kReady after their own load.
    if (serverActive() && pendingScene_) {
        pendingScene_.reset();
        if (NetConnection* local = FindConnection(0)) ServerReady(*local);
    }
    // The flag limits the ready message to loads the server asked for; other scene changes on the
    // client send nothing.
    if (role_ == Role::Client && clientAwaitingScene_ && serverPeer_) {
        clientAwaitingScene_ = false;
        NetWriter w = Header(kReady);
        transport_->Send(serverPeer_, w.bytes(), true);
    }
}

void Network::RemoveConnection(int id) {
    auto it = connections_.find(id);
    if (it == connections_.end()) return;
    // Taken out of the map but kept alive for the callback below. Lookups by id already miss it,
    // and the destroy messages for its objects go only to the remaining clients.
    std::unique_ptr<NetConnection> conn = std::move(it->second);
    connections_.erase(it);
    if (conn->peer) peerToConnection_.erase(conn->peer);
    DestroyOwnedBy(id);
    // Pairs with OnServerConnect, which runs only once a peer is authenticated; one that left
    // before greeting gets neither.
    if (conn->isAuthenticated && events_) events_->OnServerDisconnect(*conn);
    engine_->log().Write("network: connection " + std::to_string(id) + " left");
}

void Network::ClientLost() {
    engine_->log().Write("network: lost the connection to the server");
    Stop();
}

// ---- The frame ----

void Network::HandleTransportEvent(const TransportEvent& event) {
    if (!transport_) return;  // stopped during this poll
    if (role_ == Role::Client) {
        switch (event.kind) {
            case TransportEvent::Kind::Connect: {
                // The transport link alone does not make the client connected: it must greet
                // first, and the server's welcome completes the step.
                serverPeer_ = event.peer;
                NetWriter w = Header(kHello);
                WriteU32(w, kMagic);
                w.WriteVarUInt(kProtocolVersion);
                transport_->Send(serverPeer_, w.bytes(), true);
                break;
            }
            case TransportEvent::Kind::Disconnect:
                ClientLost();
                break;
            case TransportEvent::Kind::Receive:
                HandleClientMessage(event.data);
                break;
        }
        return;
    }
    switch (event.kind) {
        case TransportEvent::Kind::Connect: {
            // The peer gets an id at once, but it is not authenticated and no callback runs until
            // its greeting is accepted.
            auto conn = std::make_unique<NetConnection>();
            conn->connectionId = nextConnectionId_++;
            conn->peer = event.peer;
            peerToConnection_[event.peer] = conn->connectionId;
            connections_[conn->connectionId] = std::move(conn);
            break;
        }
        case TransportEvent::Kind::Disconnect: {
            auto it = peerToConnection_.find(event.peer);
            if (it != peerToConnection_.end()) RemoveConnection(it->second);
            break;
        }
        case TransportEvent::Kind::Receive: {
            auto it = peerToConnection_.find(event.peer);
            // Messages from a peer whose connection has been removed are ignored.
            if (it == peerToConnection_.end()) break;
            if (NetConnection* conn = FindConnection(it->second)) HandleServerMessage(*conn, event.data);
            break;
        }
    }
}

void Network::RunLocalQueue() {
    // Bounded: messages queued while running wait for the next frame.
    std::vector<LocalMessage> queue = std::move(localQueue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before handlers
    // queue new messages.
    localQueue_.clear();
    for (LocalMessage& m : queue) {
        // A handler may have stopped the host or its client; the rest of the batch is then
        // discarded.
        if (role_ != Role::Host) break;
        if (m.toServer) {
            if (NetConnection* local = FindConnection(0)) HandleServerMessage(*local, m.bytes);
        } else {
            HandleClientMessage(m.bytes);
        }
    }
}

void Network::OnFrameBegin(Engine&) {
    if (role_ == Role::Offline) return;
    RunLocalQueue();
    // A local message may have stopped the session before the poll.
    if (!transport_) return;
    polling_ = true;
    // A callback that stops the session moves transport_ into retired_, which empties the member
    // but not the object. This raw pointer therefore stays valid until retired_ is reset after the
    // poll.
    NetTransport* polled = transport_.get();
    // Events beyond eventsPerFrame stay with the transport for the next frame.
    polled->Poll([this](const TransportEvent& e) { HandleTransportEvent(e); }, options_.eventsPerFrame);
    polling_ = false;
    retired_.reset();
}

void Network::OnFrameEnd(Engine&) {
    if (serverActive()) {
        for (auto& [netId, identity] : objects_) {
            const auto& behaviours = identity->behaviours();
            for (size_t i = 0; i < behaviours.size(); ++i) {
                const uint64_t mask = behaviours[i]->dirtyBits();
                if (mask == 0) continue;
                NetWriter w = Header(kUpdate);
                w.WriteVarUInt(netId);
                w.WriteVarUInt(i);
                w.WriteVarUInt(mask);
                behaviours[i]->WriteMembers(w, mask);
                // Cleared even when no client is ready. Nothing is lost, because a client that
                // becomes ready later gets all members through SendSpawn.
                behaviours[i]->ClearDirtyBits();
                SendToReady(w);
            }
        }
    }
    // Sends this frame's queued messages now, so they do not wait for the next frame's poll.
    if (transport_) transport_->Flush();
}

}  // namespace engine
