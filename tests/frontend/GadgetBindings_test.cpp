/*
 * Presses and releases one key at a time through an InputMapper and checks the named button on the
 * engine::Input, then writes the default bindings to text and parses them back. Apply runs after
 * each event and before each read, so a button is judged as the game would see it in that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "frontend/input/InputMapper.h"

namespace frontend {
namespace {

// The driving gadgets' keys reach the game as the named buttons the driving screen answers.
TEST(GadgetBindings, EachGadgetKeyHoldsItsNamedButtonAndTheFileRoundTrips) {
    const struct {
        SDL_Scancode key;
        const char* button;
    } cases[] = {{SDL_SCANCODE_P, "peno"},      {SDL_SCANCODE_1, "front_up"},  {SDL_SCANCODE_2, "front_down"},
                 {SDL_SCANCODE_3, "rear_up"},   {SDL_SCANCODE_4, "rear_down"}, {SDL_SCANCODE_5, "both_up"},
                 {SDL_SCANCODE_6, "both_down"}, {SDL_SCANCODE_G, "smoke"},     {SDL_SCANCODE_O, "police"},
                 {SDL_SCANCODE_L, "lights"},    {SDL_SCANCODE_E, "engine"},    {SDL_SCANCODE_H, "horn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh mapper and input for each row, so no held key carries over from the row before.
        InputMapper mapper;
        engine::Input input;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = c.key;
        mapper.HandleEvent(e, input, false);
        mapper.Apply(input);
        EXPECT_TRUE(input.GetButtonDown(c.button));
        // Only the type changes: the scancode stays in the event, so this releases the same key.
        e.type = SDL_KEYUP;
        mapper.HandleEvent(e, input, false);
        mapper.Apply(input);
        EXPECT_FALSE(input.GetButton(c.button));
    }
    std::vector<std::string> problems;
    const Bindings defaults = Bindings::Defaults();
    const Bindings read = Bindings::Parse(defaults.ToToml(), problems);
    EXPECT_TRUE(problems.empty());
    for (Action a : {Action::PenoPad, Action::RearUp, Action::BothDown, Action::PoliceLights}) {
        EXPECT_EQ(read.Keys(a), defaults.Keys(a));
        // Stops the test unless there is exactly one pad binding, because the [0] reads below
        // would run past an empty list.
        ASSERT_EQ(read.Pad(a).size(), 1u);
        EXPECT_EQ(read.Pad(a)[0].index, defaults.Pad(a)[0].index);
        EXPECT_EQ(read.Pad(a)[0].negative, defaults.Pad(a)[0].negative);
    }
}

}  // namespace
}  // namespace frontend
