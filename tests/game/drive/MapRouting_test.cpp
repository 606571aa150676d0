/*
 * Runs the pause menu, the garage's map buttons and the garage exit through real scene loads, and
 * checks which scene ends up active and what was switched off, unmuted or counted on the way.
 * Apart from one test that skips the boot, the tests use a MapWorld, which boots to the garage
 * first so that a loader exists. Enter runs one more frame after a load, which gives the menu time
 * to capture the tagged objects. Menu buttons are pressed through onClick, while other routes are
 * called directly on the component. Each table row gets a world of its own, so stored counts and
 * loaded scenes do not carry over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/drive/GoToCity.h"
#include "game/drive/GoToGarage.h"
#include "game/drive/NetworkShutdown.h"
#include "tests/game/drive/TestMap.h"

namespace {

using drivetest::MapWorld;
using game::SceneNames;

TEST(StopGame, SceneStartMutesTheMenuMusicAndCapturesTaggedObjects) {
    MapWorld world;
    ASSERT_TRUE(world.Enter(SceneNames::City));
    game::StopGame* menu = world.menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(world.music()->mute);
    EXPECT_EQ(menu->Loading, world.loader());
    // BuildTestMap tags a single object "Destroy", so one entry means that nothing else of the map
    // was captured.
    ASSERT_EQ(menu->gameObjects().size(), 1u);
    EXPECT_EQ(menu->gameObjects()[0]->name(), "Hud");
    ASSERT_EQ(menu->Player().size(), 1u);
    // MapWorld registers template 0 alone, so the spawned car can be no other.
    EXPECT_EQ(menu->Player()[0]->name(), "0(Clone)");
}

TEST(StopGame, PauseAndContinueBlockOnlyThePlayersInputOnceTheCarIsKnown) {
    MapWorld world;
    ASSERT_TRUE(world.Enter(SceneNames::City));
    game::StopGame* menu = world.menu();
    engine::CarController* car = world.car();
    ASSERT_NE(car, nullptr);

    // Within the first 2 s the lookup has not run: the panel shows, the car stays controllable.
    menu->StopGameButton->onClick.Invoke();
    EXPECT_TRUE(menu->StopGamePanel->activeSelf());
    EXPECT_TRUE(car->canControl);
    menu->ContinueGameButton->onClick.Invoke();
    EXPECT_FALSE(menu->StopGamePanel->activeSelf());

    // 2.1 s comes to 126 frames at 60 per second, just past the 2 s delay of the lookup.
    world.Seconds(2.1f);
    ASSERT_EQ(menu->PlayerCar.get(), car);
    // Taken before the pause: 30 paused frames should add about 0.5 s, and the check asks for only
    // 0.4 s to leave room for rounding.
    const float timeBefore = world.engine.time().time();
    menu->StopGameButton->onClick.Invoke();
    EXPECT_TRUE(menu->StopGamePanel->activeSelf());
    EXPECT_FALSE(car->canControl);
    world.Seconds(0.5f);
    EXPECT_GT(world.engine.time().time(), timeBefore + 0.4f) << "pausing does not stop game time";
    menu->ContinueGameButton->onClick.Invoke();
    EXPECT_FALSE(menu->StopGamePanel->activeSelf());
    EXPECT_TRUE(car->canControl);
}

// The active scene has the same name with or without a reload, so the build counter is what tells
// the two apart.
TEST(StopGame, RestartReloadsOnlyTheThreeSinglePlayerMaps) {
    struct Case {
        std::string_view scene;
        bool reloads;
    };
    const Case cases[] = {{SceneNames::City, true},
                          {SceneNames::Parking, true},
                          {SceneNames::Airport, true},
                          {SceneNames::CityLocalMulti, false},
                          {SceneNames::MountainMap, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene));
        MapWorld world;
        // Loads through the scene manager instead of the loader, so the frame that Enter would add
        // has to be run by hand.
        world.engine.sceneManager().LoadScene(c.scene);
        ASSERT_TRUE(world.WaitFor(c.scene));
        world.Frames(1);
        // Read after the first build, so a reload shows as exactly one more.
        const int builds = world.builds;
        // The restart button is a child of the panel, which the map leaves switched off.
        world.menu()->StopGamePanel->SetActive(true);
        world.menu()->RestartGameButton->onClick.Invoke();
        // Gives a reload time to finish, and in the rows without one gives an unwanted load time
        // to show.
        world.Frames(5);
        EXPECT_EQ(world.Active(), c.scene);
        EXPECT_EQ(world.builds, builds + (c.reloads ? 1 : 0));
    }
}

// The checks follow LoadGarage with no frame in between, so they read the old map's objects before
// the new scene can replace them.
TEST(StopGame, LeavingSwitchesOffCapturedObjectsThenLoadsAndUnmutes) {
    MapWorld world;
    ASSERT_TRUE(world.Enter(SceneNames::Airport));
    game::StopGame* menu = world.menu();
    engine::GameObject* hud = menu->gameObjects()[0];
    engine::GameObject* car = menu->Player()[0];
    // Created and tagged after the menu took its list. It would be switched off too if the tag
    // were searched again on leaving.
    engine::GameObject* later = world.engine.CreateGameObject("Later");
    later->SetTag("Destroy");
    menu->LoadGarage();
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(later->activeSelf()) << "objects made after the start are not touched";
    EXPECT_FALSE(world.music()->mute);
    EXPECT_TRUE(world.WaitFor(SceneNames::Garage));
}

// Member pointers let one loop cover all four routes, called without their buttons.
TEST(StopGame, EachMapRouteLoadsItsScene) {
    struct Case {
        void (game::StopGame::*operation)();
        std::string_view target;
    };
    const Case cases[] = {{&game::StopGame::LoadCity, SceneNames::City},
                          {&game::StopGame::LoadAirport, SceneNames::Airport},
                          {&game::StopGame::LoadParking, SceneNames::Parking},
                          {&game::StopGame::LoadGarage, SceneNames::Garage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target));
        MapWorld world;
        ASSERT_TRUE(world.Enter(SceneNames::Parking));
        (world.menu()->*c.operation)();
        EXPECT_TRUE(world.WaitFor(c.target));
    }
}

// Records whether the map's objects were still on when the network was stopped.
class FakeNetwork : public engine::Component, public game::NetworkShutdown {
public:
    void ShotdownVornikNetwork() override {
        ++calls;
        // Looked up during the call itself, so the flag records the order of the two steps; by the
        // end of the press the object is off in either order.
        hudOnAtShutdown = engine().Find("Hud") != nullptr;
    }
    int calls = 0;
    bool hudOnAtShutdown = false;
};

// The plain city is the counterexample: it has the same menu and the same fake, but there the
// network must not be stopped.
TEST(StopGame, GarageFromTheSharedCityStopsTheNetworkFirst) {
    for (std::string_view scene : {SceneNames::CityLocalMulti, SceneNames::City}) {
        SCOPED_TRACE(std::string(scene));
        MapWorld world;
        ASSERT_TRUE(world.Enter(scene));
        // Added after the menu has started, so the menu has to look for it when the button is
        // pressed.
        auto* network = world.menu()->gameObject()->AddComponent<FakeNetwork>();
        world.menu()->BackToGarageButton->onClick.Invoke();
        const bool shared = scene == SceneNames::CityLocalMulti;
        EXPECT_EQ(network->calls, shared ? 1 : 0);
        // In the plain city the flag keeps its initial false because nothing calls the fake, so it
        // is checked only for the shared map.
        if (shared) {
            EXPECT_TRUE(network->hudOnAtShutdown);
        }
        EXPECT_TRUE(world.WaitFor(SceneNames::Garage));
    }
}

TEST(StopGame, WithoutALoaderNothingIsSwitchedOff) {
    drivetest::DriveWorld world;  // no boot: no loading screen in the run
    // MapWorld's constructor is not used here, so the car template and the map have to be
    // registered by hand.
    world.engine.RegisterTemplate(engine::Template{"0", drivetest::TestCar().build});
    world.engine.sceneManager().Register("City", drivetest::BuildTestMap);
    world.engine.sceneManager().LoadScene("City");
    ASSERT_TRUE(world.WaitFor("City"));
    world.Frames(1);
    game::StopGame* menu = world.engine.FindObjectOfType<game::StopGame>();
    menu->BackToGarageButton->onClick.Invoke();
    // Two frames would let a load started by mistake become visible before the scene is checked.
    world.Frames(2);
    EXPECT_EQ(world.Active(), "City");
    EXPECT_NE(world.engine.Find("Hud"), nullptr);
    EXPECT_NE(world.engine.Find("0(Clone)"), nullptr);
    EXPECT_TRUE(world.Logged("no loading screen"));
}

// The garage of these tests: its interface and the map buttons.
void BuildTestGarage(engine::Scene& scene) {
    // GoToCity is given this object to hide when a route is taken, so the tests can check it on
    // the component afterwards.
    engine::GameObject* ui = scene.CreateGameObject("GarageUI");
    ui->AddComponent<engine::Canvas>();
    scene.CreateGameObject("MapButtons")->AddComponent<game::GoToCity>()->GarageUI = ui;
}

TEST(GoToCity, CityVisitsAreCountedUpToTheCap) {
    struct Case {
        std::optional<int> stored;
        int after;
    };
    // A missing count is taken as 0 and becomes 1. Counting stops at 100: 99 still goes to 100,
    // 100 stays, and a stored 250 is kept, not cut down to the cap.
    const Case cases[] = {{std::nullopt, 1}, {0, 1}, {57, 58}, {99, 100}, {100, 100}, {250, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        MapWorld world;
        // The boot has already built a garage with the earlier builder, so this one takes effect
        // only when the garage is loaded again.
        world.engine.sceneManager().Register(std::string(SceneNames::Garage), BuildTestGarage);
        ASSERT_TRUE(world.Enter(SceneNames::Garage));
        if (c.stored) world.data().SetInt("OCC", *c.stored);
        auto* go = world.engine.FindObjectOfType<game::GoToCity>();
        ASSERT_EQ(go->LoadingScript, world.loader());
        go->LoadCity();
        EXPECT_FALSE(go->GarageUI->activeSelf());
        // Read before the city has loaded, so the visit is counted when the route is taken and not
        // on arrival.
        EXPECT_EQ(world.data().GetInt("OCC"), c.after);
        EXPECT_TRUE(world.WaitFor(SceneNames::City));
    }
}

TEST(GoToCity, OtherRoutesCountNothing) {
    struct Case {
        void (game::GoToCity::*operation)();
        std::string_view target;
    };
    const Case cases[] = {{&game::GoToCity::LoadCityLocalMulti, SceneNames::CityLocalMulti},
                          {&game::GoToCity::LoadParking, SceneNames::Parking},
                          {&game::GoToCity::LoadVornikCloud, SceneNames::SaveAndLoad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target));
        MapWorld world;
        world.engine.sceneManager().Register(std::string(SceneNames::Garage), BuildTestGarage);
        ASSERT_TRUE(world.Enter(SceneNames::Garage));
        (world.engine.FindObjectOfType<game::GoToCity>()->*c.operation)();
        EXPECT_TRUE(world.WaitFor(c.target));
        // Stricter than a count of 0: these routes must not even create the entry.
        EXPECT_FALSE(world.data().Exist("OCC"));
    }
}

TEST(GoToGarage, LeavesLikeThePauseMenu) {
    MapWorld world;
    ASSERT_TRUE(world.Enter(SceneNames::City));
    // Added while the map is already running, so it needs the next frame to start and capture the
    // tagged objects and the car.
    auto* go = world.engine.CreateGameObject("GarageButton")->AddComponent<game::GoToGarage>();
    world.Frames(1);
    ASSERT_EQ(go->gameObjects().size(), 1u);
    // The pointer is fetched before leaving, because the check needs the old map's car.
    engine::GameObject* car = go->Player().at(0);
    go->LoadGarage();
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FALSE(world.music()->mute);
    EXPECT_TRUE(world.WaitFor(SceneNames::Garage));
}

}  // namespace
