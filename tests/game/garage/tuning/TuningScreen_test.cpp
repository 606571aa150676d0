/*
 * Plays through the garage's tuning screen on a TuningWorld: opening options, closing their panels
 * and gliding the camera between the overview, the orbit and the seat. The TuningScreen tests
 * press option buttons and the back button and check which panels show, what the car wears and
 * where the orbit points; the CameraSwitch tests call the glides directly. State changes such as
 * cameraState are checked right after the call, while arrivals and delayed buttons are checked
 * after simulated seconds. Stored choices are written straight into the world's data, so no test
 * has to buy anything through a shop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/CarController.h"
#include "tests/game/garage/tuning/TuningWorld.h"

namespace tuningtest {
namespace {

// Ends in a slash because Path appends the name of a child directly.
constexpr char kRoot[] = "Canvas/UI/CustomizationPanel/";

std::string Path(const char* leaf) {
    return std::string(kRoot) + leaf;
}

// The index of the first active rim on the front left wheel, or -1 when none is shown. Empty slots
// in the array are skipped.
int ShownRim(const game::Customizeation_V3& look) {
    for (size_t i = 0; i < look.FL_RingsArray.size(); ++i)
        if (look.FL_RingsArray[i] && look.FL_RingsArray[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

TEST(TuningScreen, TheCustomiseButtonGlidesToTheOrbitAndShowsTheScreenOnArrival) {
    TuningWorld w;
    ASSERT_TRUE(engine::UI::Click(*w.dealer->CustomizeVehicle));
    // The state changes with the click, while the screen itself waits for the camera; no frame has
    // run yet at this point.
    EXPECT_EQ(w.cameras->cameraState, game::CameraState::AroundCar);
    EXPECT_FALSE(w.Shown("Canvas/UI/DownPanel"));
    EXPECT_FALSE(w.Shown(Path("")));
    w.Seconds(4.0f);
    // The flag drops when the glide ends, and from then on the orbit controller moves the camera.
    EXPECT_FALSE(w.cameras->SmoothAroundCar);
    EXPECT_TRUE(w.orbit->enabled());
    EXPECT_TRUE(w.Shown(Path("CustomizeButtons")));
    EXPECT_TRUE(w.Shown(Path("BackToGarage")));
    EXPECT_FALSE(w.Shown(Path("BackToButtons")));
}

// Each option turns the orbit to its preset (or leaves it) and shows its panel in place of the row.
TEST(TuningScreen, OpeningAnOptionTurnsTheOrbitToItsSideAndShowsItsPanel) {
    struct Case {
        const char* option;
        float yaw, pitch;
    };
    // Yaw and pitch in degrees. Several options share a preset, so the angles alone do not tell
    // which option is open; the panel check below does.
    const Case cases[] = {{"Hood", 140.0f, 20.0f},      {"Roof", 140.0f, 20.0f},
                          {"Ring", 90.0f, 3.0f},        {"Spoiler", 0.0f, 8.0f},
                          {"Pelak", 180.0f, 3.0f},      {"PolicyLight", 180.0f, 3.0f},
                          {"BehindWindow", 0.0f, 8.0f}, {"Decal", 90.0f, 3.0f}};
    TuningWorld w;
    w.OpenScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_TRUE(w.Press(c.option));
        // No frame runs between the press and this check, so opening the option must set the
        // angles itself and at once.
        EXPECT_FLOAT_EQ(w.orbit->xDeg, c.yaw);
        EXPECT_FLOAT_EQ(w.orbit->yDeg, c.pitch);
        EXPECT_TRUE(w.Shown(Path((std::string(c.option) + "Panel").c_str())));
        EXPECT_FALSE(w.Shown(Path("CustomizeButtons")));
        EXPECT_FALSE(w.Shown(Path("BackToGarage")));
        EXPECT_TRUE(w.Shown(Path("BackToButtons")));
        // Each round closes its panel again, because the next Press needs the option row back on
        // screen.
        ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
        EXPECT_FALSE(w.Shown(Path((std::string(c.option) + "Panel").c_str())));
        EXPECT_TRUE(w.Shown(Path("CustomizeButtons")));
        EXPECT_TRUE(w.Shown(Path("BackToGarage")));
    }
}

TEST(TuningScreen, TheHornPanelLeavesTheCameraWhereItIs) {
    TuningWorld w;
    w.OpenScreen();
    // These angles match none of the presets, so any preset applied by the horn option would show
    // up as a change.
    w.orbit->SetAngles(33.0f, 12.0f);
    // The camera must be at rest before its position is noted, or the remaining movement would
    // count against the 0.01 limit.
    w.Seconds(4.0f);  // settled
    const glm::vec3 before = w.camera->transform()->position();
    ASSERT_TRUE(w.Press("Horn"));
    w.Seconds(1.0f);
    EXPECT_FLOAT_EQ(w.orbit->xDeg, 33.0f);
    EXPECT_FLOAT_EQ(w.orbit->yDeg, 12.0f);
    EXPECT_LT(glm::distance(w.camera->transform()->position(), before), 0.01f);
    EXPECT_EQ(w.cameras->cameraState, game::CameraState::AroundCar);
}

TEST(TuningScreen, ClosingAPanelPutsBackTheWornRimInPlaceOfThePreview) {
    TuningWorld w;
    // Rim 3 is stored as the choice for car 0, and UpdateAll then puts the stored choices on the
    // car.
    w.data().SetInt(game::DATA::CarKey(0, game::DATA::Option_Ring), 3);
    w.look().UpdateAll(0);
    ASSERT_EQ(ShownRim(w.look()), 3);
    w.OpenScreen();
    ASSERT_TRUE(w.Press("Ring"));
    EXPECT_EQ(w.rimShop->opened, 1);
    // The preview changes the car but not the stored value, which stays 3; that is what closing
    // the panel can go back to.
    EXPECT_EQ(ShownRim(w.look()), 7);  // the shop's preview
    ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
    EXPECT_EQ(ShownRim(w.look()), 3);
    EXPECT_EQ(w.lightBar->deactivated, 1);  // every close switches the light bar's flares off
}

// The extras: smoke for the smoke options, the engine for the exhaust, the headlights for the two
// headlight options; closing ends them all.
TEST(TuningScreen, OptionExtrasStartOnOpeningAndEndOnClosing) {
    TuningWorld w;
    w.OpenScreen();
    engine::CarController& car = *w.dealer->shownCar()->GetComponentInChildren<engine::CarController>(true);
    engine::ParticleSystem& smoke = *w.look().Doodza;
    // The engine is stopped first, so an engine found running after the exhaust option opens was
    // started by that option.
    car.KillEngine();

    ASSERT_TRUE(w.Press("InstallDoodza"));
    EXPECT_TRUE(smoke.isPlaying());
    ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
    EXPECT_FALSE(smoke.isPlaying());

    ASSERT_TRUE(w.Press("Egzoz"));
    EXPECT_TRUE(car.engineRunning);
    // Closing has to undo what opening did: the engine was off before the panel opened and must be
    // off again.
    ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
    EXPECT_FALSE(car.engineRunning);

    ASSERT_TRUE(w.Press("HeadLightTimer"));
    EXPECT_TRUE(car.lowBeamHeadLightsOn);
    EXPECT_TRUE(w.handler->isHeadLightOn);
    ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
    EXPECT_FALSE(car.lowBeamHeadLightsOn);
    EXPECT_FALSE(w.handler->isHeadLightOn);
}

TEST(TuningScreen, AfterAnInteriorOptionTheWayBackReturnsOnlyTwoSecondsAfterClosing) {
    TuningWorld w;
    w.OpenScreen();
    ASSERT_TRUE(w.Press("FarmoonCover"));
    EXPECT_EQ(w.cameras->cameraState, game::CameraState::Interior);
    EXPECT_TRUE(w.Shown(Path("FarmoonCoverPanel")));
    EXPECT_FALSE(w.Shown(Path("BackToButtons")));  // for 2 s after opening
    // 1.9 s are 114 frames and the following 0.2 s are 12, so the two checks fall just before and
    // just after the 2 s mark at frame 120.
    w.Seconds(1.9f);
    EXPECT_FALSE(w.Shown(Path("BackToButtons")));
    w.Seconds(0.2f);
    ASSERT_TRUE(w.Shown(Path("BackToButtons")));
    EXPECT_TRUE(w.seat->enabled());

    ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
    // The camera state turns back to the orbit at once; just the buttons are held back.
    EXPECT_EQ(w.cameras->cameraState, game::CameraState::AroundCar);
    EXPECT_FALSE(w.Shown(Path("FarmoonCoverPanel")));
    w.Seconds(1.9f);
    EXPECT_FALSE(w.Shown(Path("BackToGarage")));
    EXPECT_FALSE(w.Shown(Path("CustomizeButtons")));
    // The flag stays set through the wait and is cleared by the time the row returns, so it tells
    // a delayed return from a finished one.
    EXPECT_TRUE(w.handler->isInterior);
    w.Seconds(0.2f);
    EXPECT_TRUE(w.Shown(Path("BackToGarage")));
    EXPECT_TRUE(w.Shown(Path("CustomizeButtons")));
    EXPECT_FALSE(w.handler->isInterior);
}

TEST(TuningScreen, TheDecalColourButtonIsGreyedUntilADecalIsWorn) {
    TuningWorld w;
    w.OpenScreen();
    // The same button is kept throughout, since opening and closing panels changes its
    // interactable flag and does not replace it.
    engine::Button& decalColour = *w.OptionButton("DecalColor");
    EXPECT_FALSE(decalColour.interactable);
    EXPECT_FALSE(engine::UI::Click(decalColour));
    // Buying a decal in the decal panel, then closing it.
    ASSERT_TRUE(w.Press("Decal"));
    // Writing the stored value stands in for the purchase. The button is checked after the panel
    // closes, when the row comes back.
    w.data().SetInt(game::DATA::CarKey(0, game::DATA::Option_Decals), 4);
    ASSERT_TRUE(engine::UI::Click(*w.handler->BackToButtons));
    EXPECT_TRUE(decalColour.interactable);
    // A stored 0 means that no decal is worn; opening the screen again must read the value afresh
    // and grey the button.
    w.data().SetInt(game::DATA::CarKey(0, game::DATA::Option_Decals), 0);
    w.handler->OpenCustomization();
    EXPECT_FALSE(decalColour.interactable);
}

TEST(TuningScreen, AnOptionWithoutAPanelIsHiddenAndLoggedOnce) {
    // With false, the world leaves the horn panel out of the list given to the screen builder, so
    // the option has nothing to open.
    TuningWorld w(false);
    EXPECT_FALSE(w.OptionButton("Horn")->gameObject()->activeSelf());
    EXPECT_TRUE(w.OptionButton("Ring")->gameObject()->activeSelf());
    // The matching lines are counted, because a mere search would also pass if the message were
    // repeated.
    int lines = 0;
    for (const std::string& line : w.log.History())
        if (line.find("option Horn has no panel") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST(TuningScreen, TheOptionRowTurnsItsPagesRoundTheEnds) {
    TuningWorld w;
    w.OpenScreen();
    auto page = [&](int i) { return w.Shown(Path(("CustomizeButtons/Page" + std::to_string(i)).c_str())); };
    EXPECT_TRUE(page(0));
    EXPECT_FALSE(page(1));
    engine::GameObject* previous = w.Find(Path("CustomizeButtons/PreviousPage"));
    // The row has four pages, 0 to 3: one step back from page 0 lands on page 3, and one step
    // forward from there returns to page 0.
    ASSERT_TRUE(engine::UI::Click(*previous));
    EXPECT_TRUE(page(3));
    EXPECT_FALSE(page(0));
    ASSERT_TRUE(engine::UI::Click(*w.Find(Path("CustomizeButtons/NextPage"))));
    EXPECT_TRUE(page(0));
}

// The glides: garage -> orbit -> seat; "back" from the seat goes to the orbit, then to the garage.
TEST(CameraSwitch, FromTheSeatBackGoesToTheOrbitFirst) {
    TuningWorld w;
    game::CameraSwitch& c = *w.cameras;
    // Without a glide the garage view stays as it is and neither controller is enabled, so nothing
    // turns the camera.
    w.Seconds(3.0f);
    EXPECT_EQ(c.cameraState, game::CameraState::Garage);
    EXPECT_FALSE(w.orbit->enabled());
    EXPECT_FALSE(w.seat->enabled());

    c.GoToAroundCarPos();
    w.Seconds(4.0f);
    EXPECT_TRUE(w.orbit->enabled());
    c.GoToInteriorCarPos();
    // The orbit lets go of the camera as the glide starts, and the seat controller takes over
    // after arrival; if both were on, they would compete for the same transform.
    EXPECT_FALSE(w.orbit->enabled());
    EXPECT_TRUE(c.IsInterior);
    w.Seconds(4.0f);
    EXPECT_TRUE(w.seat->enabled());
    EXPECT_LT(glm::distance(w.camera->transform()->position(), c.InteriorPos->transform()->position()),
              0.01f);

    // The same call has two results: from the seat it goes to the orbit, and from the orbit it
    // goes to the garage. Hence the second call further down, after four seconds for the first
    // glide.
    c.GoToGaragePos();
    EXPECT_EQ(c.cameraState, game::CameraState::AroundCar);
    EXPECT_TRUE(c.SmoothAroundCar);
    EXPECT_FALSE(c.SmoothGarage);
    EXPECT_FALSE(c.IsInterior);
    EXPECT_FALSE(w.seat->enabled());
    w.Seconds(4.0f);
    c.GoToGaragePos();
    EXPECT_EQ(c.cameraState, game::CameraState::Garage);
    w.Seconds(4.0f);
    EXPECT_FALSE(c.SmoothGarage);
    EXPECT_LT(glm::distance(w.camera->transform()->position(), w.overview->transform()->position()), 0.01f);
    EXPECT_TRUE(w.Shown("Canvas/UI/DownPanel"));
}

// A second glide started before the first arrives ends the first (the camera never hangs between).
TEST(CameraSwitch, ANewGlideEndsTheOneUnderWay) {
    TuningWorld w;
    w.cameras->GoToAroundCarPos();
    // Three frames are a twentieth of a second, so the first glide has begun but is far from its
    // end.
    w.Frames(3);
    w.cameras->GoToGaragePos();
    // If this flag stayed set, two glides would pull the camera towards different places.
    EXPECT_FALSE(w.cameras->SmoothAroundCar);
    w.Seconds(4.0f);
    EXPECT_LT(glm::distance(w.camera->transform()->position(), w.overview->transform()->position()), 0.01f);
}

TEST(CameraSwitch, TheSeatPlaceIsTheShownCarsHoodCamera) {
    TuningWorld w;
    // The world's Build does not set InteriorPos itself. The null check comes first because two
    // null pointers would compare equal below.
    ASSERT_NE(w.cameras->InteriorPos, nullptr);
    EXPECT_EQ(w.cameras->InteriorPos, w.dealer->HoodCameraOfShownCar());
}

}  // namespace
}  // namespace tuningtest
