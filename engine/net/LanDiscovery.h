#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// What a host tells the local network about itself.
struct LanAnnouncement {
    static constexpr uint64_t kVersion = 1;
    static constexpr size_t kMaxName = 48;
    std::string game = "Vornik";
    uint16_t port = 7777;
    std::string hostName;
    uint32_t carCount = 0;

    /// The datagram: "VRNK", version, game, port, host name, car count.
    std::vector<uint8_t> Encode() const;
    /// Nothing for a datagram of another game, another version or a malformed one.
    static Result<LanAnnouncement> Decode(const uint8_t* data, size_t size);
};

/// A host heard on the network.
struct LanHost {
    std::string address;  // the sender's IPv4 address
    LanAnnouncement announcement;
    std::chrono::steady_clock::time_point heard;
};

/// Host discovery on the local network over UDP broadcast: a host sends its announcement to the
/// broadcast address (or a test address) every second; a joining player listens and keeps the hosts
/// it heard in the last few seconds (at most kMaxHosts).
class LanDiscovery {
public:
    static constexpr size_t kMaxHosts = 16;
    /// A host not heard for this long is dropped from the list.
    static constexpr std::chrono::seconds kForget{4};

    LanDiscovery() = default;
    ~LanDiscovery();
    LanDiscovery(const LanDiscovery&) = delete;
    LanDiscovery& operator=(const LanDiscovery&) = delete;

    /// Opens the sending socket (broadcast allowed) for `destination`:`port`.
    Result<bool> OpenAnnouncer(const std::string& destination, uint16_t port);
    bool Announce(const LanAnnouncement& announcement);
    /// Listens on `port` of every address (shared with other listeners on this machine).
    Result<bool> OpenListener(uint16_t port);
    /// Reads what arrived (bounded per call) and forgets silent hosts.
    void Poll();
    const std::vector<LanHost>& hosts() const { return hosts_; }

private:
    int sendSocket_ = -1;
    int listenSocket_ = -1;
    uint32_t destination_ = 0;
    uint16_t destinationPort_ = 0;
    std::vector<LanHost> hosts_;
};

}  // namespace engine
