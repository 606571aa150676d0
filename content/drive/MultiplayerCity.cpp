/*
 * Turns the finished city scene into a multiplayer one and can also run it as a server without a
 * local player. RegisterNetCarTemplates wraps each car template with network components, and
 * AddMultiplayer lists those templates in the network manager, so registration has to come first.
 * AddMultiplayer also switches off the local car spawn, adds start positions and builds the lobby
 * panel. StartDedicatedHost loads the scene and leaves starting the server to a system that waits
 * for the scene to be loaded.
 */
#include "content/drive/MultiplayerCity.h"

#include <glm/gtc/quaternion.hpp>

#include "content/Content.h"
#include "content/Widgets.h"
#include "content/drive/CityMap.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkStartPosition.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneNames.h"
#include "game/drive/GoToGarage.h"
#include "game/drive/PlayerCarSpawn.h"
#include "game/drive/StopGame.h"
#include "game/multiplayer/LanHostList.h"
#include "game/multiplayer/NameTag.h"
#include "game/multiplayer/NetSync.h"
#include "game/multiplayer/ShotdownNetwork.h"
#include "game/multiplayer/TestUnetColor.h"
#include "game/multiplayer/UnetController.h"
#include "game/multiplayer/VornikNetwork.h"
#include "game/multiplayer/VornikNetworkManager.h"
#include "game/multiplayer/Vornik_NetworkV3.h"

namespace content {

using engine::GameObject;
using namespace widgets;

namespace {

// Captions of the panel (shaped, visual order).
constexpr const char* kHost = "ﻮﺷ ﻥﺎﺑﺰﯿﻣ";         // be the host
constexpr const char* kJoin = "ﻦﺘﺳﻮﯿﭘ";            // join
constexpr const char* kAddress = "ﻥﺎﺑﺰﯿﻣ ﯽﻧﺎﺸﻧ";   // host's address
constexpr const char* kLanGames = "ﻪﮑﺒﺷ ﺭﺩ ﯼﺯﺎﺑ";  // games on the network
constexpr const char* kBack = "ﺖﺸﮔﺯﺎﺑ";            // back

}  // namespace

// Registration and the manager's prefab list both take the name from here, so they cannot drift
// apart.
std::string NetCarTemplate(int index) {
    return "NetCar" + std::to_string(index);
}

void RegisterNetCarTemplates(engine::Engine& engine) {
    for (int i = 0;; ++i) {
        const engine::Template* car = engine.FindTemplate(game::PlayerCarSpawn::TemplateName(i));
        // The first missing index ends the loop, so car indices must run from 0 without a gap:
        // with 0, 1 and 3 registered, car 3 would get no network template.
        if (!car) break;
        // The build function is copied into the lambda, which therefore does not depend on the
        // template pointer staying valid while more templates are registered.
        auto build = car->build;
        engine.RegisterTemplate({NetCarTemplate(i), [build](GameObject& root) {
                                     build(root);
                                     root.AddComponent<engine::NetworkIdentity>();
                                     root.AddComponent<game::Vornik_NetworkV3>();
                                     root.AddComponent<game::NetSync>();
                                     root.AddComponent<game::TestUnetColor>();
                                     root.AddComponent<game::NameTag>();
                                 }});
    }
}

namespace {

// Starts the scene's network manager as a plain server once, when the scene has been built.
class DedicatedHostStart : public engine::EngineSystem {
public:
    void OnSceneLoaded(engine::Engine& engine, engine::Scene&) override {
        // The flag is set before anything can fail, so the server is tried once, and later scene
        // loads neither repeat the attempt nor start a second one.
        if (done_) return;
        done_ = true;
        auto* manager = engine.FindObjectOfType<game::VornikNetworkManager>(true);
        if (!manager) {
            engine.log().Write("host: the multiplayer city has no network manager");
            return;
        }
        if (manager->MultyPlayerPanel) manager->MultyPlayerPanel->SetActive(false);
        game::VornikNetwork* lobby = manager->MultyPlayerPanel
                                         ? manager->MultyPlayerPanel->GetComponent<game::VornikNetwork>()
                                         : nullptr;
        // The port has to be set before StartServer is called.
        if (lobby) lobby->SetPort();
        if (manager->StartServer()) engine.log().Write("host: serving CityLocalMulti without a local player");
    }

private:
    bool done_ = false;
};

}  // namespace

void AddMultiplayer(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // The network brings every car, this device's too.
    if (GameObject* spawn = scene.Find("PlayerCarSpawn")) spawn->SetActive(false);

    GameObject* starts = scene.CreateGameObject("StartPositions");
    for (int i = 0; i < 10; ++i) {
        GameObject* start = starts->CreateChild("Start" + std::to_string(i));
        // Even indices take one lane and odd ones the other, and i / 2 gives the row, 12 m apart.
        // Start 5 is in the +LaneOffset lane of row 2, 24 m past the city's start; start 9 is 48 m
        // past it.
        const float x = CityMap::Roads[3] + (i % 2 == 0 ? -CityMap::LaneOffset : CityMap::LaneOffset);
        start->transform()->SetPosition(
            {x, CityMap::Start.y, CityMap::Start.z + 12.0f * static_cast<float>(i / 2)});
        start->AddComponent<engine::NetworkStartPosition>();
    }

    GameObject* managerObject = scene.CreateGameObject("NetworkManager");
    auto* manager = managerObject->AddComponent<game::VornikNetworkManager>();
    managerObject->AddComponent<game::UnetController>();
    manager->playerPrefab = NetCarTemplate(0);
    // Stops at the first missing index like the registration loop. Car 0 is listed here too,
    // besides being the default player car.
    for (int i = 0; engine.FindTemplate(NetCarTemplate(i)); ++i)
        manager->spawnPrefabs.push_back(NetCarTemplate(i));
    manager->onlineScene = "CityLocalMulti";

    // Held back until connected.
    if (GameObject* minimap = scene.Find("Minimap")) {
        // The manager gets the pointer before the object is hidden, so it can show it again
        // without a search by name.
        manager->MiniMap = minimap;
        minimap->SetActive(false);
    }
    if (GameObject* intro = scene.Find("FirstInitCity")) {
        manager->FirstInit = intro;
        intro->SetActive(false);
    }
    if (GameObject* pause = scene.Find("StopGameCanvas")) {
        pause->AddComponent<game::ShotdownNetwork>();
        if (auto* stop = pause->GetComponent<game::StopGame>()) {
            manager->Stopgame = stop;
            // Only the StopGame component is disabled. The canvas stays active and keeps the
            // ShotdownNetwork added above.
            stop->SetEnabled(false);
        }
    }

    GameObject* canvas = scene.CreateGameObject("MultiplayerCanvas");
    ScreenCanvas(*canvas, 20);
    GameObject* panel = Panel(*canvas, "MultyPlayerPanel", kCentre, {0.0f, 0.0f}, {620.0f, 560.0f}, kPanel);
    manager->MultyPlayerPanel = panel;
    auto* lobby = panel->AddComponent<game::VornikNetwork>();
    lobby->Net = manager;
    lobby->IpAdress = Label(*panel, "IpAdress", "", kTop, {0.0f, -40.0f}, {560.0f, 50.0f}, 28);

    Label(*panel, "AddressCaption", kAddress, kTop, {170.0f, -110.0f}, {200.0f, 56.0f}, 24);
    GameObject* field = panel->CreateChild("IPInput");
    engine::RectTransform::Ensure(*field).Place(kTop, {-100.0f, -110.0f}, {340.0f, 56.0f});
    field->AddComponent<engine::Image>()->color = engine::Color::White();
    auto* input = field->AddComponent<engine::InputField>();
    engine::Text* shown = Label(*field, "Text", "", kCentre, {0.0f, 0.0f}, {320.0f, 56.0f}, 24);
    shown->color = engine::Color::Black();
    // The field shows its content through this separate Text, while the lobby below gets the input
    // field itself.
    input->textComponent = shown;
    lobby->input = input;

    // Handlers are bound by method name as a string, so renaming StartHost or StartClient in the
    // lobby class means changing it here as well.
    Bind(*MakeButton(*panel, "HostButton", kHost, kTop, {-150.0f, -190.0f}, {260.0f, 64.0f}, kBuy), *lobby,
         "StartHost");
    Bind(*MakeButton(*panel, "JoinButton", kJoin, kTop, {150.0f, -190.0f}, {260.0f, 64.0f}), *lobby,
         "StartClient");

    // Back to the garage before any game is joined (a join still under way is given up first).
    engine::Button* back =
        MakeButton(*panel, "BackButton", kBack, kTopLeft, {90.0f, -40.0f}, {140.0f, 50.0f});
    // One button carries two handlers. The network shutdown is bound ahead of the garage load, and
    // this order should be kept.
    Bind(*back, *panel->AddComponent<game::ShotdownNetwork>(), "ShotdownVornikNetwork");
    Bind(*back, *panel->AddComponent<game::GoToGarage>(), "LoadGarage");

    Label(*panel, "LanGamesCaption", kLanGames, kTop, {0.0f, -260.0f}, {560.0f, 44.0f}, 24);
    GameObject* list = panel->CreateChild("HostList");
    engine::RectTransform::Ensure(*list).Place(kTop, {0.0f, -400.0f}, {560.0f, 230.0f});
    auto* hosts = list->AddComponent<game::LanHostList>();
    hosts->lobby = lobby;
    // Makes all rows up front, empty and hidden, for the host list to use. They are 46 high at
    // steps of 52, which leaves gaps of 6; row 2 sits at y -129.
    for (int i = 0; i < game::LanHostList::kRows; ++i) {
        engine::Button* row = MakeButton(*list, "Host" + std::to_string(i), "", kTop,
                                         {0.0f, -25.0f - 52.0f * static_cast<float>(i)}, {540.0f, 46.0f});
        row->gameObject()->SetActive(false);
        hosts->rows.push_back(row);
    }
}

}  // namespace content

namespace content {

bool StartDedicatedHost(engine::Engine& engine) {
    // An unregistered scene returns false before the system is added, so a failed call leaves
    // nothing behind.
    if (!engine.sceneManager().HasScene(game::SceneNames::CityLocalMulti)) return false;
    // Added before the load so that it is already present when the scene reports being loaded.
    engine.AddSystem<DedicatedHostStart>();
    return engine.sceneManager().LoadScene(game::SceneNames::CityLocalMulti);
}

}  // namespace content
