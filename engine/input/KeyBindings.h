#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

/// One action of the keyboard controls and its keys, named as the bindings file writes them
/// ("H", "Left Shift", "PageUp", ",").
struct KeyBinding {
    std::string action;
    std::vector<std::string> keys;
    friend bool operator==(const KeyBinding&, const KeyBinding&) = default;
};

/// What KeyBindings::Assign did.
struct KeyAssignment {
    enum class Kind {
        Set,        // the key is in the slot now
        Unchanged,  // the slot had that key already
        Swapped,    // another action had the key; it took the slot's old key in exchange
        Refused,    // another action has the key and the slot had none to give it: nothing changed
        Unknown,    // no such action or slot, or an empty key name
    };
    Kind kind = Kind::Unknown;
    /// The action that had the key (Swapped, Refused).
    std::string otherAction;
};

/// The keyboard bindings that the frontend and the game share. The frontend publishes the bindings
/// it read from its file; the controls screen lists them, asks for "the next key pressed" (a
/// capture the frontend answers) and changes them; the frontend follows revision() to apply each
/// change at once and save it. Headless, where no frontend reads the keyboard, this system maps the
/// engine's keys to the named driving axes ("steer", "gas", "brake", "handbrake", "nitro",
/// "Horizontal", "Vertical") and the action buttons ("horn", "camera", ...) itself, and answers a
/// capture with the first key pressed.
class KeyBindings : public EngineSystem {
public:
    /// Keys an action can have on the controls screen.
    static constexpr int kSlots = 2;

    /// The engine's bindings (made on first use, with the defaults).
    static KeyBindings& Of(Engine& engine);
    KeyBindings();

    /// Every action in the order the screen lists them, with its default keys.
    static const std::vector<KeyBinding>& Defaults();
    /// Whether an action is published as a named button (the steering and pedal actions are axes only).
    static bool IsButton(std::string_view action);

    const std::vector<KeyBinding>& bindings() const { return bindings_; }
    /// The action's binding; nullptr for an unknown action.
    const KeyBinding* Find(std::string_view action) const;
    /// The action a key is bound to (names compared without case); empty when none.
    std::string ActionOfKey(std::string_view key) const;

    /// Replaces the bindings with what the frontend loaded (actions it does not list keep theirs). Not
    /// a change: revision() stays.
    void Publish(const std::vector<KeyBinding>& bindings);
    /// Puts `key` into `slot` of `action` (a slot past the action's keys adds it). A key that another
    /// action has is swapped with the slot's old key; with no old key to give, it is refused.
    KeyAssignment Assign(std::string_view action, int slot, std::string_view key);
    /// Every action back to its default keys.
    void ResetToDefaults();
    /// Counts the changes made by Assign and ResetToDefaults.
    uint64_t revision() const { return revision_; }

    /// Asks for the next key pressed (the frontend, or headless this system, answers).
    void RequestCapture();
    void CancelCapture();
    bool capturing() const { return capturing_; }
    /// The key pressed while capturing (its bindings-file name; Escape answers "Escape").
    void AnswerCapture(std::string key);
    /// The answer, once; nullopt while none came.
    std::optional<std::string> TakeCaptured();

    /// Whether this system maps the engine's keys to axes and buttons; the windowed frontend, which
    /// maps the keyboard and the gamepads itself, turns it off.
    bool mapsKeys = true;

    void OnFrameBegin(Engine& engine) override;

private:
    KeyBinding* FindMutable(std::string_view action);
    void MapKeys(Engine& engine);

    std::vector<KeyBinding> bindings_;
    uint64_t revision_ = 0;
    bool capturing_ = false;
    std::optional<std::string> captured_;
    // What MapKeys wrote last, so that values set by others (a script's "drive") stay until a key changes.
    std::vector<float> axesWritten_;
    std::vector<bool> buttonsWritten_;
};

}  // namespace engine
