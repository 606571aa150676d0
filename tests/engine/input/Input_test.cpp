/*
 * Checks input state from both sides: the setters a frontend calls and the queries game code
 * makes. The key edge test runs a whole engine and samples from a component's Update, since an
 * edge lasts for one frame; the others use a bare Input and call EndFrame themselves where a frame
 * must pass. The order is the same throughout: fill the input, query it, end the frame. Ending it
 * drops edges, wheel movement and typed text, while held keys and buttons stay.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "tests/support/HeadlessWorld.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

namespace {

// What a component sees during the frame after the frontend filled the input.
class InputProbe : public engine::Component {
public:
    // Copies taken in Update, so that a test can look at them after Tick has returned.
    bool down = false, held = false, up = false;
    float horizontal = 0.0f;
    int touches = 0;
    void Update() override {
        const Input& in = engine::Input::Of(engine());
        down = in.GetKeyDown(KeyCode::Space);
        held = in.GetKey("space");
        up = in.GetKeyUp(KeyCode::Space);
        horizontal = in.GetAxis("Horizontal");
        touches = in.touchCount();
    }
};

TEST(Input, KeyEdgesLastOneFrame) {
    testsupport::HeadlessWorld world;
    engine::Engine& e = world.engine;
    auto* probe = e.CreateGameObject("P")->AddComponent<InputProbe>();
    engine::Input::Of(e).SetKey(KeyCode::Space, true);
    engine::Input::Of(e).SetAxis("Horizontal", 3.0f);
    e.Tick(1.0f / 60);
    EXPECT_TRUE(probe->down);
    EXPECT_TRUE(probe->held);
    EXPECT_FLOAT_EQ(probe->horizontal, 1.0f);  // clamped
    // Nothing is set between these two ticks: the press edge must go by itself while the key stays
    // held.
    e.Tick(1.0f / 60);
    EXPECT_FALSE(probe->down);
    EXPECT_TRUE(probe->held);
    engine::Input::Of(e).SetKey(KeyCode::Space, false);
    e.Tick(1.0f / 60);
    EXPECT_TRUE(probe->up);
    EXPECT_FALSE(probe->held);
    e.Tick(1.0f / 60);
    EXPECT_FALSE(probe->up);
}

TEST(Input, MouseButtonsWheelAndText) {
    Input in;
    in.SetMouseButton(0, true);
    in.SetMouseButton(7, true);  // ignored
    in.AddScroll({0, 1});
    in.AddTypedText("ab");
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    // Buttons outside the valid range read as not pressed, both above it (7) and below it (-1).
    EXPECT_FALSE(in.GetMouseButton(7));
    EXPECT_FALSE(in.GetMouseButton(-1));
    EXPECT_EQ(in.mouseScrollDelta().y, 1.0f);
    EXPECT_EQ(in.inputString(), "ab");
    EXPECT_TRUE(in.anyKeyDown());
    in.EndFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.mouseScrollDelta().y, 0.0f);
    EXPECT_EQ(in.inputString(), "");
}

TEST(Input, TouchPhasesAcrossFrames) {
    Input in;
    in.TouchBegin(1, {10, 10});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.EndFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchMove(1, {15, 12});
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position minus the old one: (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(5, 2));
    in.EndFrame();
    in.TouchEnd(1);
    // An ended touch remains readable for the rest of its frame, so game code can see the Ended
    // phase; the next EndFrame removes it.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.EndFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, KeyNames) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // Lookup ignores case ("Z", "Enter"), and a digit means the key in the number row. Unknown and
    // empty names give nullopt rather than some default key.
    const Case cases[] = {{"a", KeyCode::A},          {"Z", KeyCode::Z},
                          {"7", KeyCode::Alpha7},     {"space", KeyCode::Space},
                          {"Enter", KeyCode::Return}, {"left shift", KeyCode::LeftShift},
                          {"f12", KeyCode::F12},      {"up", KeyCode::UpArrow},
                          {"hyper", std::nullopt},    {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(engine::KeyFromName(c.name), c.key) << c.name;
    EXPECT_EQ(engine::KeyName(KeyCode::Space), "space");
    EXPECT_EQ(engine::KeyName(KeyCode::Q), "q");
    Input in;
    EXPECT_FALSE(in.GetKey("hyper"));
}

TEST(Input, VirtualButtonsAndAcceleration) {
    Input in;
    in.SetButton("Fire1", true);
    EXPECT_TRUE(in.GetButtonDown("Fire1"));
    EXPECT_FALSE(in.GetButton("Jump"));
    in.SetAcceleration({0.5f, -0.8f, 0});
    EXPECT_EQ(in.acceleration().x, 0.5f);
    // Clear lets go of what is held and still reports the release, so code waiting for GetButtonUp
    // isn't left hanging.
    in.Clear();
    EXPECT_FALSE(in.GetButton("Fire1"));
    EXPECT_TRUE(in.GetButtonUp("Fire1"));
}

}  // namespace
