/*
 * Carries host announcements over non-blocking UDP sockets. One side encodes a LanAnnouncement and
 * sends it to a stored destination; the other drains its socket, decodes each datagram and keeps a
 * list of hosts stamped with the time each was last heard. The two directions use separate
 * descriptors, with -1 meaning closed. OpenAnnouncer has to succeed before Announce sends
 * anything, while Poll also runs without a listener and then only ages the list.
 */
#include "engine/net/LanDiscovery.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace engine {

namespace {

constexpr uint8_t kMagic[4] = {'V', 'R', 'N', 'K'};
// Ample for the default game name: 4 magic + 1 version + 7 game + 3 port + 49 host name + 5 car
// count = 69 bytes at most.
constexpr size_t kMaxDatagram = 256;

}  // namespace

std::vector<uint8_t> LanAnnouncement::Encode() const {
    NetWriter w;
    w.WriteBytes(kMagic, 4);
    w.WriteVarUInt(kVersion);
    w.WriteString(game);
    w.WriteVarUInt(port);
    w.WriteString(hostName.substr(0, kMaxName));
    w.WriteVarUInt(carCount);
    return w.bytes();
}

Result<LanAnnouncement> LanAnnouncement::Decode(const uint8_t* data, size_t size) {
    NetReader r(std::span<const uint8_t>(data, size));
    const auto magic = r.ReadBytes(4);
    // ok() comes first because a short datagram gives an empty span, which std::equal would accept
    // as a match.
    if (!r.ok() || !std::equal(magic.begin(), magic.end(), kMagic))
        return Result<LanAnnouncement>::Fail("not ours");
    if (r.ReadVarUInt() != kVersion) return Result<LanAnnouncement>::Fail("other version");
    LanAnnouncement a;
    a.game = r.ReadString(32);
    // The limit keeps the cast lossless: 65535 passes, while 65536 fails the reader and yields 0.
    a.port = static_cast<uint16_t>(r.ReadVarUIntBelow(65536));
    a.hostName = r.ReadString(kMaxName * 4);
    a.carCount = static_cast<uint32_t>(r.ReadVarUIntBelow(1u << 16));
    // One check covers all the fields, since a failed reader stays failed; atEnd() also refuses
    // trailing bytes.
    if (!r.ok() || !r.atEnd() || a.game != "Vornik" || a.port == 0)
        return Result<LanAnnouncement>::Fail("malformed announcement");
    return a;
}

LanDiscovery::~LanDiscovery() {
    if (sendSocket_ >= 0) close(sendSocket_);
    if (listenSocket_ >= 0) close(listenSocket_);
}

Result<bool> LanDiscovery::OpenAnnouncer(const std::string& destination, uint16_t port) {
    in_addr to{};
    if (inet_pton(AF_INET, destination.c_str(), &to) != 1)
        return Result<bool>::Fail("discovery address '" + destination + "' is not an IPv4 address");
    if (sendSocket_ < 0) sendSocket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sendSocket_ < 0) return Result<bool>::Fail("cannot open a discovery socket");
    const int yes = 1;
    // Without this option the kernel refuses sends to a broadcast address.
    setsockopt(sendSocket_, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
    // inet_pton already gives network byte order, so only the port is converted in Announce.
    destination_ = to.s_addr;
    destinationPort_ = port;
    return true;
}

bool LanDiscovery::Announce(const LanAnnouncement& announcement) {
    if (sendSocket_ < 0) return false;
    const std::vector<uint8_t> datagram = announcement.Encode();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = destination_;
    to.sin_port = htons(destinationPort_);
    return sendto(sendSocket_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to),
                  sizeof to) == static_cast<ssize_t>(datagram.size());
}

Result<bool> LanDiscovery::OpenListener(uint16_t port) {
    if (listenSocket_ >= 0) return true;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Result<bool>::Fail("cannot open a discovery socket");
    const int yes = 1;
    // Port sharing is decided at bind, so both options must be set before it.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_ANY);
    at.sin_port = htons(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        close(fd);
        return Result<bool>::Fail("cannot listen for hosts on port " + std::to_string(port));
    }
    listenSocket_ = fd;
    return true;
}

void LanDiscovery::Poll() {
    const auto now = std::chrono::steady_clock::now();
    if (listenSocket_ >= 0) {
        uint8_t buffer[kMaxDatagram];
        // The cap bounds the work of one call; datagrams beyond it wait in the socket for the
        // next.
        for (int i = 0; i < 64; ++i) {
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t n = recvfrom(listenSocket_, buffer, sizeof buffer, 0,
                                       reinterpret_cast<sockaddr*>(&from), &fromSize);
            // A drained non-blocking socket returns -1 here, which is the usual way out.
            if (n < 0) break;
            auto decoded = LanAnnouncement::Decode(buffer, static_cast<size_t>(n));
            if (!decoded) continue;
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
            // Address and game port together identify a host, so two hosts on one machine get
            // separate entries.
            auto known = std::find_if(hosts_.begin(), hosts_.end(), [&](const LanHost& h) {
                return h.address == text && h.announcement.port == decoded->port;
            });
            if (known != hosts_.end()) {
                known->announcement = *decoded;
                known->heard = now;
            } else if (hosts_.size() < kMaxHosts) {
                // A full list ignores newcomers until an old entry expires, though known hosts are
                // still refreshed.
                hosts_.push_back({text, *decoded, now});
            }
        }
    }
    std::erase_if(hosts_, [&](const LanHost& h) { return now - h.heard > kForget; });
}

}  // namespace engine
