/*
 * Checks how keys are assigned to actions and how the bound keys then drive buttons and axes. The
 * first tests work on a bare KeyBindings and compare key lists and the revision, which counts
 * changes made by assigning or resetting but not by publishing. The later ones use KeysWorld: keys
 * are set on the engine's Input, frames are run, and the result is read back from Input or from
 * the bindings' capture state. A key therefore has no checked effect until a frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using engine::KeyAssignment;
using engine::KeyBindings;
using Kind = engine::KeyAssignment::Kind;

// The action must exist, as the result of Find is used unchecked.
std::vector<std::string> KeysOf(const KeyBindings& b, const char* action) {
    return b.Find(action)->keys;
}

TEST(KeyBindings, AssignSetsSwapsOrRefuses) {
    struct Case {
        const char* what;
        const char* action;
        int slot;
        const char* key;
        Kind kind;
        // `other` is the action the result should name, empty if none; `otherAction` below is the
        // one whose keys are checked afterwards, even when it should be untouched.
        const char* other;
        std::vector<std::string> actionKeys;
        const char* otherAction;
        std::vector<std::string> otherKeys;
    };
    // Each case starts from the defaults, where horn has H, engine has E and gas has Up and W.
    // Giving horn E in slot 0 hands H to engine in exchange. In horn's empty slot 1 there is no
    // key to hand back, so the same request is refused and engine keeps E. W for gas slot 0 is
    // already gas's own second key, so Up and W trade places and the result is Set, with no other
    // action named.
    const Case cases[] = {
        {"a free key replaces the slot's", "horn", 0, "J", Kind::Set, "", {"J"}, "engine", {"E"}},
        {"a free key in an empty slot is added", "horn", 1, "J", Kind::Set, "", {"H", "J"}, "engine", {"E"}},
        {"the slot's own key", "horn", 0, "h", Kind::Unchanged, "", {"H"}, "engine", {"E"}},
        {"another action's key is swapped", "horn", 0, "E", Kind::Swapped, "engine", {"E"}, "engine", {"H"}},
        {"swapped from the other action's second slot",
         "horn",
         0,
         "W",
         Kind::Swapped,
         "gas",
         {"W"},
         "gas",
         {"Up", "H"}},
        {"refused for an empty slot", "horn", 1, "E", Kind::Refused, "engine", {"H"}, "engine", {"E"}},
        {"the action's two slots change places",
         "gas",
         0,
         "W",
         Kind::Set,
         "",
         {"W", "Up"},
         "brake",
         {"Down", "S"}},
        {"no such action", "fly", 0, "J", Kind::Unknown, "", {"H"}, "engine", {"E"}},
        {"no such slot", "horn", 2, "J", Kind::Unknown, "", {"H"}, "engine", {"E"}},
    };
    for (const Case& c : cases) {
        KeyBindings b;
        KeyAssignment done = b.Assign(c.action, c.slot, c.key);
        EXPECT_EQ(done.kind, c.kind) << c.what;
        EXPECT_EQ(done.otherAction, c.other) << c.what;
        // "fly" has no entry, so horn is looked at instead to show that nothing moved.
        const char* shown = b.Find(c.action) ? c.action : "horn";
        EXPECT_EQ(KeysOf(b, shown), c.actionKeys) << c.what;
        EXPECT_EQ(KeysOf(b, c.otherAction), c.otherKeys) << c.what;
        // Unchanged, Refused and Unknown must leave the revision at 0, so that code watching it
        // sees real changes alone.
        const bool changed = c.kind == Kind::Set || c.kind == Kind::Swapped;
        EXPECT_EQ(b.revision(), changed ? 1u : 0u) << c.what;
    }
}

TEST(KeyBindings, ResetBringsTheDefaultsBackAndPublishingIsNoChange) {
    KeyBindings b;
    b.Publish({{"horn", {"J"}}, {"unknown_action", {"Q"}}});
    EXPECT_EQ(KeysOf(b, "horn"), std::vector<std::string>{"J"});
    EXPECT_EQ(b.revision(), 0u);
    // The lookup ignores case: the binding was published as "J".
    EXPECT_EQ(b.ActionOfKey("j"), "horn");
    b.ResetToDefaults();
    EXPECT_EQ(b.bindings(), KeyBindings::Defaults());
    EXPECT_EQ(b.revision(), 1u);
}

// Headless, the engine's keys reach the bound actions, as the window's keyboard does.
struct KeysWorld : testsupport::HeadlessWorld {
    engine::Input& in() { return engine::Input::Of(engine); }
    KeyBindings& bindings() { return KeyBindings::Of(engine); }
};

TEST(KeyBindings, HeadlessKeysDriveTheBoundButtonsAndAxes) {
    KeysWorld w;
    // The result isn't needed; the call makes sure KeyBindings::Of has run for this engine before
    // the first frame.
    w.bindings();
    w.in().SetKey(engine::KeyCode::H, true);
    w.in().SetKey(engine::KeyCode::UpArrow, true);
    w.Frames(1);
    EXPECT_TRUE(w.in().GetButton("horn"));
    EXPECT_EQ(w.in().GetAxis("gas"), 1.0f);
    // Up drives the bound "gas" axis and the general "Vertical" axis at the same time.
    EXPECT_EQ(w.in().GetAxis("Vertical"), 1.0f);
    w.in().SetKey(engine::KeyCode::H, false);
    w.in().SetKey(engine::KeyCode::UpArrow, false);
    w.Frames(1);
    EXPECT_FALSE(w.in().GetButton("horn"));
    EXPECT_EQ(w.in().GetAxis("gas"), 0.0f);

    // A script's axis stays until a key changes it.
    w.in().SetAxis("gas", 0.4f);
    // Two frames with no key change: bindings that wrote their axes every frame would put 0 back
    // over the 0.4.
    w.Frames(2);
    EXPECT_EQ(w.in().GetAxis("gas"), 0.4f);
}

// What a component sees of a button during its frame.
class ButtonProbe : public engine::Component {
public:
    std::vector<int> downFrames;
    int frame = 0;
    void Update() override {
        ++frame;
        if (engine::Input::Of(engine()).GetButtonDown("camera")) downFrames.push_back(frame);
    }
};

TEST(KeyBindings, AKeyTappedBetweenTwoFramesIsPressedForOneFrame) {
    KeysWorld w;
    auto* probe = w.engine.CreateGameObject("Probe")->AddComponent<ButtonProbe>();
    w.bindings();
    // Uses up frame 1 with no key down, so the tap below falls between frames 1 and 2.
    w.Frames(1);
    w.in().SetKey(engine::KeyCode::C, true);
    w.in().SetKey(engine::KeyCode::C, false);
    w.Frames(3);
    // The key is already up when frame 2 starts, yet the press must show there, and must not show
    // again in frames 3 and 4.
    EXPECT_EQ(probe->downFrames, std::vector<int>{2});
}

TEST(KeyBindings, ARebindingTakesEffectAtOnceAndTheOldKeyStops) {
    KeysWorld w;
    w.bindings().Assign("horn", 0, "J");
    w.in().SetKey(engine::KeyCode::H, true);
    w.Frames(1);
    EXPECT_FALSE(w.in().GetButton("horn"));
    // H is still held here, so the horn has to come from J.
    w.in().SetKey(engine::KeyCode::J, true);
    w.Frames(1);
    EXPECT_TRUE(w.in().GetButton("horn"));
}

TEST(KeyBindings, ACaptureIsAnsweredByTheNextKeyPressed) {
    KeysWorld w;
    w.bindings().RequestCapture();
    w.Frames(1);
    EXPECT_TRUE(w.bindings().capturing());
    // A frame without a key press leaves the capture waiting, with nothing to take.
    EXPECT_FALSE(w.bindings().TakeCaptured());
    w.in().SetKey(engine::KeyCode::PageDown, true);
    w.Frames(1);
    EXPECT_FALSE(w.bindings().capturing());
    EXPECT_EQ(w.bindings().TakeCaptured(), "PageDown");
    EXPECT_FALSE(w.bindings().TakeCaptured()) << "taken once";
    w.in().SetKey(engine::KeyCode::Q, true);
    w.Frames(1);
    EXPECT_FALSE(w.bindings().TakeCaptured()) << "no capture asked";
}

TEST(KeyCodeNames, TheBindingsFileNamesRoundTrip) {
    // Walks the enum by number, which relies on the key codes being contiguous between None and
    // Count; both ends are left out.
    for (int k = static_cast<int>(engine::KeyCode::None) + 1; k < static_cast<int>(engine::KeyCode::Count);
         ++k) {
        const auto key = static_cast<engine::KeyCode>(k);
        // Each key has two names, one for display and one from KeyName, and both must lead back to
        // the same key. Two keys sharing a name would fail here for one of them.
        EXPECT_EQ(engine::KeyFromName(engine::KeyDisplayName(key)), key) << engine::KeyName(key);
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
    }
    for (const engine::KeyBinding& b : KeyBindings::Defaults())
        for (const std::string& name : b.keys)
            EXPECT_TRUE(engine::KeyFromName(name)) << b.action << " " << name;
}

}  // namespace
