/*
 * Holds a table of actions with their key names, edits it, and turns the engine's key state into
 * named axes and buttons. The table starts as a copy of Defaults(), and no later edit adds,
 * removes or reorders actions, which lets MapKeys remember button states by index. While mapsKeys
 * is on, OnFrameBegin first answers a pending capture and then runs MapKeys, which writes only the
 * values that changed. A capture goes through RequestCapture, AnswerCapture and TakeCaptured in
 * that order.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out;
    // tolower is undefined for negative values, so each byte goes through unsigned char first.
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SameKey(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

// A key counts for the frame it went down in, even when it was let go before the frame ran.
bool Pressed(const Input& input, const KeyBinding* binding) {
    if (!binding) return false;
    // A name that KeyFromName does not know is skipped, so the binding's other keys still work.
    for (const std::string& name : binding->keys)
        if (auto key = KeyFromName(name); key && (input.GetKey(*key) || input.GetKeyDown(*key))) return true;
    return false;
}

constexpr std::array<std::string_view, 4> kAxisOnly = {"steer_left", "steer_right", "gas", "brake"};
// MapKeys pairs these by index with its `axes` array, so both must keep the same order and length.
constexpr std::array<std::string_view, 7> kAxisNames = {"steer", "gas",        "brake",   "handbrake",
                                                        "nitro", "Horizontal", "Vertical"};

}  // namespace

KeyBindings& KeyBindings::Of(Engine& engine) {
    if (auto* bindings = engine.GetSystem<KeyBindings>()) return *bindings;
    return engine.AddSystem<KeyBindings>();
}

KeyBindings::KeyBindings() : bindings_(Defaults()) {}

const std::vector<KeyBinding>& KeyBindings::Defaults() {
    static const std::vector<KeyBinding> defaults = {
        {"steer_left", {"Left", "A"}},
        {"steer_right", {"Right", "D"}},
        {"gas", {"Up", "W"}},
        {"brake", {"Down", "S"}},
        {"handbrake", {"Space"}},
        {"nitro", {"Left Shift", "Right Shift"}},
        {"horn", {"H"}},
        {"engine", {"E"}},
        {"lights", {"L"}},
        {"camera", {"C"}},
        {"escape", {"Escape"}},
        {"peno", {"P"}},
        {"front_up", {"1"}},
        {"front_down", {"2"}},
        {"rear_up", {"3"}},
        {"rear_down", {"4"}},
        {"both_up", {"5"}},
        {"both_down", {"6"}},
        {"smoke", {"G"}},
        {"police", {"O"}},
        {"gear_up", {"X", "PageUp"}},
        {"gear_down", {"Z", "PageDown"}},
        {"neutral", {"N"}},
        {"indicator_left", {","}},
        {"indicator_right", {"."}},
        {"hazard", {"/"}},
        {"high_beam", {"K"}},
    };
    return defaults;
}

// "handbrake" and "nitro" are not in kAxisOnly, so MapKeys publishes them both as an axis and as a
// button.
bool KeyBindings::IsButton(std::string_view action) {
    return std::find(kAxisOnly.begin(), kAxisOnly.end(), action) == kAxisOnly.end();
}

const KeyBinding* KeyBindings::Find(std::string_view action) const {
    for (const KeyBinding& b : bindings_)
        if (b.action == action) return &b;
    return nullptr;
}

KeyBinding* KeyBindings::FindMutable(std::string_view action) {
    return const_cast<KeyBinding*>(Find(action));
}

std::string KeyBindings::ActionOfKey(std::string_view key) const {
    for (const KeyBinding& b : bindings_)
        for (const std::string& k : b.keys)
            if (SameKey(k, key)) return b.action;
    return {};
}

// An action this table does not have is ignored; a known one takes the given key list as it is,
// even an empty one.
void KeyBindings::Publish(const std::vector<KeyBinding>& bindings) {
    for (const KeyBinding& b : bindings)
        if (KeyBinding* mine = FindMutable(b.action)) mine->keys = b.keys;
}

// With the defaults, ("horn", 0, "E") gives horn "E" and engine "H" (Swapped), ("horn", 1, "E") is
// Refused because horn has no second key to trade, and ("horn", 1, "J") appends "J" (Set). For
// ("gas", 0, "W") the two keys of gas trade places, giving "W", "Up".
KeyAssignment KeyBindings::Assign(std::string_view action, int slot, std::string_view key) {
    KeyBinding* target = FindMutable(action);
    if (!target || key.empty() || slot < 0 || slot >= kSlots) return {};
    // The slot was checked to be non-negative above, so the casts to size_t below cannot wrap.
    const bool slotHasKey = slot < static_cast<int>(target->keys.size());
    if (slotHasKey && SameKey(target->keys[static_cast<size_t>(slot)], key))
        return {KeyAssignment::Kind::Unchanged, {}};

    // Who has the key now, and where.
    KeyBinding* other = nullptr;
    size_t otherIndex = 0;
    for (KeyBinding& b : bindings_)
        for (size_t i = 0; i < b.keys.size(); ++i)
            if (SameKey(b.keys[i], key)) {
                other = &b;
                otherIndex = i;
            }

    KeyAssignment result{KeyAssignment::Kind::Set, {}};
    if (other == target) {
        // The action's other slot has the key: the two slots change places (or the key moves up).
        if (slotHasKey)
            std::swap(target->keys[static_cast<size_t>(slot)], target->keys[otherIndex]);
        else
            return {KeyAssignment::Kind::Unchanged, {}};
    } else if (other) {
        if (!slotHasKey) return {KeyAssignment::Kind::Refused, other->action};
        result = {KeyAssignment::Kind::Swapped, other->action};
        // The old key must reach the other action before the next line overwrites it.
        other->keys[otherIndex] = target->keys[static_cast<size_t>(slot)];
        target->keys[static_cast<size_t>(slot)] = std::string(key);
    } else if (slotHasKey) {
        target->keys[static_cast<size_t>(slot)] = std::string(key);
    } else {
        target->keys.emplace_back(key);
    }
    // Unchanged and Refused have returned by now, so a follower of revision() sees only real
    // changes.
    ++revision_;
    return result;
}

void KeyBindings::ResetToDefaults() {
    bindings_ = Defaults();
    ++revision_;
}

void KeyBindings::RequestCapture() {
    capturing_ = true;
    // Drops an answer nobody took, so that TakeCaptured cannot return a key from an earlier
    // request.
    captured_.reset();
}

void KeyBindings::CancelCapture() {
    capturing_ = false;
    captured_.reset();
}

void KeyBindings::AnswerCapture(std::string key) {
    // An answer without a request is ignored, and an empty name leaves the capture open for the
    // next key.
    if (!capturing_ || key.empty()) return;
    capturing_ = false;
    captured_ = std::move(key);
}

std::optional<std::string> KeyBindings::TakeCaptured() {
    std::optional<std::string> answer = std::move(captured_);
    // A moved-from optional still counts as holding a value, so without this reset the next call
    // would return a leftover string.
    captured_.reset();
    return answer;
}

void KeyBindings::OnFrameBegin(Engine& engine) {
    if (!mapsKeys) return;
    Input& input = Input::Of(engine);
    if (capturing_) {
        // None and Count are not keys, so the scan runs strictly between them. When several keys
        // go down in one frame, the first in enum order wins: A before Space.
        for (int k = static_cast<int>(KeyCode::None) + 1; k < static_cast<int>(KeyCode::Count); ++k)
            if (input.GetKeyDown(static_cast<KeyCode>(k))) {
                AnswerCapture(KeyDisplayName(static_cast<KeyCode>(k)));
                break;
            }
    }
    MapKeys(engine);
}

void KeyBindings::MapKeys(Engine& engine) {
    Input& input = Input::Of(engine);
    auto value = [&](std::string_view action) { return Pressed(input, Find(action)) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: left alone gives -1, right alone 1, both together 0.
    const float steer = value("steer_right") - value("steer_left");
    const float gas = value("gas"), brake = value("brake");
    const std::array<float, kAxisNames.size()> axes = {steer,          gas,   brake,      value("handbrake"),
                                                       value("nitro"), steer, gas - brake};
    // The first call fills in zeros, which match released keys, so nothing is written to an axis
    // until a key moves it.
    axesWritten_.resize(axes.size(), 0.0f);
    for (size_t i = 0; i < axes.size(); ++i) {
        // Exact comparison works here because the values can only be -1, 0 or 1.
        if (axes[i] == axesWritten_[i]) continue;
        axesWritten_[i] = axes[i];
        input.SetAxis(kAxisNames[i], axes[i]);
    }
    buttonsWritten_.resize(bindings_.size(), false);
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (!IsButton(bindings_[i].action)) continue;
        // Evaluated with the current keys, so an action rebound while its old key is held is
        // released on the next pass, unless a new key is down.
        const bool held = Pressed(input, &bindings_[i]);
        if (held == buttonsWritten_[i]) continue;
        buttonsWritten_[i] = held;
        input.SetButton(bindings_[i].action, held);
    }
}

}  // namespace engine
