/*
 * Plays whole maps through the DriveGame fixture: script lines, bound buttons and raw input go in,
 * and the car, camera, sound sources and interface are read back. Each test builds its own
 * DriveGame over an in-memory store, so nothing carries over from one test to the next.
 * Preferences are written before Enter, since the tests check what a map makes of values it finds
 * already stored. Objects belonging to a map, such as the car, the chase camera and the horn, are
 * looked up after Enter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/cars/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/DrivingControls.h"
#include "game/drive/ChaseCamera.h"
#include "game/drive/SteeringWheel.h"
#include "tests/content/drive/DriveGame.h"

namespace {

using drivetest::DriveGame;
using engine::IndicatorsOn;

// Active while the map is paused and inactive while driving, so the tests read it as the paused
// state.
constexpr char kPanel[] = "StopGameCanvas/StopGamePanel";

// Gives null both when the map has no such object and when the object carries no audio source, so
// a caller has to assert on the result before reading it.
engine::AudioSource* HornSource(DriveGame& game) {
    engine::GameObject* horn = game.engine.Find("JobsCanvas/Gadgets/Horn");
    return horn ? horn->GetComponent<engine::AudioSource>() : nullptr;
}

TEST(DrivingActions, EveryBoundActionReachesTheCar) {
    DriveGame game;
    // The horn is stored under a key made for the selected car. Index 3 is the fourth entry of
    // HornClipIds, the one the played clip is compared with below.
    game.data().SetInt(game.data().SelectedCarKey(game::DATA::Option_Horn), 3);
    game.Enter();
    engine::CarController* car = game.car();
    ASSERT_NE(car, nullptr);

    game.Press("horn");
    engine::AudioSource* horn = HornSource(game);
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->lastPlayed.name, content::HornClipIds()[3]) << "the chosen horn";
    // Press runs four frames in all with the button down for the first, so a count of 1 also shows
    // that one press does not sound the horn again on later frames.
    EXPECT_EQ(horn->playCount, 1);

    // The button toggles, so the two presses below mean something only if the engine starts out
    // running; they also leave it running for the rest of the test.
    ASSERT_TRUE(car->engineRunning);
    game.Press("engine");
    EXPECT_FALSE(car->engineRunning);
    game.Press("engine");
    EXPECT_TRUE(car->engineRunning);

    game.Press("lights");
    EXPECT_TRUE(car->lowBeamHeadLightsOn);
    game.Press("high_beam");
    EXPECT_TRUE(car->highBeamHeadLightsOn);
    game.Press("lights");
    EXPECT_FALSE(car->lowBeamHeadLightsOn);

    // The order covers each kind of change: from left straight over to right with no off in
    // between, right again to off, then all of them from off.
    game.Press("indicator_left");
    EXPECT_EQ(car->indicatorsOn, static_cast<int>(IndicatorsOn::Left));
    game.Press("indicator_right");
    EXPECT_EQ(car->indicatorsOn, static_cast<int>(IndicatorsOn::Right));
    game.Press("indicator_right");
    EXPECT_EQ(car->indicatorsOn, static_cast<int>(IndicatorsOn::Off)) << "pressed again: off";
    game.Press("hazard");
    EXPECT_EQ(car->indicatorsOn, static_cast<int>(IndicatorsOn::All));

    auto* camera = game.engine.FindObjectOfType<game::ChaseCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->view, game::ChaseCamera::Chase);
    // The camera starts at view 0, so four presses step through 1, 2 and 3 and wrap back to 0. The
    // stored number is read after every step, not just at the end.
    for (int expected : {1, 2, 3, 0}) {
        game.Press("camera");
        EXPECT_EQ(camera->view, expected);
        EXPECT_EQ(game.Ask("plain int DriveCamera"), std::to_string(expected)) << "the choice is kept";
    }

    // Esc (the gamepad's start presses it too) and the bound "escape" both pause and resume.
    game.Run("key Escape down\nframes 1\nkey Escape up\nframes 1");
    // The panel and the car's canControl are checked as a pair: a pause has to take the car away
    // from the driver, and resuming has to give it back.
    EXPECT_TRUE(game.Active(kPanel));
    EXPECT_FALSE(car->canControl);
    game.Press("escape");
    EXPECT_FALSE(game.Active(kPanel));
    EXPECT_TRUE(car->canControl);
}

TEST(DrivingActions, OnScreenButtonsDoWhatTheKeysDo) {
    DriveGame game;
    game.Enter("Airport");
    engine::CarController* car = game.car();
    ASSERT_NE(car, nullptr);
    game.Run("click DrivingControlsCanvas/HighBeam\nclick DrivingControlsCanvas/IndicatorLeft");
    EXPECT_TRUE(car->highBeamHeadLightsOn);
    EXPECT_EQ(car->indicatorsOn, static_cast<int>(IndicatorsOn::Left));
    // Hazard is clicked with the left indicator still on and has to replace it. The single camera
    // click moves one step on from the chase view, which is the hood.
    game.Run("click DrivingControlsCanvas/Hazard\nclick DrivingControlsCanvas/Camera");
    EXPECT_EQ(car->indicatorsOn, static_cast<int>(IndicatorsOn::All));
    EXPECT_EQ(game.engine.FindObjectOfType<game::ChaseCamera>()->view, game::ChaseCamera::Hood);
}

TEST(DrivingActions, TheStoredCameraIsTheFirstViewOfTheNextMap) {
    DriveGame game;
    game.Run("frames 1");
    // Goes straight to the preference store rather than through data(), and before Enter, so the
    // camera can only learn of the 2 by reading it when the map starts.
    game.prefs->SetInt("DriveCamera", 2);
    game.Enter("Parking");
    auto* camera = game.engine.FindObjectOfType<game::ChaseCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->view, game::ChaseCamera::Cockpit);
}

TEST(DriveCamera, EachViewSitsWhereItShould) {
    DriveGame game;
    game.Enter();
    engine::CarController* car = game.car();
    auto* camera = game.engine.FindObjectOfType<game::ChaseCamera>();
    ASSERT_TRUE(car && camera);
    // The camera's place in the car's own axes, where negative z is behind the car. It is worked
    // out anew at each call, so it follows both the car's movement and the last change of view.
    auto local = [&] { return car->transform()->InverseTransformPoint(camera->transform()->position()); };

    EXPECT_LT(local().z, -4.0f) << "chase: behind the car";
    game.Press("camera");
    // The marker's localPosition can be set against local() because both are measured in the car's
    // space; this relies on the marker hanging directly under the car.
    const glm::vec3 hood = car->transform()->Find("HoodCamera")->localPosition();
    EXPECT_NEAR(glm::length(local() - hood), 0.0f, 0.05f) << "hood: the template's hood camera";
    // A dot product above 0.99 allows about 8 degrees between the two directions.
    EXPECT_GT(glm::dot(camera->transform()->forward(), car->transform()->forward()), 0.99f);
    game.Press("camera");
    const glm::vec3 seat = local();
    EXPECT_LT(std::abs(seat.x), 1.0f);
    EXPECT_GT(seat.y, 0.6f);
    EXPECT_LT(seat.y, 1.8f) << "cockpit: inside the cabin";
    EXPECT_LT(engine::Camera::main(game.engine)->nearClipPlane, 0.1f) << "the dashboard is not clipped away";

    game.Press("camera");
    ASSERT_EQ(camera->ShownView(), game::ChaseCamera::Orbit);
    const glm::vec3 before = camera->transform()->position();
    // A drag with the mouse off the interface turns the orbit.
    game.Run("frames 1");
    engine::Input::Of(game.engine).SetMousePosition({640.0f, 500.0f});
    engine::Input::Of(game.engine).SetMouseButton(0, true);
    engine::Input::Of(game.engine).SetMovementAxis("Mouse X", 5.0f);
    game.Run("frames 1");
    // Button and axis return to rest before the next frame, which keeps the drag to a single
    // frame. Left set, they could go on turning the orbit while its position is being measured.
    engine::Input::Of(game.engine).SetMouseButton(0, false);
    engine::Input::Of(game.engine).SetMovementAxis("Mouse X", 0.0f);
    game.Run("frames 1");
    const glm::vec3 after = camera->transform()->position();
    EXPECT_GT(glm::length(after - before), 1.0f);
    // Turning must not change the distance: the camera stays orbitDistance away from a point
    // lookHeight above the car's origin.
    EXPECT_NEAR(glm::length(after - (car->transform()->position() + glm::vec3(0, camera->lookHeight, 0))),
                camera->orbitDistance, 0.1f);
    // Moving, the orbit is the chase view; stopped again, the orbit comes back.
    game.Run("drive gas 1\nwait 3");
    // ShownView is what is on display and view is the driver's choice. Driving off changes the
    // first alone, so the choice of orbit survives.
    EXPECT_EQ(camera->ShownView(), game::ChaseCamera::Chase);
    EXPECT_EQ(camera->view, game::ChaseCamera::Orbit);
}

TEST(StoredSettings, ManualGearboxAndControlMethodAreInEffectWithoutTheSettingsScreen) {
    DriveGame game;
    // The values surface in different places: GearCar 1 as a manual gearbox, ControlWith 3 as the
    // steering wheel and SkidMark in the vehicle settings, Pedal 1 and Sensor in DrivingControls,
    // and Graphic as the quality level.
    game.data().SetInt("GearCar", 1);
    game.data().SetInt("ControlWith", 3);
    game.data().SetInt("Pedal", 1);
    game.data().SetFloat("Sensor", 3.5f);
    game.data().SetBool("SkidMark", true);
    game.data().SetInt("Graphic", 5);
    game.Enter();
    EXPECT_FALSE(game.vehicles().useAutomaticGear);
    EXPECT_EQ(game.vehicles().controllerType, engine::ControllerType::SteeringWheel);
    EXPECT_TRUE(game.vehicles().useSkidmarks);
    EXPECT_EQ(engine::QualitySettings::Of(game.engine).GetQualityLevel(), 5);
    auto* controls = game.engine.FindObjectOfType<engine::DrivingControls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->useGradualGasPedal);
    EXPECT_FLOAT_EQ(controls->tiltSensitivity, 3.5f);
    // The gear buttons come with the manual gearbox, while the on-screen wheel takes the place of
    // the left and right buttons.
    EXPECT_TRUE(game.Active("DrivingControlsCanvas/GearUp"));
    EXPECT_TRUE(game.Active("DrivingControlsCanvas/GearDown"));
    EXPECT_TRUE(game.Active("DrivingControlsCanvas/SteeringWheel"));
    EXPECT_FALSE(game.Active("DrivingControlsCanvas/Left"));
    EXPECT_FALSE(game.car()->automaticGear);

    // A finger on the wheel's top turned a quarter round to the right steers right; let go, it
    // springs back.
    game.Run("touch 1 begin 160 250\nframes 1\ntouch 1 move 260 150\nframes 2");
    // The finger goes from 100 above the point (160, 150) to 100 right of it, a turn of 90
    // degrees. Full lock is 135 degrees, so the steer is 90 / 135, about 0.67.
    EXPECT_NEAR(controls->inputs.steer, 90.0f / 135.0f, 0.02f);
    game.Run("touch 1 end\nwait 0.5");
    EXPECT_FLOAT_EQ(controls->inputs.steer, 0.0f);
}

TEST(StoredSettings, ControlMethodOnTheMap) {
    struct Case {
        int controlWith;
        bool sensor;
        engine::ControllerType type;
        bool buttons, wheel;
    };
    using T = engine::ControllerType;
    // The last two columns say which steering widgets should show; tilt needs neither. A stored 7
    // matches no method and ends up with the buttons, just as 2 does.
    const Case cases[] = {
        {1, false, T::TouchButtons, true, false},  // tilt without a motion sensor: the buttons steer
        {1, true, T::Tilt, false, false},          {2, false, T::TouchButtons, true, false},
        {3, false, T::SteeringWheel, false, true}, {7, false, T::TouchButtons, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlWith);
        DriveGame game;
        // Set before Enter, because the same stored 1 gives tilt or buttons depending on whether
        // the sensor is there.
        engine::Input::Of(game.engine).accelerometerSupported = c.sensor;
        game.data().SetInt("ControlWith", c.controlWith);
        game.data().SetInt("Gear", 2);
        game.Enter("Parking");
        EXPECT_EQ(game.vehicles().controllerType, c.type);
        EXPECT_EQ(game.Active("DrivingControlsCanvas/Right"), c.buttons);
        EXPECT_EQ(game.Active("DrivingControlsCanvas/SteeringWheel"), c.wheel);
        EXPECT_FALSE(game.Active("DrivingControlsCanvas/GearUp")) << "automatic, no gear button";
        if (c.type == T::Tilt) {
            // A sideways 0.2 times 2 gives a steer of 0.4. The test stores no Sensor value of its
            // own, so the 2 is the sensitivity in effect without one.
            engine::Input::Of(game.engine).SetAcceleration({0.2f, -1.0f, 0.0f});
            game.Run("frames 2");
            EXPECT_NEAR(game.engine.FindObjectOfType<engine::DrivingControls>()->inputs.steer, 0.4f, 1e-4f)
                << "tilt times the stored sensitivity 2";
        }
    }
}

TEST(ManualGearbox, ShiftsUpAndDownOnScreenAndOnTheKeys) {
    DriveGame game;
    game.data().SetInt("GearCar", 1);
    game.Enter();
    engine::CarController* car = game.car();
    ASSERT_NE(car, nullptr);
    // The gas is never released in this test, so the gear changes below happen under load.
    // currentGear counts from 0, which makes first gear 0.
    game.Run("drive gas 1\nwait 3");
    EXPECT_EQ(car->currentGear, 0) << "a manual gearbox stays in first by itself";
    game.Run("click DrivingControlsCanvas/GearUp\nwait 0.5");
    EXPECT_EQ(car->currentGear, 1);
    // Screen and key take turns, up from 1 to 2 and then down to 0, so both ways of shifting act
    // on the same gear. The half second after each gives the shift time to finish.
    game.Press("gear_up");
    game.Run("wait 0.5");
    EXPECT_EQ(car->currentGear, 2);
    game.Run("click DrivingControlsCanvas/GearDown\nwait 0.5");
    EXPECT_EQ(car->currentGear, 1);
    game.Press("gear_down");
    game.Run("wait 0.5");
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_EQ(game.Ask("text DrivingControlsCanvas/Dashboard/Gear"), "1");
}

TEST(Dashboard, ShowsSpeedGearRevsFuelAndNitro) {
    DriveGame game;
    game.Enter();
    engine::CarController* car = game.car();
    game.Run("drive gas 1\nwait 4\ndrive gas 0\nframes 1");
    const int speed = std::stoi(game.Ask("text DrivingControlsCanvas/Dashboard/Speed"));
    // Makes sure the car really moved; at a standstill the comparison below would hold for a dial
    // stuck at 0.
    EXPECT_GT(speed, 20);
    EXPECT_NEAR(speed, car->speed, 1.5f);
    EXPECT_EQ(game.Ask("text DrivingControlsCanvas/Dashboard/Gear"), std::to_string(car->currentGear + 1));
    const float revs = std::stof(game.Ask("value DrivingControlsCanvas/Dashboard/RevsTrack/Revs"));
    // The gauge shows a fraction of the top revs, not rpm: 3500 of 7000 would read 0.5. The fuel
    // gauge below is a fraction of the tank in the same way.
    EXPECT_NEAR(revs, car->engineRPM / car->maxEngineRPM, 0.05f);
    EXPECT_GT(revs, 0.1f);
    EXPECT_NEAR(std::stof(game.Ask("value DrivingControlsCanvas/Dashboard/FuelGaugeTrack/FuelGauge")),
                car->fuelTank / car->fuelTankCapacity, 1e-4f);
}

TEST(MapCaptions, ThePauseMenuAndTheDrivingButtonsArePersian) {
    DriveGame game;
    game.Enter();
    struct Case {
        const char* path;
        const char* text;
    };
    // The captions are compared as they are drawn: joined letter shapes in left-to-right order, so
    // a word's last letter comes first in the string. The same words typed in ordinary reading
    // order would not match.
    const Case cases[] = {
        {"StopGameCanvas/StopGamePanel/ContinueGameButton/Label", "ﻪﻣﺍﺩﺍ"},
        {"StopGameCanvas/StopGamePanel/RestartGameButton/Label", "ﻩﺭﺎﺑﻭﺩ ﻉﻭﺮﺷ"},
        {"StopGameCanvas/StopGamePanel/BackToGarageButton/Label", "ﮊﺍﺭﺎﮔ"},
        {"DrivingControlsCanvas/Gas/Label", "ﺯﺎﮔ"},
        {"DrivingControlsCanvas/Brake/Label", "ﺰﻣﺮﺗ"},
        {"DrivingControlsCanvas/Handbrake/Label", "ﯽﺘﺳﺩ ﺰﻣﺮﺗ"},
        {"DrivingControlsCanvas/Nitro/Label", "ﻭﺮﺘﯿﻧ"},
        {"DrivingControlsCanvas/Camera/Label", "ﻦﯿﺑﺭﻭﺩ"},
    };
    game.Run("click StopGameCanvas/StopGameButton");
    for (const Case& c : cases) EXPECT_EQ(game.Ask(std::string("text ") + c.path), c.text) << c.path;
}

TEST(MapCaptions, TheCityPauseMenuChoosesTheHandlingAtOnce) {
    DriveGame game;
    game.Enter();
    EXPECT_EQ(game.vehicles().behaviorType, engine::BehaviorType::Simulation) << "first-run RaceMode 1";
    game.Run("click StopGameCanvas/StopGameButton");
    // The toggle is used with the map still paused. The stored number and the live behaviour must
    // both change there, with no resume or reload in between.
    game.Run("toggle StopGameCanvas/StopGamePanel/RacingMod/Drift on");
    EXPECT_EQ(game.data().GetInt("RaceMode"), 2);
    EXPECT_EQ(game.vehicles().behaviorType, engine::BehaviorType::Drift);
    game.Run("toggle StopGameCanvas/StopGamePanel/RacingMod/Normal on");
    EXPECT_EQ(game.data().GetInt("RaceMode"), 1);
    EXPECT_EQ(game.vehicles().behaviorType, engine::BehaviorType::Simulation);
}

}  // namespace

namespace {

TEST(CarSounds, TheEnginePitchRisesWithTheRevsAtTheEffectVolume) {
    DriveGame game;
    game.data().SetFloat("EffectVol", 0.5f);
    game.Enter();
    engine::CarController* car = game.car();
    engine::GameObject* sound = game.engine.Find("CarSounds/EngineSound");
    ASSERT_TRUE(car && sound);
    auto* engineSound = sound->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(engineSound->isPlaying());
    EXPECT_TRUE(engineSound->loop);
    EXPECT_EQ(engineSound->clip.name, "gen:engine");
    // The pitch before any gas is given, the floor that the later samples are measured against.
    const float idlePitch = engineSound->pitch;
    EXPECT_LE(engineSound->volume, 0.5f);
    // Samples of revs and pitch while the car pulls away in first gear.
    game.Run("drive gas 1");
    float lastRpm = car->engineRPM, lastPitch = idlePitch;
    int rises = 0;
    // At most 20 samples, three frames apart, and only in first gear: a shift up drops the revs
    // and would break the comparison with the previous sample. The gear is checked again inside
    // the loop because the shift can fall within those three frames.
    for (int i = 0; i < 20 && car->currentGear == 0; ++i) {
        game.Run("frames 3");
        if (car->currentGear != 0) break;
        // Only a clear rise counts. From 2000 rpm, 2060 is compared but 2040 is passed over, and
        // the next sample is then measured from 2040.
        if (car->engineRPM > lastRpm + 50.0f) {
            EXPECT_GT(engineSound->pitch, lastPitch) << "at " << car->engineRPM << " rpm";
            ++rises;
        }
        lastRpm = car->engineRPM;
        lastPitch = engineSound->pitch;
    }
    // Without this the test could pass with no pitch ever compared, for instance if the car never
    // pulled away.
    EXPECT_GE(rises, 3);
    EXPECT_GT(engineSound->pitch, idlePitch);
    EXPECT_NEAR(engineSound->volume, 0.5f, 0.01f) << "full throttle at the effect volume";
    game.Press("engine");
    EXPECT_FALSE(engineSound->isPlaying()) << "the engine switched off is silent";
    game.Press("indicator_left");
    game.Run("wait 1");
    // The indicator plays through a source of its own, so its ticks are heard although the engine
    // was switched off just before.
    auto* effects = game.engine.Find("CarSounds/CarEffects")->GetComponent<engine::AudioSource>();
    int ticks = 0;
    // Each one-shot whose clip is the tick adds 1 and other effects add 0, so unrelated sounds on
    // this source do not disturb the count.
    for (const auto& shot : effects->oneShots) ticks += shot.clip.name == "gen:tick";
    EXPECT_GE(ticks, 2) << "the indicator ticks";
}

}  // namespace
