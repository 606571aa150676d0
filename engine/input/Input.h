#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen (screen pixels, origin bottom-left).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
};

/// The input state of the current frame. The frontend or the automation driver fills it before
/// Engine::Tick; game code reads it during the frame; the per-frame edges ("down"/"up"), touches
/// that ended, the wheel delta and the mouse delta are cleared after each frame.
class Input : public EngineSystem {
public:
    static constexpr int kMouseButtons = 3;

    /// The engine's input (made on first use).
    static Input& Of(Engine& engine);

    // ---- Reading (game code) ----
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    /// By name (see KeyFromName); an unknown name reads as not pressed.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    /// Text typed this frame (UTF-8).
    const std::string& inputString() const { return typed_; }

    /// Mouse position in screen pixels (origin bottom-left).
    glm::vec2 mousePosition() const { return mousePosition_; }
    /// Button 0 left, 1 right, 2 middle; other numbers read as not pressed.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    /// Wheel movement of this frame (y: positive away from the user).
    glm::vec2 mouseScrollDelta() const { return scroll_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The touch at index (0 <= index < touchCount()).
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchSupported = true;
    bool multiTouchEnabled = true;

    /// Named axis in [-1, 1] ("Horizontal", "Vertical", ...); 0 for an axis never set.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    /// Named virtual buttons ("Fire1", "Jump", ...).
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// Device tilt as acceleration in g (x right, y up the screen, z out of it); (0, -1, 0) held upright.
    glm::vec3 acceleration() const { return acceleration_; }
    /// Whether a motion sensor feeds acceleration() (a phone, or a gamepad that reports one).
    bool accelerometerSupported = false;

    // ---- Filling (frontend, automation driver) ----
    /// Presses or releases a key; the down/up edge is seen for the rest of this frame and the next Tick.
    void SetKey(KeyCode key, bool pressed);
    void AddTypedText(std::string_view utf8) { typed_ += utf8; }
    void SetMousePosition(glm::vec2 position) { mousePosition_ = position; }
    void SetMouseButton(int button, bool pressed);
    void AddScroll(glm::vec2 delta) { scroll_ += delta; }
    /// Replaces this frame's touches (the frontend computes phases and deltas).
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    /// Convenience for scripts: begins, moves or ends one finger with phases and deltas derived.
    void TouchBegin(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchEnd(int fingerId);
    /// A control axis, clamped to -1..1.
    void SetAxis(std::string_view name, float value);
    /// An axis of movement ("Mouse X"): how far the device moved this frame, not clamped.
    void SetMovementAxis(std::string_view name, float value);
    void SetButton(std::string_view name, bool pressed);
    void SetAcceleration(glm::vec3 acceleration) { acceleration_ = acceleration; }
    /// Releases everything (focus lost, script reset).
    void Clear();

    /// Clears the per-frame edges; called by the engine after each frame.
    void EndFrame();
    void OnFrameDone(Engine&) override { EndFrame(); }

private:
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static void Press(ButtonState& state, bool pressed);

    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<ButtonState, kMouseButtons> mouse_{};
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<Touch> touches_;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 scroll_{0.0f};
    glm::vec3 acceleration_{0.0f, -1.0f, 0.0f};
    std::string typed_;
};

}  // namespace engine
