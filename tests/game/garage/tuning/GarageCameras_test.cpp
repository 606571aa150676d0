/*
 * Runs the two garage camera controllers, the orbit round a target and the look-around from the
 * seat, in a headless engine and checks the angles, distance and field of view that come out. Each
 * test builds its own CameraRig, adds one controller to the camera, sets input through
 * engine::Input and then ticks frames, since results are read after a frame has worked on the
 * input. The orbit tests that measure a turn run one frame first and compare with the angle found
 * then, so they do not depend on the starting yaw.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/garage/InteriorCameraRotate.h"
#include "game/garage/RotateAroundCar.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A camera looking at a target 5 m away, with one of the two controllers.
struct CameraRig : testsupport::HeadlessWorld {
    // The camera is placed before a test adds its controller, so the controller's first frame
    // already finds it at z = -5, with the target left at its default position.
    CameraRig() {
        target = e->CreateGameObject("Target");
        camera = e->CreateGameObject("Camera");
        camera->transform()->SetPosition({0.0f, 0.0f, -5.0f});
        view = camera->AddComponent<engine::Camera>();
        // Far from any UI: there is none.
        engine::Input::Of(*e).SetMousePosition({640.0f, 360.0f});
    }
    // One step of a sixtieth of a second; tests set the input before the call and read the
    // controller after it.
    void Frame() { e->Tick(1.0f / 60.0f); }

    // The engine creates these objects and the rig just points at them, so they must not be used
    // once the rig is gone.
    engine::GameObject* target = nullptr;
    engine::GameObject* camera = nullptr;
    engine::Camera* view = nullptr;
};

// A finger turns the orbit by 0.002 degrees per pixel and speed unit; the desktop mouse much faster, so
// that a drag across the window turns the car most of the way round.
TEST(RotateAroundCar, DraggingTurnsTheOrbitByFingerAndByMouse) {
    CameraRig rig;
    auto* orbit = rig.camera->AddComponent<game::RotateAroundCar>();
    orbit->target = rig.target;
    rig.Frame();
    const float start = orbit->xDeg;
    // The touch gets a frame of its own before it moves, so the next frame measures the drag from
    // a known point: 200 - 100 = 100 pixels.
    engine::Input::Of(*rig.e).TouchBegin(0, {100.0f, 100.0f});
    rig.Frame();
    engine::Input::Of(*rig.e).TouchMove(0, {200.0f, 100.0f});
    rig.Frame();
    // The finger is lifted and a frame run before the mouse takes over, so that no touch is left
    // to mix into the second measurement.
    engine::Input::Of(*rig.e).TouchEnd(0);
    rig.Frame();
    EXPECT_NEAR(orbit->xDeg - start, 100.0f * orbit->xSpeed * 0.002f, 1e-4f);
    const float afterFinger = orbit->xDeg;
    engine::Input::Of(*rig.e).SetMouseButton(0, true);
    // The axis carries a tenth of the pixels moved. With an xSpeed of 5 the expected turn is 12.8
    // x 5 x 0.4 = 25.6 degrees, against 1 degree for the 100 pixels of the finger.
    engine::Input::Of(*rig.e).SetMovementAxis("Mouse X", 12.8f);  // 128 pixels in one frame
    rig.Frame();
    engine::Input::Of(*rig.e).SetMovementAxis("Mouse X", 0.0f);
    engine::Input::Of(*rig.e).SetMouseButton(0, false);
    EXPECT_NEAR(orbit->xDeg - afterFinger, 12.8f * orbit->xSpeed * 0.4f, 1e-3f);
}

TEST(RotateAroundCar, APitchDraggedBeyondEightyStaysAtEighty) {
    CameraRig rig;
    auto* orbit = rig.camera->AddComponent<game::RotateAroundCar>();
    orbit->target = rig.target;
    rig.Frame();
    engine::Input::Of(*rig.e).SetMouseButton(0, true);
    engine::Input::Of(*rig.e).SetAxis("Mouse Y", -1.0f);  // dragging down raises the pitch
    // The frame limit ends the loop even if the pitch never reaches 80, so a broken drag fails the
    // check below instead of hanging the run.
    for (int i = 0; i < 20000 && orbit->yDeg < 80.0f; ++i) rig.Frame();
    // The drag goes on for 100 frames at the limit; without a clamp the pitch would climb past 80
    // here.
    for (int i = 0; i < 100; ++i) rig.Frame();
    EXPECT_FLOAT_EQ(orbit->yDeg, 80.0f);
    engine::Input::Of(*rig.e).SetAxis("Mouse Y", 1.0f);
    for (int i = 0; i < 20000 && orbit->yDeg > -80.0f; ++i) rig.Frame();
    rig.Frame();
    EXPECT_FLOAT_EQ(orbit->yDeg, -80.0f);
}

TEST(RotateAroundCar, OneTouchDragTurnsByTheDesignedRateAndTheCameraKeepsItsDistance) {
    CameraRig rig;
    auto* orbit = rig.camera->AddComponent<game::RotateAroundCar>();
    orbit->target = rig.target;
    rig.Frame();
    const float yaw = orbit->xDeg;
    engine::Input::Of(*rig.e).TouchBegin(0, {600.0f, 300.0f});
    rig.Frame();
    engine::Input::Of(*rig.e).TouchMove(0, {700.0f, 300.0f});
    rig.Frame();
    // The speed is written as 5 instead of being read from the orbit, so this also pins the
    // default xSpeed: 100 x 5 x 0.002 = 1 degree.
    EXPECT_NEAR(orbit->xDeg - yaw, 100.0f * 5.0f * 0.002f, 1e-4f);
    // Five seconds for the camera to come to rest at the new angle before its distance is
    // measured; it must still be the 5 units it started with.
    for (int i = 0; i < 300; ++i) rig.Frame();
    EXPECT_NEAR(glm::distance(rig.camera->transform()->position(), rig.target->transform()->position()), 5.0f,
                1e-3f);
}

TEST(RotateAroundCar, OneWheelNotchChangesTheFieldOfViewByFifteen) {
    CameraRig rig;
    engine::Input::Of(*rig.e).touchSupported = false;  // a mouse, no touch screen
    auto* orbit = rig.camera->AddComponent<game::RotateAroundCar>();
    orbit->target = rig.target;
    rig.Frame();
    ASSERT_FLOAT_EQ(rig.view->fieldOfView, 60.0f);
    engine::Input::Of(*rig.e).AddScroll({0.0f, 1.0f});  // away from the user: zoom in
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.view->fieldOfView, 45.0f);
    // Two notches in one frame add up: 45 + 2 x 15 = 75, which also shows that the view can widen
    // past its starting 60.
    engine::Input::Of(*rig.e).AddScroll({0.0f, -2.0f});
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.view->fieldOfView, 75.0f);
}

TEST(RotateAroundCar, WithoutATargetItOrbitsAPointInFrontOfTheCamera) {
    CameraRig rig;
    // No target is assigned before the first frame, so the controller has to make "Cam Target"
    // itself. From z = -5, a point at the origin lies 5 units ahead.
    rig.camera->AddComponent<game::RotateAroundCar>();
    rig.Frame();
    engine::GameObject* made = rig.e->Find("Cam Target");
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(glm::distance(made->transform()->position(), glm::vec3(0.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST(InteriorCameraRotate, YawWrapsIntoZeroToThreeSixtyAndPitchStaysWithinEighty) {
    CameraRig rig;
    auto* seat = rig.camera->AddComponent<game::InteriorCameraRotate>();
    engine::Input::Of(*rig.e).SetAxis("Mouse X", 1.0f);
    engine::Input::Of(*rig.e).SetAxis("Mouse Y", -1.0f);
    // The final yaw of 40 would also fit a short turn without a wrap, so the greatest yaw is kept
    // as well. Steps of 10 degrees reach 350 before the next one wraps to 0.
    float highest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        rig.Frame();
        highest = std::max(highest, seat->currentRotation.x);
        EXPECT_GE(seat->currentRotation.x, 0.0f);
        EXPECT_LT(seat->currentRotation.x, 360.0f);
    }
    EXPECT_GT(highest, 300.0f);                       // it went round at least once
    EXPECT_FLOAT_EQ(seat->currentRotation.x, 40.0f);  // 40 frames x 10 degrees, less one turn
    EXPECT_FLOAT_EQ(seat->currentRotation.y, 80.0f);
    // The axes are swapped here: currentRotation holds yaw in x and pitch in y, while the
    // transform's Euler angles hold pitch in x and yaw in y.
    const glm::vec3 euler = rig.camera->transform()->eulerAngles();
    EXPECT_NEAR(euler.x, 80.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 40.0f, 1e-3f);
}

}  // namespace
