/*
 * Checks the announcements by which hosts are found on a local network, first as bytes and then
 * over real UDP sockets on loopback. An announcer sends encoded announcements to a port; a
 * listener collects them in Poll and keeps a list of hosts. The listener has to be open before
 * anything is sent, since a datagram to an unbound port is lost.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/LanDiscovery.h"

namespace {

using engine::LanAnnouncement;
using engine::LanDiscovery;

TEST(LanDiscovery, AnAnnouncementReadsBackAndOthersAreRefused) {
    LanAnnouncement a;
    a.port = 7777;
    a.hostName = "Sara";
    a.carCount = 3;
    const std::vector<uint8_t> bytes = a.Encode();
    auto back = LanAnnouncement::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hostName, "Sara");
    EXPECT_EQ(back->port, 7777);
    EXPECT_EQ(back->carCount, 3u);
    // Every shorter length from 0 to size - 1 must be refused, so a truncated datagram never
    // decodes.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(LanAnnouncement::Decode(bytes.data(), cut)) << "cut at " << cut;
    std::vector<uint8_t> otherVersion = bytes;
    // One byte is changed in an otherwise valid copy, so the refusal can come from nothing else.
    otherVersion[4] = 2;
    EXPECT_FALSE(LanAnnouncement::Decode(otherVersion.data(), otherVersion.size()));
    std::vector<uint8_t> otherGame = bytes;
    otherGame[6] = 'X';
    EXPECT_FALSE(LanAnnouncement::Decode(otherGame.data(), otherGame.size()));
}

TEST(LanDiscovery, AListenerHearsAHostOnLoopbackAndIgnoresNoise) {
    // Derived from the process id to make clashes between parallel runs unlikely, and kept within
    // 40000 to 59999: id 1234 gives 16042, so port 56042.
    const uint16_t port = static_cast<uint16_t>(40000 + (::getpid() * 13) % 20000);
    LanDiscovery listener;
    ASSERT_TRUE(listener.OpenListener(port));
    LanDiscovery host;
    ASSERT_TRUE(host.OpenAnnouncer("127.0.0.1", port));
    // Noise first: datagrams of another kind on the same port.
    const int noise = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    const char junk[] = "VRNK\x01\xff\xff\xff";
    ::sendto(noise, junk, sizeof junk, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    ::close(noise);
    LanAnnouncement a;
    a.port = 7001;
    a.hostName = "host-a";
    a.carCount = 2;
    ASSERT_TRUE(host.Announce(a));
    a.carCount = 3;  // heard again: the same host, updated
    ASSERT_TRUE(host.Announce(a));
    // Waits up to about 1 s for the second announcement, not merely for a host to appear; the
    // empty check must come before hosts()[0].
    for (int i = 0; i < 200 && (listener.hosts().empty() || listener.hosts()[0].announcement.carCount != 3);
         ++i) {
        listener.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(listener.hosts().size(), 1u);
    EXPECT_EQ(listener.hosts()[0].address, "127.0.0.1");
    EXPECT_EQ(listener.hosts()[0].announcement.hostName, "host-a");
    EXPECT_EQ(listener.hosts()[0].announcement.carCount, 3u);
}

TEST(LanDiscovery, AnAnnouncerNeedsAnIPv4Destination) {
    LanDiscovery host;
    EXPECT_FALSE(host.OpenAnnouncer("not-an-address", 7778));
    // After the failed open there is nowhere to send, and Announce reports that by returning
    // false.
    EXPECT_FALSE(host.Announce({}));
}

}  // namespace
