/*
 * Tests the garage's airport button: buying the airport, entering it, and counting the entries in
 * "OAC". The fixture builds the button with its seller and a scene loader. A click on a locked
 * airport opens the shared purchase dialog, and accepting there either shows the not-enough panel
 * or charges, unlocks and enters. Entering raises the count, hides the garage screen and starts a
 * scene load that needs further frames to finish, so the tests check the immediate effects first
 * and then run LoadFrames.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/garage/SpecialShopPanels.h"
#include "engine/ui/Button.h"
#include "game/boot/LoadingScript.h"
#include "game/garage/shops/PurchaseAirport.h"
#include "tests/game/garage/colourshops/ShopWorld.h"

namespace shoptest {
namespace {

// The garage screen's airport button with its seller, and a scene loader that stays across scenes.
class Airport : public ::testing::Test {
protected:
    Airport() {
        // A stand-alone scene with a single object is enough, since the tests look at the active
        // scene's name and not at its content.
        w.engine.sceneManager().Register("Airport", [](engine::Scene& s) { s.CreateGameObject("Runway"); });
        engine::GameObject* loaderObject = w.engine.CreateGameObject("Loading");
        loader = loaderObject->AddComponent<game::LoadingScript>();
        loader->SetEnabled(false);  // its start would boot the game
        // Loading a scene destroys the objects of the old one. The loader must outlive that
        // change, because it is the one carrying out the load.
        w.engine.DontDestroyOnLoad(loaderObject);

        garageUi = w.engine.CreateGameObject("GarageUI");
        engine::GameObject* buttonObject = w.engine.CreateGameObject("Airport", garageUi);
        button = buttonObject->AddComponent<engine::Button>();
        content::SpecialShopPrices prices;
        prices.airportPrice = "100,000";
        seller = content::AddAirportSeller(*buttonObject, w.context(), prices, garageUi);
        // One frame lets the new components start before a test looks at them; the lock image and
        // the link from the dialog to the seller are checked right after this.
        w.Frames(1);
    }
    std::string Scene() { return w.engine.sceneManager().activeSceneName(); }
    // Runs frames until the airport is active, 60 at the most. When no load is expected all 60
    // pass, which gives a wrongly started load time to show itself.
    void LoadFrames() {
        for (int i = 0; i < 60 && Scene() != "Airport"; ++i) w.Frames(1);
    }

    ShopWorld w;
    game::LoadingScript* loader = nullptr;
    engine::GameObject* garageUi = nullptr;
    engine::Button* button = nullptr;
    game::PurchaseAirport* seller = nullptr;
};

TEST_F(Airport, ALockedAirportAsksToBuyAndAShortBalanceChangesNothing) {
    EXPECT_TRUE(seller->ImageLocked->activeSelf());
    // The dialog must know this seller, because the tests accept the purchase on the dialog and
    // not on the seller.
    EXPECT_EQ(w.purchase->Airport, seller);
    // One below the price of 100,000, so accepting must be refused and leave balance, lock and
    // screen as they were.
    w.data().SetInt("Bank", 99999);
    ASSERT_TRUE(engine::UI::Click(*button));
    EXPECT_TRUE(w.purchase->Dialog->activeSelf());
    EXPECT_EQ(w.purchase->SN, "Buy_Airport");
    w.purchase->AcceptPurchase();
    EXPECT_TRUE(w.notEnough->activeSelf());
    EXPECT_EQ(w.data().GetInt("Bank"), 99999);
    EXPECT_FALSE(w.data().GetBool("AirportUnlocked"));
    EXPECT_TRUE(seller->ImageLocked->activeSelf());
    EXPECT_TRUE(garageUi->activeSelf());
    LoadFrames();
    EXPECT_EQ(Scene(), "Garage");
}

TEST_F(Airport, BuyingTheAirportEntersItAtOnce) {
    w.data().SetInt("Bank", 100000);
    ASSERT_TRUE(engine::UI::Click(*button));
    w.purchase->AcceptPurchase();
    EXPECT_EQ(w.data().GetInt("Bank"), 0);
    EXPECT_TRUE(w.data().GetBool("AirportUnlocked"));
    EXPECT_FALSE(seller->ImageLocked->activeSelf());
    EXPECT_TRUE(w.purchased->Dialog->activeSelf());
    // The purchase itself counts as the first entry: no second click is made, yet the count goes
    // from 0 to 1.
    EXPECT_EQ(w.data().GetInt("OAC"), 1);
    EXPECT_FALSE(garageUi->activeSelf());
    LoadFrames();
    EXPECT_EQ(Scene(), "Airport");
}

TEST_F(Airport, AnUnlockedAirportStartsWithoutTheLock) {
    // Stored before the second seller is created, because the lock is decided when a seller
    // starts. The fixture's own seller has already started as locked.
    w.data().SetBool("AirportUnlocked", true);
    engine::GameObject* other = w.engine.CreateGameObject("Other");
    other->AddComponent<engine::Button>();
    // Default prices and no garage screen are passed: an unlocked airport must start without
    // needing either.
    auto* second = content::AddAirportSeller(*other, w.context(), {}, nullptr);
    w.Frames(1);
    EXPECT_FALSE(second->ImageLocked->activeSelf());
    EXPECT_EQ(second->LoadingScript, loader);
}

TEST_F(Airport, EntriesAreCountedUpToOneHundred) {
    w.data().SetBool("AirportUnlocked", true);
    struct Case {
        int before;
        int after;
    };
    // Covers a normal step (0 to 1), the step that reaches the limit (99 to 100) and the limit
    // itself (100 stays 100).
    for (const Case c : {Case{0, 1}, Case{99, 100}, Case{100, 100}}) {
        w.data().SetInt("OAC", c.before);
        seller->EnterAirport();
        EXPECT_EQ(w.data().GetInt("OAC"), c.after) << c.before;
    }
    w.data().SetInt("OAC", 0);
    // 101 entries from 0 would give 101 without the limit; the result must be 100. The calls are
    // made back to back with no frames between them, and the one scene change is awaited
    // afterwards.
    for (int entry = 0; entry < 101; ++entry) seller->EnterAirport();
    EXPECT_EQ(w.data().GetInt("OAC"), 100);
    EXPECT_FALSE(w.purchase->Dialog->activeSelf());
    LoadFrames();
    EXPECT_EQ(Scene(), "Airport");
}

TEST_F(Airport, WithoutASceneLoaderTheGarageStaysAsItWas) {
    w.data().SetBool("AirportUnlocked", true);
    // Both the seller's reference and the loader object are removed, so the seller has no loader
    // left to use or to find.
    seller->LoadingScript = nullptr;
    w.engine.Destroy(loader->gameObject());
    w.Frames(1);
    w.data().SetInt("OAC", 5);
    // The missing loader must be noticed before anything is changed: the count stays 5 and the
    // garage screen stays visible, so the player is not left without a screen.
    EXPECT_THROW(seller->EnterAirport(), std::runtime_error);
    EXPECT_EQ(w.data().GetInt("OAC"), 5);
    EXPECT_TRUE(garageUi->activeSelf());
}

}  // namespace
}  // namespace shoptest
