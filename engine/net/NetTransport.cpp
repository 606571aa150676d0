/*
 * Wraps a single ENet host, created by either Listen or Connect, and hides ENet's types behind
 * void* peer handles. Poll services the host and turns its events into callbacks. Send and
 * Disconnect only queue work, which leaves on the next Poll or Flush. Calls made before a host
 * exists do nothing or return zero or false.
 */
#include "engine/net/NetTransport.h"

#include <enet/enet.h>

#include <mutex>

namespace engine {

namespace {

bool InitialiseEnet() {
    // ENet's global start-up (a no-op on Linux beyond its time base); once per process.
    static std::once_flag once;
    static bool ok = false;
    // The result is kept, so later callers get the first outcome without starting ENet again.
    std::call_once(once, [] { ok = enet_initialize() == 0; });
    return ok;
}

}  // namespace

struct NetTransport::Impl {
    ENetHost* host = nullptr;
    // Tells connected peers before the socket goes; otherwise they would notice only when their
    // own timeout ran out.
    ~Impl() {
        if (host) {
            for (size_t i = 0; i < host->peerCount; ++i)
                if (host->peers[i].state == ENET_PEER_STATE_CONNECTED)
                    enet_peer_disconnect_now(&host->peers[i], 0);
            enet_host_flush(host);
            enet_host_destroy(host);
        }
    }
};

NetTransport::NetTransport(Options options) : impl_(std::make_unique<Impl>()), options_(options) {}

NetTransport::~NetTransport() = default;

Result<bool> NetTransport::Listen(uint16_t port) {
    if (!InitialiseEnet()) return Result<bool>::Fail("the network library could not start");
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // Two channels, and zeros for unlimited bandwidth in both directions.
    impl_->host = enet_host_create(&address, static_cast<size_t>(options_.maxPeers), 2, 0, 0);
    if (!impl_->host) return Result<bool>::Fail("cannot listen on port " + std::to_string(port));
    impl_->host->maximumPacketSize = options_.maxPacketBytes;
    // Caps what one peer may have buffered awaiting delivery: 8 × 16 KiB = 128 KiB with the
    // default options.
    impl_->host->maximumWaitingData = options_.maxPacketBytes * 8;
    // Read back from the host, so asking for port 0 gives the port the system picked.
    port_ = impl_->host->address.port;
    return true;
}

Result<bool> NetTransport::Connect(const std::string& address, uint16_t port) {
    if (!InitialiseEnet()) return Result<bool>::Fail("the network library could not start");
    ENetAddress to{};
    if (enet_address_set_host(&to, address.c_str()) != 0)
        return Result<bool>::Fail("unknown host address '" + address + "'");
    to.port = port;
    // A null address makes a host that accepts no incoming connections; its one slot is for the
    // server.
    impl_->host = enet_host_create(nullptr, 1, 2, 0, 0);
    if (!impl_->host) return Result<bool>::Fail("cannot open a network socket");
    impl_->host->maximumPacketSize = options_.maxPacketBytes;
    impl_->host->maximumWaitingData = options_.maxPacketBytes * 8;
    // Only starts the handshake. The outcome arrives through Poll, as a Connect event or, on
    // failure, a Disconnect event.
    ENetPeer* peer = enet_host_connect(impl_->host, &to, 2, 0);
    if (!peer) return Result<bool>::Fail("cannot connect to " + address);
    // Zero keeps ENet's default retry limit; the equal minimum and maximum set the timeout to
    // timeoutMs.
    enet_peer_timeout(peer, 0, options_.timeoutMs, options_.timeoutMs);
    return true;
}

int NetTransport::Poll(const std::function<void(const TransportEvent&)>& onEvent, int maxEvents) {
    if (!impl_->host) return 0;
    int handled = 0;
    ENetEvent event;
    // A zero wait makes this return at once when nothing is pending, so a frame is not held up.
    while (handled < maxEvents && enet_host_service(impl_->host, &event, 0) > 0) {
        ++handled;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // Incoming peers first appear here, so a listening host has no earlier place to
                // set their timeout.
                enet_peer_timeout(event.peer, 0, options_.timeoutMs, options_.timeoutMs);
                onEvent({TransportEvent::Kind::Connect, event.peer, {}});
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                onEvent({TransportEvent::Kind::Disconnect, event.peer, {}});
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                onEvent({TransportEvent::Kind::Receive, event.peer,
                         std::span<const uint8_t>(event.packet->data, event.packet->dataLength)});
                // A received packet belongs to the caller. Freeing it here ends the life of the
                // span given to onEvent.
                enet_packet_destroy(event.packet);
                break;
            default:
                break;
        }
    }
    return handled;
}

bool NetTransport::Send(void* peer, std::span<const uint8_t> data, bool reliable) {
    auto* p = static_cast<ENetPeer*>(peer);
    if (!p || p->state != ENET_PEER_STATE_CONNECTED) return false;
    ENetPacket* packet =
        enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return false;
    // ENet takes the packet over only on success; after a failure it must be freed here.
    if (enet_peer_send(p, reliable ? 0 : 1, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void NetTransport::Drop(void* peer) {
    // ENet raises no local event for this, so the caller has to clean up its own records of the
    // peer.
    if (auto* p = static_cast<ENetPeer*>(peer)) enet_peer_disconnect_now(p, 0);
}

void NetTransport::Disconnect(void* peer) {
    if (auto* p = static_cast<ENetPeer*>(peer)) enet_peer_disconnect(p, 0);
}

void NetTransport::Flush() {
    if (impl_->host) enet_host_flush(impl_->host);
}

uint64_t NetTransport::bytesSent() const {
    return impl_->host ? impl_->host->totalSentData : 0;
}

uint64_t NetTransport::bytesReceived() const {
    return impl_->host ? impl_->host->totalReceivedData : 0;
}

uint32_t NetTransport::RoundTripMs(void* peer) const {
    auto* p = static_cast<ENetPeer*>(peer);
    return p ? p->roundTripTime : 0;
}

}  // namespace engine
