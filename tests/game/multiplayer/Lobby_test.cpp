/*
 * Tests the lobby panel, the network manager behind it and the shutdown component, with each test
 * building engines and objects of its own. The tests call the components directly or let engine
 * time pass, then read the manager's fields, the label text or the network role. Address lookups
 * are replaced by a lambda, so the results do not depend on the machine. The shutdown tests open
 * real sockets; the one with a client runs two engines in one process, and both must be ticked for
 * the connection to come about.
 */
#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/ShotdownNetwork.h"
#include "game/multiplayer/VornikNetwork.h"
#include "game/multiplayer/VornikNetworkManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::VornikNetwork;
using game::VornikNetworkManager;

// A panel with its manager, address field and address label.
struct Lobby {
    testsupport::HeadlessWorld world;
    VornikNetworkManager* manager = nullptr;
    VornikNetwork* panel = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;

    // Wires the panel by hand. The raw pointers lead to objects that live in the engine of world,
    // so they must not outlive the Lobby.
    Lobby() {
        engine::Engine& e = *world.e;
        manager = e.CreateGameObject("NetworkManager")->AddComponent<VornikNetworkManager>();
        engine::GameObject* ui = e.CreateGameObject("MultyPlayerPanel");
        panel = ui->AddComponent<VornikNetwork>();
        field = ui->CreateChild("IPInput")->AddComponent<engine::InputField>();
        label = ui->CreateChild("IpAdress")->AddComponent<engine::Text>();
        panel->Net = manager;
        panel->input = field;
        panel->IpAdress = label;
    }
};

TEST(VornikNetwork, TheTypedAddressIsTrimmedAndAnEmptyFieldKeepsThePreviousOne) {
    Lobby lobby;
    lobby.field->SetText(" \t 192.168.43.1  \n");
    lobby.panel->SetIPAddress();
    EXPECT_EQ(lobby.manager->networkAddress, "192.168.43.1");
    lobby.field->SetText("");
    lobby.panel->SetIPAddress();
    EXPECT_EQ(lobby.manager->networkAddress, "192.168.43.1");
    // Blanks alone trim down to nothing, so this must count as an empty field and not overwrite
    // the address.
    lobby.field->SetText("   ");
    lobby.panel->SetIPAddress();
    EXPECT_EQ(lobby.manager->networkAddress, "192.168.43.1");
    // The fixture has no port field, so 7777 must arrive without anything being typed.
    lobby.panel->SetPort();
    EXPECT_EQ(lobby.manager->networkPort, 7777);
}

TEST(VornikNetwork, TheAddressLabelShowsTheFirstIPv4AddressOrTheHotspotNotice) {
    using Addresses = engine::Result<std::vector<std::string>>;
    const struct {
        const char* what;
        Addresses addresses;
        std::string shown;
    } cases[] = {
        {"IPv6 first, then IPv4", Addresses(std::vector<std::string>{"fe80::1", "192.168.43.7", "10.0.0.2"}),
         "192.168.43.7"},
        {"only IPv6", Addresses(std::vector<std::string>{"fe80::1", "::1"}), VornikNetwork::HotspotOff},
        {"only loopback", Addresses(std::vector<std::string>{"127.0.0.1"}), VornikNetwork::HotspotOff},
        {"any address", Addresses(std::vector<std::string>{"0.0.0.0"}), VornikNetwork::HotspotOff},
        {"the lookup fails", Addresses::Fail("no name"), VornikNetwork::HotspotOff},
        {"nothing", Addresses(std::vector<std::string>{}), VornikNetwork::HotspotOff},
    };
    for (const auto& c : cases) {
        Lobby lobby;
        lobby.panel->resolver = [&] { return c.addresses; };
        lobby.panel->GetIPP();
        EXPECT_EQ(lobby.label->text, c.shown) << c.what;
    }
}

TEST(VornikNetwork, TheLabelIsRefreshedEverySecondAfterStart) {
    Lobby lobby;
    int lookups = 0;
    lobby.panel->resolver = [&] {
        ++lookups;
        return engine::Result<std::vector<std::string>>(std::vector<std::string>{"10.1.2.3"});
    };
    // The first lookup comes only after a full second, not at start.
    lobby.world.e->RunFor(0.9f);
    EXPECT_EQ(lookups, 0);
    // Now 2.5 s have passed, which covers the lookups at 1 s and 2 s but not the one at 3 s.
    // Staying half a second away from both keeps rounding of the frame times from changing the
    // count.
    lobby.world.e->RunFor(1.6f);
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(lobby.label->text, "10.1.2.3");
}

TEST(VornikNetworkManager, ACarIndexOutsideTheListOrOnAnEmptyEntryGetsThePlayerTemplate) {
    Lobby lobby;
    lobby.manager->playerPrefab = "NetCar0";
    // Entry 0 equals the player template, so only indexes 1 and 3 can tell a hit in the list from
    // the fallback.
    lobby.manager->spawnPrefabs = {"NetCar0", "NetCar1", "", "NetCar3"};
    EXPECT_EQ(lobby.manager->TemplateFor(1), "NetCar1");
    EXPECT_EQ(lobby.manager->TemplateFor(3), "NetCar3");
    EXPECT_EQ(lobby.manager->TemplateFor(2), "NetCar0");
    // With four entries, 4 is the first index past the end; 65535 is the largest 16-bit value.
    EXPECT_EQ(lobby.manager->TemplateFor(4), "NetCar0");
    EXPECT_EQ(lobby.manager->TemplateFor(65535), "NetCar0");
}

TEST(VornikNetworkManager, ConnectingSwitchesTheDrivingPartsOnAndThePanelOff) {
    Lobby lobby;
    engine::Engine& e = *lobby.world.e;
    auto* minimap = e.CreateGameObject("Minimap");
    auto* intro = e.CreateGameObject("FirstInitCity");
    auto* repair = e.CreateGameObject("Repair")->AddComponent<engine::Text>();
    // Everything starts switched off so that the change made by ACC is visible. The first two are
    // switched as whole objects, the repair text only as a component.
    minimap->SetActive(false);
    intro->SetActive(false);
    repair->SetEnabled(false);
    lobby.manager->MiniMap = minimap;
    lobby.manager->FirstInit = intro;
    lobby.manager->Fixcar = repair;
    lobby.manager->MultyPlayerPanel = lobby.panel->gameObject();
    lobby.manager->ACC();  // Penohandler and Stopgame are missing: skipped
    EXPECT_TRUE(minimap->activeSelf());
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_TRUE(repair->enabled());
    EXPECT_FALSE(lobby.panel->gameObject()->activeSelf());
}

TEST(ShotdownNetwork, AHostStopsServerAndClientAPlainClientOnlyItsClient) {
    Lobby host, client;
    auto* hostShutdown = host.world.e->CreateGameObject("Pause")->AddComponent<game::ShotdownNetwork>();
    auto* clientShutdown = client.world.e->CreateGameObject("Pause")->AddComponent<game::ShotdownNetwork>();
    // Port 0 lets the system pick a free port. The real number is known only after StartHost, so
    // the host must start before the client's port is set.
    host.manager->networkPort = 0;
    ASSERT_TRUE(host.manager->StartHost());
    client.manager->networkAddress = "127.0.0.1";
    client.manager->networkPort = host.manager->network().port();
    ASSERT_TRUE(client.manager->StartClient());
    // Neither engine advances the other, so both are ticked in turn, for at most 600 ticks or 10 s
    // of engine time.
    for (int i = 0; i < 600 && !client.manager->network().clientConnected(); ++i) {
        host.world.e->Tick(1.0f / 60.0f);
        client.world.e->Tick(1.0f / 60.0f);
    }
    ASSERT_TRUE(client.manager->network().clientConnected());

    // The client goes first, while the host still runs, to show that its shutdown does not reach
    // the other side.
    clientShutdown->ShotdownVornikNetwork();
    EXPECT_EQ(client.manager->network().role(), engine::Network::Role::Offline);
    EXPECT_EQ(host.manager->network().role(), engine::Network::Role::Host);

    hostShutdown->ShotdownVornikNetwork();
    EXPECT_EQ(host.manager->network().role(), engine::Network::Role::Offline);
    EXPECT_FALSE(host.manager->network().serverActive());

    // Without a manager in the scene: nothing happens.
    testsupport::HeadlessWorld bare;
    bare.e->CreateGameObject("Pause")->AddComponent<game::ShotdownNetwork>()->ShotdownVornikNetwork();
    // The shutdown must not create a network system merely to stop it.
    EXPECT_EQ(bare.e->GetSystem<engine::Network>(), nullptr);
}

TEST(ShotdownNetwork, APlainServerStopsItsServer) {
    Lobby server;
    server.manager->networkPort = 0;
    ASSERT_TRUE(server.manager->StartServer());
    server.world.e->CreateGameObject("Pause")->AddComponent<game::ShotdownNetwork>()->ShotdownVornikNetwork();
    EXPECT_EQ(server.manager->network().role(), engine::Network::Role::Offline);
}

}  // namespace
