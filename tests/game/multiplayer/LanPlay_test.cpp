// Real headless games on 127.0.0.1: a host and two clients share "CityLocalMulti".

#include <enet/enet.h>

#include <algorithm>
#include <random>

#include "tests/game/multiplayer/GameProcesses.h"

namespace {

using mptest::JoinByAddress;
using mptest::LanGames;
using mptest::ToSharedCity;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Client one drives car 2 with a dressed look; client two joins later and must see that look.
void DressCarTwo(LanGames& t, const std::string& player) {
    t.Pref(player, "int", "CAR_Selected", "2");
    const char* digits[] = {"1", "2", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 7; ++i)
        t.Pref(player, "int", std::string("CAR_2_Pelak") + digits[i], std::to_string(i + 1));
    t.Pref(player, "int", "CAR_2_GhabPelakTXT", "3");
    t.Pref(player, "int", "CAR_2_Ring", "1");
    t.Pref(player, "bool", "CAR_2_RimColored", "true");
    for (const char* c : {"R", "G", "B", "A"})
        t.Pref(player, "float", std::string("CAR_2_RimColor") + c, std::string(c) == "A" ? "1" : "0.25");
}

TEST_F(LanGames, AHostAndTwoClientsSeeEachOtherMoveLeaveAndComeBack) {
    DressCarTwo(*this, "one");
    Start("host", ToSharedCity() +
                      "click MultiplayerCanvas/MultyPlayerPanel/HostButton\n"
                      "netwait 3 90\n"
                      "net\n"
                      "wait 4\n"
                      "netlook 2\n"
                      "netwait 2 90\n"  // client one went back to its garage
                      "net\n"
                      "netwait 3 90\n"  // and came back
                      "net\n"
                      "wait 2\n"
                      "call StopGame.LoadGarage\n"
                      "waitscene Garage 60\n"
                      "net\n");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Start("one", ToSharedCity() + "wait 2\n" + JoinByAddress() +
                     "netwait 3 90\n"
                     "net\n"
                     "drive gas 1\n"
                     "drive steer 1\n"
                     "wait 6\n"
                     "netlook 1\n"
                     "call StopGame.LoadGarage\n"
                     "waitscene Garage 60\n"
                     "net\n"
                     "wait 3\n"
                     "call GoToCity.LoadCityLocalMulti\n"
                     "waitscene CityLocalMulti 60\n" +
                     JoinByAddress() +
                     "netwait 3 90\n"
                     "net\n"
                     "netwait 0 90\n"  // the host left
                     "net\n");
    Start("two", ToSharedCity() + "wait 8\n" + JoinByAddress() +
                     "netwait 3 90\n"
                     "net\n"
                     "netlook 2\n"
                     "position NetCar2(Clone)2\n"
                     "wait 1\n"
                     "position NetCar2(Clone)2\n"
                     "netlook 2\n"
                     "netwait 2 90\n"
                     "net\n"
                     "netwait 3 90\n"
                     "netcar 4\n"
                     "netlook 4\n"
                     "netwait 0 90\n"
                     "net\n");
    ASSERT_TRUE(WaitAll(240));
    const auto host = games[0].Lines(), one = games[1].Lines(), two = games[2].Lines();
    SCOPED_TRACE("host:\n" + Joined(host) + "one:\n" + Joined(one) + "two:\n" + Joined(two));

    // Everyone sees three cars: the host holds three connections (its own included).
    EXPECT_TRUE(Has(host, "host 3 3 1"));
    EXPECT_TRUE(Has(one, "client 1 3 2"));
    EXPECT_TRUE(Has(two, "client 1 3 3"));
    // Client one's car: its template (catalogue car 2) and look, seen by the host and by the later
    // joiner, and its steering.
    const std::string look = "NetCar2 pelak=12345673 ring=1 rim=0.250,0.250,0.250,1.000";
    ASSERT_GE(host.size(), 2u);
    EXPECT_EQ(host[1].rfind(look, 0), 0u) << host[1];
    EXPECT_NE(host[1].find("steer=1.000"), std::string::npos) << host[1];
    ASSERT_GE(two.size(), 6u);
    EXPECT_EQ(two[1].rfind(look, 0), 0u) << two[1];
    EXPECT_NE(two[4].find("steer=1.000"), std::string::npos) << two[4];
    EXPECT_NE(two[2], two[3]) << "client one's car moves on client two's screen";
    // The host's car wears the default look (body white, set through both look components).
    ASSERT_GE(one.size(), 2u);
    EXPECT_EQ(one[1].rfind("NetCar0 pelak=00000000 ring=0", 0), 0u) << one[1];
    // Client one leaves: only its client stops, its car goes everywhere; it comes back as car 4.
    EXPECT_TRUE(Has(one, "offline 0 0 0"));
    EXPECT_TRUE(Has(host, "host 2 2 1"));
    EXPECT_TRUE(Has(two, "client 1 2 3"));
    EXPECT_TRUE(Has(two, "NetCar2(Clone)4"));
    EXPECT_TRUE(Has(one, "client 1 3 4"));
    // The host returns to the garage: server and client stop, and both clients end up offline.
    EXPECT_EQ(host.back(), "offline 0 0 0");
    EXPECT_EQ(one.back(), "offline 0 0 0");
    EXPECT_EQ(two.back(), "offline 0 0 0");
}

// A raw transport peer sending garbage, and plain UDP datagrams of noise.
void Storm(int port, int seconds) {
    ENetHost* raw = enet_host_create(nullptr, 4, 2, 0, 0);
    ENetAddress to{};
    enet_address_set_host(&to, "127.0.0.1");
    to.port = static_cast<uint16_t>(port);
    std::vector<ENetPeer*> peers;
    for (int i = 0; i < 4; ++i) peers.push_back(enet_host_connect(raw, &to, 2, 0));
    std::mt19937 rng(5);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    ENetEvent e;
    int rounds = 0;
    while (std::chrono::steady_clock::now() < end && rounds < 200000) {
        ++rounds;
        while (enet_host_service(raw, &e, 0) > 0)
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
        for (ENetPeer* p : peers) {
            if (p->state != ENET_PEER_STATE_CONNECTED) continue;
            std::vector<uint8_t> m(1 + rng() % 80);
            for (auto& b : m) b = static_cast<uint8_t>(rng());
            if (rng() % 2) m[0] = static_cast<uint8_t>(rng() % 60);
            m.resize(rng() % (m.size() + 1));
            enet_peer_send(p, 0, enet_packet_create(m.data(), m.size(), ENET_PACKET_FLAG_RELIABLE));
        }
        // Noise that is not the transport's protocol at all.
        std::vector<uint8_t> noise(rng() % 200);
        for (auto& b : noise) b = static_cast<uint8_t>(rng());
        ENetBuffer buffer{noise.data(), noise.size()};
        enet_socket_send(raw->socket, &to, &buffer, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    enet_host_destroy(raw);
}

TEST_F(LanGames, ADedicatedHostIsFoundOnTheListAndSurvivesAPacketStorm) {
    Start("host",
          "netwait 1 90\n"
          "net\n"
          "wait 25\n"
          "net\n"
          "netlook 1\n",
          {"--host"});
    Start("one", ToSharedCity() +
                     "wait 3\n"
                     "active MultiplayerCanvas/MultyPlayerPanel/HostList/Host0\n"
                     "click MultiplayerCanvas/MultyPlayerPanel/HostList/Host0\n"
                     "netwait 1 90\n"
                     "net\n"
                     "wait 14\n"  // the storm blows
                     "drive steer -1\n"
                     "wait 4\n"
                     "netlook 1\n"
                     "wait 15\n");  // stays until the host has looked
    // The storm starts once the client has had time to join, and lasts a few seconds.
    std::this_thread::sleep_for(std::chrono::seconds(25));
    Storm(port, 4);
    ASSERT_TRUE(WaitAll(180));
    const auto host = games[0].Lines(), one = games[1].Lines();
    SCOPED_TRACE("host:\n" + Joined(host) + "one:\n" + Joined(one));
    EXPECT_TRUE(Has(host, "server 1 1 0")) << "a dedicated host has no car of its own";
    EXPECT_TRUE(Has(one, "1")) << "the host was heard on the network and listed";
    EXPECT_TRUE(Has(one, "client 1 1 1"));
    ASSERT_GE(host.size(), 3u);
    EXPECT_NE(host[2].find("steer=-1.000"), std::string::npos)
        << "the host still serves its client: " << host[2];
    EXPECT_NE(games[0].Err().find("too many bad messages"), std::string::npos);
}

}  // namespace
