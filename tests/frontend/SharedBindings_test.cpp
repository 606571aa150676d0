/*
 * Sends made-up SDL key events through an InputMapper and checks what engine::Input shows
 * afterwards. A frame here is HandleEvent for the events, then Apply to bring them into the Input,
 * then EndFrame. The fixture also ties the mapper to an engine::KeyBindings and a file in the
 * temporary folder, so a changed binding can be followed to the car's buttons and to disk. The
 * last test checks the accelerometer's axes and sign.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "frontend/input/InputMapper.h"

namespace frontend {
namespace {

// The keycode is derived from the scancode, so the two agree; the zeroed event leaves the repeat
// count at 0, as for a fresh press.
SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return e;
}

// A key pressed and let go before the frame is applied still presses its action for that frame.
TEST(InputMapper, AShortTapPressesTheActionForOneFrame) {
    const SDL_Scancode taps[] = {SDL_SCANCODE_H, SDL_SCANCODE_L, SDL_SCANCODE_E, SDL_SCANCODE_P};
    const char* buttons[] = {"horn", "lights", "engine", "peno"};
    for (int i = 0; i < 4; ++i) {
        // A new mapper and Input for each key, so nothing held or released carries over to the
        // next.
        InputMapper mapper;
        engine::Input input;
        mapper.HandleEvent(Key(taps[i], true), input, false);
        // The key is already up when Apply runs, so the press has to be remembered from the event
        // and not read from the key's state.
        mapper.HandleEvent(Key(taps[i], false), input, false);
        mapper.Apply(input);
        EXPECT_TRUE(input.GetButtonDown(buttons[i])) << buttons[i];
        input.EndFrame();
        // No new events came in, so this frame has to release the button by itself.
        mapper.Apply(input);
        EXPECT_FALSE(input.GetButton(buttons[i])) << buttons[i];
        EXPECT_TRUE(input.GetButtonUp(buttons[i])) << buttons[i];
        input.EndFrame();
        mapper.Apply(input);
        EXPECT_FALSE(input.GetButtonDown(buttons[i])) << "only once: " << buttons[i];
    }
}

struct SharedFixture : testing::Test {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "vornik_shared_bindings";
    std::filesystem::path file = dir / "bindings.toml";
    std::vector<std::string> logged;
    engine::KeyBindings shared;
    engine::Input input;
    InputMapper mapper;

    void SetUp() override {
        // Bindings left behind by an earlier run would replace the defaults that the tests count
        // on.
        std::filesystem::remove_all(dir);
        std::vector<std::string> problems;
        // The bindings are set before they are shared, because the tests expect to find them in
        // shared as soon as SetUp ends.
        mapper.SetBindings(Bindings::Load(file, problems));
        mapper.ShareBindings(shared, file, [this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Plays two frames: one with the key down, where the button is read, and one with it up, so
    // that the next call starts from a released key.
    bool Horn(SDL_Scancode code) {
        mapper.HandleEvent(Key(code, true), input, false);
        mapper.Apply(input);
        bool on = input.GetButton("horn");
        mapper.HandleEvent(Key(code, false), input, false);
        input.EndFrame();
        mapper.Apply(input);
        input.EndFrame();
        return on;
    }
};

TEST_F(SharedFixture, AChangeOnTheScreenDrivesAtOnceAndIsSavedForTheNextStart) {
    EXPECT_FALSE(shared.mapsKeys) << "the frontend maps the keyboard itself";
    EXPECT_EQ(shared.Find("gas")->keys, (std::vector<std::string>{"Up", "W"})) << "published";
    ASSERT_EQ(shared.Assign("horn", 0, "J").kind, engine::KeyAssignment::Kind::Set);
    EXPECT_TRUE(Horn(SDL_SCANCODE_J));
    EXPECT_FALSE(Horn(SDL_SCANCODE_H));
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logged.empty()) << logged.front();

    std::vector<std::string> problems;
    Bindings again = Bindings::Load(file, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(again.Keys(Action::Horn), std::vector<SDL_Scancode>{SDL_SCANCODE_J});
    EXPECT_EQ(again.Keys(Action::Gas), (std::vector<SDL_Scancode>{SDL_SCANCODE_UP, SDL_SCANCODE_W}));
    EXPECT_FALSE(again.Pad(Action::Horn).empty()) << "the gamepad's bindings are kept";

    shared.ResetToDefaults();
    // The reset has reached the file by the time Apply returns, so loading it again gives H.
    mapper.Apply(input);
    EXPECT_EQ(Bindings::Load(file, problems).Keys(Action::Horn), std::vector<SDL_Scancode>{SDL_SCANCODE_H});
}

TEST_F(SharedFixture, ACaptureTakesTheNextKeyInsteadOfTheCar) {
    shared.RequestCapture();
    mapper.HandleEvent(Key(SDL_SCANCODE_SPACE, true), input, false);
    mapper.Apply(input);
    EXPECT_EQ(shared.TakeCaptured(), "Space");
    EXPECT_FALSE(input.GetButton("handbrake"));
    EXPECT_FALSE(input.GetKey(engine::KeyCode::Space));
    // The captured press is used up: the key has to go up and down again before it counts as the
    // handbrake.
    mapper.HandleEvent(Key(SDL_SCANCODE_SPACE, false), input, false);
    mapper.HandleEvent(Key(SDL_SCANCODE_SPACE, true), input, false);
    mapper.Apply(input);
    EXPECT_TRUE(input.GetButton("handbrake")) << "after the capture keys drive again";
}

TEST_F(SharedFixture, ASaveThatFailsIsLoggedAndTheKeysStillChange) {
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);  // a folder where the file should go
    shared.Assign("horn", 0, "J");
    mapper.Apply(input);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("bindings"), std::string::npos) << logged.front();
    EXPECT_TRUE(Horn(SDL_SCANCODE_J));
}

// The tilt is the reading divided by one g (9.80665 m/s²) with its sign turned. For the second
// case, -(-4.903325) / 9.80665 = 0.5 and -8.4926 / 9.80665 = -0.866.
TEST(InputMapper, APadAccelerometerReadsAsTheDeviceTilt) {
    struct Case {
        float reading[3];
        glm::vec3 tilt;
    };
    const Case cases[] = {
        {{0.0f, 9.80665f, 0.0f}, {0.0f, -1.0f, 0.0f}},         // flat in the hands: no steering
        {{-4.903325f, 8.4926f, 0.0f}, {0.5f, -0.866f, 0.0f}},  // right side down 30°: steer right
        {{4.903325f, 8.4926f, 0.0f}, {-0.5f, -0.866f, 0.0f}},  // left side down
        {{0.0f, 0.0f, -9.80665f}, {0.0f, 0.0f, 1.0f}},         // stood on its back edge
    };
    for (const Case& c : cases) {
        glm::vec3 tilt = InputMapper::TiltFromAccelerometer(c.reading);
        EXPECT_NEAR(tilt.x, c.tilt.x, 1e-3);
        EXPECT_NEAR(tilt.y, c.tilt.y, 1e-3);
        EXPECT_NEAR(tilt.z, c.tilt.z, 1e-3);
    }
    InputMapper mapper;
    engine::Input input;
    // Starts as true so that the check means something: Apply has to overwrite it with what the
    // mapper found.
    input.accelerometerSupported = true;
    mapper.Apply(input);
    EXPECT_EQ(mapper.HasAccelerometer(), input.accelerometerSupported) << "no pad with a sensor here";
}

}  // namespace
}  // namespace frontend
