/*
 * Keeps the input state that game code reads during a frame. The Set and Touch methods change it
 * before or during the frame, and keys, mouse buttons and named buttons all go through Press,
 * which turns level changes into one-frame down and up edges. EndFrame then clears the edges,
 * scroll and typed text and removes ended touches, while held states carry over. Clear releases
 * everything but leaves the resulting up edges and cancelled touches readable until the next
 * EndFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Input& Input::Of(Engine& engine) {
    if (auto* input = engine.GetSystem<Input>()) return *input;
    return engine.AddSystem<Input>();
}

// Only a change of level makes an edge, so a repeated press raises no second down. A press and
// release within one frame leaves down and up both set and held false, so a short tap is not lost.
void Input::Press(ButtonState& state, bool pressed) {
    if (pressed && !state.held) state.down = true;
    if (!pressed && state.held) state.up = true;
    state.held = pressed;
}

// Names that KeyFromName does not know give an empty result and read as false.
bool Input::GetKey(std::string_view name) const {
    auto key = KeyFromName(name);
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) const {
    auto key = KeyFromName(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) const {
    auto key = KeyFromName(name);
    return key && GetKeyUp(*key);
}

bool Input::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& s) { return s.held; }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const ButtonState& s) { return s.held; });
}

bool Input::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& s) { return s.down; }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const ButtonState& s) { return s.down; });
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].up;
}

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::GetButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool Input::GetButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool Input::GetButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

void Input::SetKey(KeyCode key, bool pressed) {
    // Neither is a real key, and Count would index one past the end of the array.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    Press(keys_[Index(key)], pressed);
}

void Input::SetMouseButton(int button, bool pressed) {
    if (button < 0 || button >= kMouseButtons) return;
    Press(mouse_[static_cast<size_t>(button)], pressed);
}

void Input::TouchBegin(int fingerId, glm::vec2 position) {
    // Drops an entry left under the same id, for instance one that ended this frame, so that a
    // finger appears once in the list.
    std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position, glm::vec2(0.0f)});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            t.deltaPosition = position - t.position;
            t.position = position;
            t.phase = TouchPhase::Moved;
            return;
        }
    // Reached when the finger is unknown or its touch has already ended; the move then starts a
    // new touch.
    TouchBegin(fingerId, position);
}

void Input::TouchEnd(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            // The entry stays in the list so that game code can see the end; EndFrame removes it.
            t.phase = TouchPhase::Ended;
            t.deltaPosition = glm::vec2(0.0f);
        }
}

void Input::SetAxis(std::string_view name, float value) {
    SetMovementAxis(name, std::clamp(value, -1.0f, 1.0f));
}

// The lookup works on the string_view directly, and a std::string is built only for a name seen
// for the first time.
void Input::SetMovementAxis(std::string_view name, float value) {
    if (auto it = axes_.find(name); it != axes_.end())
        it->second = value;
    else
        axes_.emplace(std::string(name), value);
}

void Input::SetButton(std::string_view name, bool pressed) {
    auto it = buttons_.find(name);
    // The first use creates the button as released, so an initial press still gives a down edge.
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), ButtonState{}).first;
    Press(it->second, pressed);
}

void Input::Clear() {
    // Going through Press gives an up edge to whatever was held and leaves the rest untouched.
    for (auto& k : keys_) Press(k, false);
    for (auto& m : mouse_) Press(m, false);
    for (auto& [name, b] : buttons_) Press(b, false);
    for (auto& [name, a] : axes_) a = 0.0f;
    for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
}

void Input::EndFrame() {
    for (auto& k : keys_) k.down = k.up = false;
    for (auto& m : mouse_) m.down = m.up = false;
    for (auto& [name, b] : buttons_) b.down = b.up = false;
    scroll_ = glm::vec2(0.0f);
    typed_.clear();
    // Ended touches go; the others stand still until moved again.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Must come after the erase: marking touches Stationary first would hide the Ended and
    // Canceled phases it looks for.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

}  // namespace engine
