#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "frontend/input/Bindings.h"

namespace engine {
class KeyBindings;
}

namespace frontend {

/// Turns SDL keyboard, mouse, touch and game-controller events into the engine's Input: every key as
/// itself, the bound driving controls as the named axes "steer" (−1..1), "gas", "brake", "handbrake",
/// "nitro" (0..1) and "Horizontal"/"Vertical", and the bound actions as named buttons ("horn", "engine",
/// "lights", "camera", "escape", "handbrake", "nitro"). Positions are in screen pixels, origin bottom-left.
/// The mouse's movement of the frame is the axes "Mouse X" / "Mouse Y" (a tenth of the pixels moved,
/// +Y up), and Input::touchSupported tells whether the desktop has a touch screen at all. A key or pad
/// button pressed and let go between two frames still counts as pressed for one frame. A game controller
/// with an accelerometer is the device's tilt sensor (Input::acceleration, accelerometerSupported).
class InputMapper {
public:
    InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;
    ~InputMapper();

    using Logger = std::function<void(std::string_view)>;

    void SetBindings(Bindings bindings) { bindings_ = std::move(bindings); }
    const Bindings& bindings() const { return bindings_; }
    /// Shares the keyboard bindings with the game (its controls screen): publishes them, answers the
    /// screen's key captures with the next key pressed, and applies each change the screen makes at
    /// once and saves the bindings to `file` (problems go to `log`). The engine's own headless
    /// mapping of keys is switched off: this mapper does it.
    void ShareBindings(engine::KeyBindings& shared, std::filesystem::path file, Logger log);
    /// Window size in event coordinates and the framebuffer size the engine's screen pixels use.
    void SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    /// Feeds one event. `uiCapturesKeyboard` skips the driving bindings while a text field has focus.
    void HandleEvent(const SDL_Event& event, engine::Input& input, bool uiCapturesKeyboard);
    /// Writes this frame's axes, buttons and touches (call once per frame after the events). Axes and buttons
    /// are written when the player's controls change them, so values set by scripts are kept meanwhile.
    void Apply(engine::Input& input);
    /// Releases everything (the window lost focus).
    void ReleaseAll(engine::Input& input);

    /// Current value of an action, 0..1, keyboard and gamepads combined.
    float ActionValue(Action action) const;
    /// Event position (window coordinates) in engine screen pixels, origin bottom-left.
    glm::vec2 ToScreen(float x, float y) const;
    int GamepadCount() const { return static_cast<int>(pads_.size()); }

    void OpenPad(int deviceIndex);
    void ClosePad(SDL_JoystickID id);

    /// "Mouse X"/"Mouse Y" per pixel of movement: the usual scale of mouse axes.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    /// The tilt the car reads (in g, x right, y up the screen, z out of it; level reads (0, -1, 0)) for
    /// an SDL controller accelerometer reading (m/s², x right, y up out of the pad's face, z towards
    /// the player): the pad held flat in both hands is the phone lying in landscape.
    static glm::vec3 TiltFromAccelerometer(const float reading[3]);
    bool HasAccelerometer() const { return !accelPads_.empty(); }

private:
    void SyncShared();
    void ReadTilt(engine::Input& input);

    static constexpr int kAxes = 7;
    static constexpr int kButtonCount = 23;
    Bindings bindings_ = Bindings::Defaults();
    std::array<float, kAxes> axes_{};  // last values written
    std::array<bool, kButtonCount> buttons_{};
    std::bitset<SDL_NUM_SCANCODES> held_;
    std::bitset<SDL_NUM_SCANCODES> tapped_;  // went down since the last Apply
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> padTapped_;
    std::set<SDL_JoystickID> accelPads_;
    engine::KeyBindings* shared_ = nullptr;
    std::filesystem::path sharedFile_;
    Logger log_;
    std::uint64_t sharedRevision_ = 0;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<int, engine::Touch> touches_;  // by finger id, this frame's phase
    std::vector<int> endedFingers_;
    int windowWidth_ = 1280, windowHeight_ = 720, pixelWidth_ = 1280, pixelHeight_ = 720;
    bool padSubsystem_ = false;
    glm::vec2 mouseMoved_{0.0f};  // screen pixels since the last Apply, +y up
    glm::vec2 mouseAxes_{0.0f};   // last values written
    bool sawTouch_ = false;
};

/// The engine key for an SDL scan code (KeyCode::None for keys the engine does not know).
engine::KeyCode KeyFromScancode(SDL_Scancode code);

}  // namespace frontend
