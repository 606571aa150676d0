/*
 * Drives an InputMapper with hand-built SDL events and checks what arrives in engine::Input: axes,
 * buttons, keys, mouse and touches. A test passes events to HandleEvent and then calls Apply,
 * which stands for one frame, so a second Apply without events shows what persists and what lasts
 * a single frame. Each test builds its own mapper and input, so they share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "frontend/input/InputMapper.h"

namespace frontend {
namespace {

// Zeroed first, so fields the tests don't set, such as modifiers and repeat, are 0. The keycode is
// derived from the scancode, so the two agree.
SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return e;
}

struct KeyCase {
    SDL_Scancode key;
    const char* axis;
    float value;
};

class DrivingKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DrivingKeys, SetTheNamedAxisWhileHeld) {
    InputMapper mapper;
    engine::Input input;
    mapper.HandleEvent(Key(GetParam().key, true), input, false);
    mapper.Apply(input);
    EXPECT_FLOAT_EQ(input.GetAxis(GetParam().axis), GetParam().value);
    mapper.HandleEvent(Key(GetParam().key, false), input, false);
    mapper.Apply(input);
    EXPECT_FLOAT_EQ(input.GetAxis(GetParam().axis), 0.0f);
}

// W is checked here through "Vertical" and in a later test through "gas": one key feeds both axes.
// Steering is signed, -1 to the left and 1 to the right.
INSTANTIATE_TEST_SUITE_P(
    Table, DrivingKeys,
    testing::Values(KeyCase{SDL_SCANCODE_LEFT, "steer", -1}, KeyCase{SDL_SCANCODE_D, "steer", 1},
                    KeyCase{SDL_SCANCODE_UP, "gas", 1}, KeyCase{SDL_SCANCODE_W, "Vertical", 1},
                    KeyCase{SDL_SCANCODE_S, "brake", 1}, KeyCase{SDL_SCANCODE_SPACE, "handbrake", 1},
                    KeyCase{SDL_SCANCODE_RSHIFT, "nitro", 1}));

TEST(InputMapper, OppositeSteeringKeysCancel) {
    InputMapper mapper;
    engine::Input input;
    mapper.HandleEvent(Key(SDL_SCANCODE_A, true), input, false);
    // One key is a letter and the other an arrow, so the cancelling has to work across different
    // keys bound to the same axis.
    mapper.HandleEvent(Key(SDL_SCANCODE_RIGHT, true), input, false);
    mapper.Apply(input);
    EXPECT_FLOAT_EQ(input.GetAxis("steer"), 0.0f);
}

TEST(InputMapper, KeysReachTheEngineAsThemselvesAndActionsAsButtons) {
    InputMapper mapper;
    engine::Input input;
    mapper.HandleEvent(Key(SDL_SCANCODE_ESCAPE, true), input, false);
    mapper.HandleEvent(Key(SDL_SCANCODE_H, true), input, false);
    mapper.Apply(input);
    EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(engine::KeyCode::H));
    EXPECT_TRUE(input.GetButton("horn"));
    EXPECT_TRUE(input.GetButton("escape"));
}

TEST(InputMapper, AxesSetByAScriptStayUntilThePlayerUsesThatControl) {
    InputMapper mapper;
    engine::Input input;
    input.SetAxis("gas", 0.7f);  // e.g. "drive gas 0.7" in window mode
    mapper.Apply(input);
    // A second idle frame: a mapper that wrote 0 for every unused control would wipe the 0.7 here.
    mapper.Apply(input);
    EXPECT_FLOAT_EQ(input.GetAxis("gas"), 0.7f);
    mapper.HandleEvent(Key(SDL_SCANCODE_W, true), input, false);
    mapper.Apply(input);
    EXPECT_FLOAT_EQ(input.GetAxis("gas"), 1.0f);
    mapper.HandleEvent(Key(SDL_SCANCODE_W, false), input, false);
    mapper.Apply(input);
    // Once the player has used the control, releasing it gives 0 and not the script's earlier 0.7.
    EXPECT_FLOAT_EQ(input.GetAxis("gas"), 0.0f);
}

TEST(InputMapper, TypingIntoAFieldDoesNotDrive) {
    InputMapper mapper;
    engine::Input input;
    // The last argument is true here: the key press must then reach neither the axis nor the
    // engine's own key state.
    mapper.HandleEvent(Key(SDL_SCANCODE_W, true), input, true);
    mapper.Apply(input);
    EXPECT_FLOAT_EQ(input.GetAxis("gas"), 0.0f);
    EXPECT_FALSE(input.GetKey(engine::KeyCode::W));
}

TEST(InputMapper, MouseAndTouchesUseScreenPixelsFromTheBottomLeft) {
    InputMapper mapper;
    mapper.SetScreen(640, 360, 1280, 720);  // a high-density display: 2 pixels per window unit
    engine::Input input;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 60;
    mapper.HandleEvent(move, input, false);
    // Read before any Apply, so HandleEvent itself must update the position. Window y 60 is 120
    // pixels from the top, which is 600 from the bottom.
    EXPECT_EQ(input.mousePosition(), glm::vec2(200, 720 - 120));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    mapper.HandleEvent(finger, input, false);
    mapper.Apply(input);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
    // Finger coordinates are fractions of the window measured from the top: 0.5 * 1280 = 640 and
    // (1 - 0.25) * 720 = 540.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(640, 540));
    mapper.Apply(input);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Stationary);
    finger.type = SDL_FINGERUP;
    mapper.HandleEvent(finger, input, false);
    mapper.Apply(input);
    // The lifted finger is still reported for this one frame, so that game code can see it end;
    // the next Apply removes it.
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
    mapper.Apply(input);
    EXPECT_EQ(input.touchCount(), 0);
}

// The garage orbit and the seat view read the mouse's movement as axes; the wheel zoom needs to know
// that there is no touch screen.
TEST(InputMapper, MouseMovementIsTheMouseAxesForOneFrame) {
    InputMapper mapper;
    mapper.SetScreen(640, 360, 1280, 720);
    engine::Input input;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.xrel = 10;  // right
    move.motion.yrel = 5;   // down the window
    mapper.HandleEvent(move, input, false);
    mapper.HandleEvent(move, input, false);
    mapper.Apply(input);
    // Both events of the frame add up: 2 * 10 window units * 2 pixels per unit = 40 pixels. Y
    // comes to -20 pixels, since the axis points up and SDL's yrel points down.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 2 * 10 * 2 * InputMapper::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -2 * 5 * 2 * InputMapper::kMouseAxisPerPixel);
    mapper.Apply(input);
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "a mouse that stopped moves nothing";
    EXPECT_EQ(input.GetAxis("Mouse Y"), 0.0f);
    EXPECT_FALSE(input.touchSupported) << "no touch screen under the test's display";

    move.motion.which = SDL_TOUCH_MOUSEID;  // a finger's emulated mouse: the touch carries it
    mapper.HandleEvent(move, input, false);
    mapper.Apply(input);
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    mapper.HandleEvent(finger, input, false);
    mapper.Apply(input);
    // The finger event is what turns this on; it was still false after mouse movement alone.
    EXPECT_TRUE(input.touchSupported);
}

}  // namespace
}  // namespace frontend
