/*
 * Lets the player rebind keys through one pending capture at a time. A slot button's click reaches
 * Capture, which notes the row and slot and asks the shared KeyBindings for a key; Update polls
 * for the answer and hands it to Answer, which assigns it and reports the outcome. The pending
 * row, -1 when idle, ties these together: Refresh reads it to mark the waiting slot, so it must be
 * changed before Refresh runs. Keys are read again from KeyBindings at each Refresh, not cached
 * here.
 */
#include "game/settings/KeyBindingsScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/text/BidiText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/settings/Settings.h"

namespace game {
namespace {

// Replaces just the first "%s"; a pattern without one comes back unchanged, and a "%s" inside the
// value is not expanded again.
std::string Fill(std::string pattern, const std::string& value) {
    if (auto at = pattern.find("%s"); at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

void Paint(engine::Button* button, const char* html) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>())
        if (auto color = engine::Color::ParseHtml(html)) image->color = *color;
}

void Caption(engine::Button* button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->GetComponentInChildren<engine::Text>()) label->text = text;
}

}  // namespace

void KeyBindingsScreen::Reflect(engine::TypeBuilder<KeyBindingsScreen>& t) {
    VORNIK_FIELDS(t, Message, ResetButton);
    t.Op("ResetKeys", &KeyBindingsScreen::ResetKeys).Op("Refresh", &KeyBindingsScreen::Refresh);
}

void KeyBindingsScreen::Awake() {
    {
        // The listeners hold a Ref and test it, so a click arriving after the screen is gone does
        // nothing. They carry the action's name instead of a row index, and Capture looks the row
        // up at click time, so the rows may be reordered later.
        engine::Ref<KeyBindingsScreen> self(this);
        for (const Row& row : rows)
            for (int slot = 0; slot < engine::KeyBindings::kSlots; ++slot)
                if (engine::Button* button = row.slots[static_cast<size_t>(slot)])
                    button->onClick.AddListener([self, action = row.action, slot] {
                        if (self) self->Capture(action, slot);
                    });
        if (ResetButton)
            ResetButton->onClick.AddListener([self] {
                if (self) self->ResetKeys();
            });
    }
}

void KeyBindingsScreen::OnEnable() {
    Refresh();
}

void KeyBindingsScreen::OnDisable() {
    if (row_ < 0) return;
    row_ = -1;
    engine::KeyBindings::Of(engine()).CancelCapture();
    Say("");
}

void KeyBindingsScreen::Update() {
    if (row_ < 0) return;
    engine::KeyBindings& bindings = engine::KeyBindings::Of(engine());
    // The key is asked for before the capture state, so a delivered answer is not taken for a
    // capture that ended without one.
    if (auto key = bindings.TakeCaptured()) {
        Answer(*key);
    } else if (!bindings.capturing()) {
        // Someone else ended the capture.
        row_ = -1;
        Refresh();
    }
}

void KeyBindingsScreen::Capture(const std::string& action, int slot) {
    row_ = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].action == action) row_ = static_cast<int>(i);
    if (row_ < 0 || slot < 0 || slot >= engine::KeyBindings::kSlots) {
        row_ = -1;
        return;
    }
    slot_ = slot;
    engine::KeyBindings::Of(engine()).RequestCapture();
    Refresh();
    Say(texts.prompt);
}

void KeyBindingsScreen::Answer(const std::string& key) {
    // Needs a pending row, which Update has checked. The row is fetched first and row_ cleared
    // next, so that Refresh shows the slot's key again and not "?".
    const Row& row = rows[static_cast<size_t>(row_)];
    row_ = -1;
    if (engine::KeyFromName(key) == engine::KeyCode::Escape) {
        Refresh();
        Say(texts.cancelled);
        return;
    }
    engine::KeyAssignment done = engine::KeyBindings::Of(engine()).Assign(row.action, slot_, key);
    const Row* other = RowOf(done.otherAction);
    // A conflicting action with no row on this screen is named by its raw action string.
    const std::string otherCaption = other ? other->caption : done.otherAction;
    Refresh();
    switch (done.kind) {
        case engine::KeyAssignment::Kind::Set:
        case engine::KeyAssignment::Kind::Unchanged:
            Say(Fill(texts.saved, key));
            break;
        case engine::KeyAssignment::Kind::Swapped:
            Say(Fill(texts.swapped, otherCaption));
            break;
        case engine::KeyAssignment::Kind::Refused:
            Say(Fill(texts.refused, otherCaption));
            break;
        case engine::KeyAssignment::Kind::Unknown:
            Say("");
            break;
    }
}

void KeyBindingsScreen::ResetKeys() {
    if (row_ >= 0) engine::KeyBindings::Of(engine()).CancelCapture();
    row_ = -1;
    engine::KeyBindings::Of(engine()).ResetToDefaults();
    Refresh();
    Say(texts.reset);
}

void KeyBindingsScreen::Refresh() {
    const engine::KeyBindings& bindings = engine::KeyBindings::Of(engine());
    for (size_t r = 0; r < rows.size(); ++r) {
        const engine::KeyBinding* binding = bindings.Find(rows[r].action);
        for (int slot = 0; slot < engine::KeyBindings::kSlots; ++slot) {
            engine::Button* button = rows[r].slots[static_cast<size_t>(slot)];
            // With one key bound, slot 0 shows it and slot 1 shows noKey; an action that Find does
            // not know shows noKey in each slot.
            const bool has = binding && slot < static_cast<int>(binding->keys.size());
            const bool waiting = static_cast<int>(r) == row_ && slot == slot_;
            Caption(button, waiting ? "?" : has ? binding->keys[static_cast<size_t>(slot)] : texts.noKey);
            Paint(button, waiting ? Settings::SelectedColor : Settings::OptionNormalColor);
        }
    }
}

void KeyBindingsScreen::Say(const std::string& logical) {
    if (Message) Message->text = engine::BidiText::ToVisual(logical);
}

const KeyBindingsScreen::Row* KeyBindingsScreen::RowOf(const std::string& action) const {
    for (const Row& row : rows)
        if (row.action == action) return &row;
    return nullptr;
}

}  // namespace game
