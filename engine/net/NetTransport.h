#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Result.h"

namespace engine {

/// What NetTransport::Poll hands over.
struct TransportEvent {
    enum class Kind { Connect, Disconnect, Receive };
    Kind kind;
    void* peer;
    std::span<const uint8_t> data;  // Receive only; valid during the callback
};

/// The UDP transport (ENet, kept inside this file's source): one listening host for a server or one
/// outgoing connection for a client; a reliable channel 0 and an unreliable channel 1.
class NetTransport {
public:
    struct Options {
        int maxPeers = 16;
        /// Largest message accepted from a peer (bigger ones are refused by the transport).
        size_t maxPacketBytes = 16 * 1024;
        /// A silent peer counts as gone after this long.
        uint32_t timeoutMs = 5000;
    };

    explicit NetTransport(Options options);
    ~NetTransport();
    NetTransport(const NetTransport&) = delete;
    NetTransport& operator=(const NetTransport&) = delete;

    /// Listens on every IPv4 address at `port`.
    Result<bool> Listen(uint16_t port);
    /// Starts connecting to `address` (a dotted IPv4 address or a host name).
    Result<bool> Connect(const std::string& address, uint16_t port);
    /// Hands over at most `maxEvents` events that arrived; returns how many.
    int Poll(const std::function<void(const TransportEvent&)>& onEvent, int maxEvents);
    bool Send(void* peer, std::span<const uint8_t> data, bool reliable);
    /// Drops a peer at once (no further events from it).
    void Drop(void* peer);
    /// Asks a peer to disconnect politely (a Disconnect event follows).
    void Disconnect(void* peer);
    void Flush();
    /// The port actually bound (after Listen).
    uint16_t port() const { return port_; }
    uint64_t bytesSent() const;
    uint64_t bytesReceived() const;
    /// Peer's round-trip time in ms.
    uint32_t RoundTripMs(void* peer) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Options options_;
    uint16_t port_ = 0;
};

}  // namespace engine
