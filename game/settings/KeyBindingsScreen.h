#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The controls screen of the settings: a row per bound action (its caption and a button per key
/// slot showing the key), a reset-to-defaults button and a message line. A slot's button asks for
/// the next key pressed: that key goes into the slot, Esc cancels, a key another action has is
/// swapped with the slot's old key (or refused when the slot had none to give), and every change is
/// in force at once (the frontend applies it and saves the bindings file). Texts are kept as typed
/// and shown shaped, in visual order.
class KeyBindingsScreen : public engine::Component {
    VORNIK_COMPONENT(KeyBindingsScreen)
public:
    /// One action's row.
    struct Row {
        std::string action;
        std::string caption;
        std::array<engine::Button*, 2> slots{};
    };
    /// The screen's texts; "%s" in swapped and refused is the other action's caption, in saved the key.
    struct Texts {
        std::string prompt, saved, swapped, refused, reset, cancelled;
        std::string noKey = "-";
    };

    std::vector<Row> rows;
    Texts texts;
    engine::Text* Message = nullptr;
    engine::Button* ResetButton = nullptr;

    /// Binds the slot and reset buttons.
    void Awake() override;
    /// Shows the keys.
    void OnEnable() override;
    /// Leaving the screen ends a capture.
    void OnDisable() override;
    /// Takes the answer of a capture.
    void Update() override;

    /// Waits for the next key pressed for `slot` of `action`.
    void Capture(const std::string& action, int slot);
    void ResetKeys();
    /// Shows every slot's key.
    void Refresh();
    /// The row being captured (-1 when none).
    int capturingRow() const { return row_; }

    static void Reflect(engine::TypeBuilder<KeyBindingsScreen>& t);

private:
    void Say(const std::string& logical);
    const Row* RowOf(const std::string& action) const;
    void Answer(const std::string& key);

    int row_ = -1, slot_ = 0;
};

}  // namespace game
