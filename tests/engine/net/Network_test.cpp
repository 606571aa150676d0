#include <enet/enet.h>

#include <random>

#include <gtest/gtest.h>

#include "tests/engine/net/NetLoopback.h"

namespace {

using nettest::Beacon;
using nettest::Peer;
using nettest::TickUntil;

// A host and a client that has joined it on 127.0.0.1 (ephemeral port).
struct HostAndClient : ::testing::Test {
    Peer host;
    Peer client;
    uint16_t port = 0;

    void SetUp() override {
        host.manager->networkPort = 0;
        ASSERT_TRUE(host.manager->StartHost()) << host.manager->lastError;
        port = host.net().port();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(Join(client));
    }
    bool Join(Peer& p) {
        p.manager->networkAddress = "127.0.0.1";
        p.manager->networkPort = port;
        if (!p.manager->StartClient()) return false;
        return TickUntil({&host, &client, &p}, [&] { return p.net().localPlayer() != nullptr; });
    }
    uint32_t LocalId(Peer& p) { return p.net().localPlayer()->netId(); }
};

TEST_F(HostAndClient, EachSeesBothPlayersWithTheRightOwnerFlags) {
    EXPECT_EQ(host.net().roleName(), "host");
    EXPECT_EQ(client.net().roleName(), "client");
    EXPECT_EQ(host.net().connectionCount(), 2);
    EXPECT_EQ(client.net().connectionCount(), 1);
    ASSERT_TRUE(TickUntil({&host, &client}, [&] { return client.net().objects().size() == 2; }));
    const uint32_t hostCar = LocalId(host), clientCar = LocalId(client);
    EXPECT_NE(hostCar, clientCar);
    EXPECT_TRUE(host.Find(hostCar)->startedLocal);
    EXPECT_FALSE(host.Find(clientCar)->isLocalPlayer());
    EXPECT_TRUE(client.Find(clientCar)->isLocalPlayer());
    EXPECT_TRUE(client.Find(clientCar)->startedLocal);
    EXPECT_FALSE(client.Find(hostCar)->isLocalPlayer());
    EXPECT_EQ(host.net().FindConnection(1)->playerNetId, clientCar);
}

TEST_F(HostAndClient, ACommandChangesTheVariablesEverywhereAndRunsTheHooks) {
    const uint32_t clientCar = LocalId(client);
    client.Find(clientCar)->CmdSet(42, "plate");
    ASSERT_TRUE(TickUntil({&host, &client}, [&] { return client.Find(clientCar)->level.get() == 42; }));
    Beacon* onHost = host.Find(clientCar);
    EXPECT_EQ(onHost->label.get(), "plate");
    EXPECT_EQ(onHost->samples.Count(), 1u);
    Beacon* onClient = client.Find(clientCar);
    EXPECT_EQ(onClient->label.get(), "plate");
    ASSERT_EQ(onClient->samples.Count(), 1u);
    EXPECT_EQ(onClient->samples[0], 42.0f);
    // Hooks run in declaration order (the dirty-bit order), once each.
    EXPECT_EQ(onClient->hooks, (std::vector<std::string>{"label=plate", "level=42"}));
}

TEST_F(HostAndClient, TheHostsOwnCommandsChangeTheVariablesWithoutAMessage) {
    const uint32_t hostCar = LocalId(host);
    host.Find(hostCar)->CmdSet(7, "h");
    // Applied at once on the host, before any frame.
    EXPECT_EQ(host.Find(hostCar)->level.get(), 7);
    ASSERT_TRUE(TickUntil({&host, &client}, [&] {
        Beacon* b = client.Find(hostCar);
        return b && b->level.get() == 7;
    }));
}

TEST_F(HostAndClient, ALateJoinerGetsTheFullStateAndHooksOnlyForChangedValues) {
    host.Find(LocalId(host))->CmdSet(0, "early");  // level stays at its initial 0
    TickUntil(
        {&host, &client}, [] { return false; }, 0.2);
    Peer late;
    ASSERT_TRUE(Join(late));
    ASSERT_TRUE(TickUntil({&host, &client, &late}, [&] { return late.net().objects().size() == 3; }));
    Beacon* hostCar = late.Find(LocalId(host));
    ASSERT_NE(hostCar, nullptr);
    EXPECT_EQ(hostCar->label.get(), "early");
    EXPECT_EQ(hostCar->hooks, (std::vector<std::string>{"label=early"}));
    // The others see the newcomer too.
    const uint32_t lateCar = LocalId(late);
    EXPECT_TRUE(TickUntil({&host, &client, &late}, [&] { return client.Find(lateCar) != nullptr; }));
}

TEST_F(HostAndClient, ACommandForAnotherPlayersObjectIsDroppedAndCounted) {
    const uint32_t hostCar = LocalId(host);
    // The client forges a command for the host's object.
    engine::NetWriter args;
    args.WriteVarInt(99);
    args.WriteString("stolen");
    auto* identity = client.net().FindObject(hostCar);
    ASSERT_NE(identity, nullptr);
    ASSERT_TRUE(client.net().SendCommand(*identity, 0, 0, args));
    ASSERT_TRUE(TickUntil({&host, &client}, [&] { return host.net().foreignCommands() == 1; }));
    EXPECT_EQ(host.Find(hostCar)->level.get(), 0);
    EXPECT_EQ(host.Find(hostCar)->label.get(), "");
}

TEST_F(HostAndClient, ALeavingClientsObjectDisappearsEverywhere) {
    Peer other;
    ASSERT_TRUE(Join(other));
    const uint32_t leaving = LocalId(client);
    ASSERT_TRUE(TickUntil({&host, &client, &other}, [&] { return other.Find(leaving) != nullptr; }));
    client.net().StopClient();
    EXPECT_EQ(client.net().roleName(), "offline");
    ASSERT_TRUE(TickUntil({&host, &client, &other}, [&] {
        return host.net().FindObject(leaving) == nullptr && other.net().FindObject(leaving) == nullptr;
    }));
    EXPECT_EQ(host.net().connectionCount(), 2);
    // It comes back and is seen again.
    ASSERT_TRUE(Join(client));
    const uint32_t back = LocalId(client);
    EXPECT_NE(back, leaving);
    EXPECT_TRUE(TickUntil({&host, &client, &other}, [&] { return other.Find(back) != nullptr; }));
}

TEST_F(HostAndClient, StoppingTheHostEndsEveryonesSession) {
    host.net().StopHost();
    EXPECT_EQ(host.net().roleName(), "offline");
    EXPECT_TRUE(host.net().objects().empty());
    EXPECT_TRUE(TickUntil({&host, &client}, [&] { return client.net().roleName() == "offline"; }));
    EXPECT_TRUE(client.net().objects().empty());
}

TEST_F(HostAndClient, StoppingTheHostsClientKeepsTheServerRunning) {
    host.net().StopClient();
    EXPECT_EQ(host.net().roleName(), "server");
    EXPECT_EQ(host.net().localPlayer(), nullptr);
    const uint32_t clientCar = LocalId(client);
    client.Find(clientCar)->CmdSet(5, "still");
    EXPECT_TRUE(TickUntil({&host, &client}, [&] { return host.Find(clientCar)->level.get() == 5; }));
}

TEST_F(HostAndClient, TheServerMovesEveryClientToAnotherSceneWithFreshPlayers) {
    host.net().ServerChangeScene("Lobby");
    ASSERT_TRUE(TickUntil({&host, &client}, [&] {
        return client.e().sceneManager().activeSceneName() == "Lobby" && client.net().objects().size() == 2 &&
               client.net().localPlayer() != nullptr;
    }));
    EXPECT_EQ(host.e().sceneManager().activeSceneName(), "Lobby");
    EXPECT_EQ(host.net().objects().size(), 2u);
    EXPECT_NE(host.net().localPlayer(), nullptr);
    EXPECT_EQ(client.net().roleName(), "client");
}

// A raw transport peer that speaks garbage at the host.
struct RawPeer {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    explicit RawPeer(uint16_t port) {
        host = enet_host_create(nullptr, 1, 2, 0, 0);
        ENetAddress to{};
        enet_address_set_host(&to, "127.0.0.1");
        to.port = port;
        peer = enet_host_connect(host, &to, 2, 0);
    }
    ~RawPeer() {
        if (peer && peer->state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_now(peer, 0);
        enet_host_destroy(host);
    }
    void Service() {
        ENetEvent e;
        while (enet_host_service(host, &e, 0) > 0)
            if (e.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(e.packet);
    }
    bool connected() const { return peer->state == ENET_PEER_STATE_CONNECTED; }
    void Send(const std::vector<uint8_t>& bytes) {
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
};

TEST_F(HostAndClient, AStormOfRandomAndTruncatedMessagesLeavesTheHostServingTheOthers) {
    RawPeer raw(port);
    ASSERT_TRUE(TickUntil({&host, &client}, [&] {
        raw.Service();
        return raw.connected();
    }));
    // Valid messages of every kind, cut short, and random bytes with valid and invalid ids.
    std::vector<std::vector<uint8_t>> good = {{1, 0x56, 0x52, 0x4E, 0x4B, 1},
                                              {3},
                                              {7, 1, 0, 0, 0x54, 0x05, 'a', 'b', 'c', 'd', 'e'},
                                              {4, 1, 0},
                                              {8, 3}};
    std::mt19937 rng(3);
    int sent = 0;
    for (int round = 0; round < 400 && raw.connected(); ++round) {
        std::vector<uint8_t> m;
        if (round % 2 == 0) {
            m = good[rng() % good.size()];
            m.resize(rng() % (m.size() + 1));
        } else {
            m.resize(1 + rng() % 64);
            for (auto& b : m) b = static_cast<uint8_t>(rng());
            if (rng() % 2) m[0] = static_cast<uint8_t>(rng() % 9);
        }
        raw.Send(m);
        ++sent;
        raw.Service();
        if (round % 20 == 0)
            TickUntil(
                {&host, &client}, [] { return false; }, 0.01);
    }
    TickUntil({&host, &client}, [&] {
        raw.Service();
        return !raw.connected();
    });
    EXPECT_GT(sent, 0);
    EXPECT_GE(host.net().droppedMessages(), host.net().options().badMessageLimit);
    EXPECT_FALSE(raw.connected()) << "a peer past the bad-message limit is disconnected";
    // The host still serves its client.
    const uint32_t clientCar = LocalId(client);
    client.Find(clientCar)->CmdSet(11, "alive");
    EXPECT_TRUE(TickUntil({&host, &client}, [&] { return client.Find(clientCar)->label.get() == "alive"; }));
    EXPECT_EQ(host.net().connectionCount(), 2);
}

// A stand-in server that welcomes a client, spawns a Beacon on it and then sends it a command.
TEST(NetworkClient, ACommandThatReachesAClientIsIgnoredWithTheCalledOnClientError) {
    ENetAddress at{};
    at.host = ENET_HOST_ANY;
    at.port = 0;
    ENetHost* server = enet_host_create(&at, 2, 2, 0, 0);
    ASSERT_NE(server, nullptr);
    Peer client;
    client.manager->networkAddress = "127.0.0.1";
    client.manager->networkPort = server->address.port;
    ASSERT_TRUE(client.manager->StartClient());
    auto send = [&](ENetPeer* to, std::vector<uint8_t> m) {
        enet_peer_send(to, 0, enet_packet_create(m.data(), m.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(server);
    };
    engine::NetWriter spawn;
    spawn.WriteVarUInt(4);  // spawn
    spawn.WriteVarUInt(1);
    spawn.WriteString("Beacon");
    spawn.WriteBool(false);
    spawn.WriteVector3({0, 0, 0});
    spawn.WriteQuaternion(glm::quat(1, 0, 0, 0));
    spawn.WriteVarUInt(1);
    engine::NetWriter state;
    state.WriteString("");
    state.WriteVarInt(0);
    state.WriteColor(engine::Color(0, 0, 0, 0));
    state.WriteVarUInt(0);
    spawn.WriteVarUInt(state.size());
    spawn.WriteBytes(state.bytes().data(), state.size());
    bool commanded = false;
    const bool logged = TickUntil({&client}, [&] {
        ENetEvent e;
        while (enet_host_service(server, &e, 0) > 0) {
            if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                if (e.packet->data[0] == 1) {  // the greeting: welcome, then the object, then a command
                    send(e.peer, {2, 1, 5, 'A', 'r', 'e', 'n', 'a'});
                    send(e.peer, spawn.bytes());
                    send(e.peer, {7, 1, 0, 0, 2, 0});
                    commanded = true;
                }
                enet_packet_destroy(e.packet);
            }
        }
        if (!commanded) return false;
        for (const std::string& line : client.world.log.TakeRecent())
            if (line.find("Command CmdSet called on client.") != std::string::npos) return true;
        return false;
    });
    EXPECT_TRUE(logged);
    ASSERT_NE(client.Find(1), nullptr);
    EXPECT_EQ(client.Find(1)->level.get(), 0) << "the command changed nothing";
    client.net().StopClient();
    enet_host_destroy(server);
}

TEST(NetworkDecoder, TruncatedAndRandomMessagesAreDroppedWithoutSideEffects) {
    Peer host;
    host.manager->networkPort = 0;
    ASSERT_TRUE(host.manager->StartHost());
    engine::NetConnection fake;
    fake.connectionId = 99;
    fake.isAuthenticated = true;
    fake.isReady = true;
    std::mt19937 rng(11);
    const uint32_t car = host.net().localPlayer()->netId();
    for (int i = 0; i < 5000; ++i) {
        std::vector<uint8_t> m(rng() % 48);
        for (auto& b : m) b = static_cast<uint8_t>(rng());
        if (!m.empty() && rng() % 2) m[0] = static_cast<uint8_t>(1 + rng() % 8);
        if (m.size() > 1 && m[0] == 7) m[1] = static_cast<uint8_t>(car);
        host.net().HandleServerMessage(fake, m);
    }
    EXPECT_GT(fake.badMessages, 0);
    EXPECT_EQ(host.Find(car)->level.get(), 0) << "nobody but the owner changes the host's object";
    EXPECT_EQ(host.net().connectionCount(), 1);
}

}  // namespace
