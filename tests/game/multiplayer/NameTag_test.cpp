#include <gtest/gtest.h>

#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/NameTag.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A game with a camera looking at the origin and a manager that spawns a tagged object per player.
struct TaggedGame {
    testsupport::HeadlessWorld world;
    engine::NetworkManager* manager = nullptr;
    TaggedGame() {
        engine::Engine& e = *world.e;
        e.RegisterTemplate({"Tagged", [](engine::GameObject& root) {
                                root.AddComponent<engine::NetworkIdentity>();
                                root.AddComponent<game::NameTag>();
                            }});
        engine::GameObject* camera = e.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->SetPosition({0.0f, 2.0f, -12.0f});
        manager = e.CreateGameObject("Net")->AddComponent<engine::NetworkManager>();
        manager->playerPrefab = "Tagged";
    }
    engine::Network& net() { return manager->network(); }
};

TEST(NameTag, ARemoteCarShowsItsOwnersNameAboveItAndTheOwnCarNone) {
    TaggedGame host, client;
    host.manager->networkPort = 0;
    ASSERT_TRUE(host.manager->StartHost());
    client.manager->networkAddress = "127.0.0.1";
    client.manager->networkPort = host.net().port();
    ASSERT_TRUE(client.manager->StartClient());
    for (int i = 0; i < 600 && client.net().objects().size() < 2; ++i) {
        host.world.e->Tick(1.0f / 60.0f);
        client.world.e->Tick(1.0f / 60.0f);
    }
    ASSERT_EQ(client.net().objects().size(), 2u);
    for (int i = 0; i < 10; ++i) {
        host.world.e->Tick(1.0f / 60.0f);
        client.world.e->Tick(1.0f / 60.0f);
    }
    auto* hostCarOnClient = client.net().FindObject(1)->GetComponent<game::NameTag>();
    ASSERT_NE(hostCarOnClient->label, nullptr);
    EXPECT_EQ(hostCarOnClient->label->text, "Player 1");
    EXPECT_TRUE(hostCarOnClient->label->gameObject()->activeInHierarchy());
    // Above the car in the middle of the screen: centred horizontally, in the upper half.
    const auto rect = engine::RectTransform::Ensure(*hostCarOnClient->label->gameObject()).ScreenRect();
    const engine::Screen& screen = engine::Screen::Of(*client.world.e);
    EXPECT_NEAR((rect.x + rect.width * 0.5f), screen.width * 0.5f, 2.0f);
    EXPECT_GT((rect.y + rect.height * 0.5f), screen.height * 0.5f);
    // The client's own car carries no tag for itself; the host sees the client's.
    EXPECT_EQ(client.net().localPlayer()->GetComponent<game::NameTag>()->label, nullptr);
    auto* clientCarOnHost = host.net().FindObject(2)->GetComponent<game::NameTag>();
    ASSERT_NE(clientCarOnHost->label, nullptr);
    EXPECT_EQ(clientCarOnHost->label->text, "Player 2");
    // A car behind the camera hides its tag.
    client.net().FindObject(1)->transform()->SetPosition({0.0f, 0.0f, -40.0f});
    client.world.e->Tick(1.0f / 60.0f);
    EXPECT_FALSE(hostCarOnClient->label->gameObject()->activeSelf());
}

}  // namespace
