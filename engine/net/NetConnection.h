#pragma once

#include <cstdint>

namespace engine {

/// One peer as the server sees it. Id 0 is the host's own local client.
struct NetConnection {
    int connectionId = 0;
    /// Sent a valid greeting (only then its game messages are handled).
    bool isAuthenticated = false;
    /// Has the current scene and receives spawns and updates.
    bool isReady = false;
    bool isLocal = false;
    /// netId of its player object (0: none yet).
    uint32_t playerNetId = 0;
    /// Malformed or unknown messages received; past the network's limit the peer is disconnected.
    int badMessages = 0;
    /// Commands for objects it does not own (dropped).
    int foreignCommands = 0;
    uint64_t bytesReceived = 0;
    uint64_t bytesSent = 0;
    // The transport's handle.
    void* peer = nullptr;
};

}  // namespace engine
