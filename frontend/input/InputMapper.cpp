/*
 * Gathers SDL events as they arrive and turns them into engine input once per frame. HandleEvent
 * sends keys, typed text, pointer position, mouse buttons and scroll to the Input directly, but
 * only records held keys, taps, mouse travel and touches. Apply then reads those records through
 * ActionValue, writes what changed and clears the per-frame parts, so a frame's events must be fed
 * before its Apply. Pads are kept by SDL instance id, and their sticks and buttons are polled
 * rather than tracked by events. Bindings may change during play: each Apply first compares the
 * shared revision with the last one it took.
 */
#include "frontend/input/InputMapper.h"

#include <algorithm>

#include "engine/input/KeyBindings.h"

namespace frontend {

using engine::KeyCode;

// The range checks need KeyCode to list letters, 1 to 9 and F1 to F12 consecutively, as SDL does:
// SDL_SCANCODE_C is two past SDL_SCANCODE_A, so it becomes KeyCode::A + 2. Scan codes name
// physical positions, so on a non-US layout the result may differ from the letter printed on the
// key.
KeyCode KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    // SDL orders this row 1 to 9 and then 0, so an offset for 0 would land one past Alpha9; the
    // switch handles it instead.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        // Both Enter keys become one engine key, but held_ still tells them apart by scan code, so
        // they can be bound separately.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_SEMICOLON:
            return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return KeyCode::Apostrophe;
        case SDL_SCANCODE_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return KeyCode::Backslash;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::Backquote;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        // HandleEvent skips SetKey for None, yet it has already recorded the scan code, so a key
        // without a KeyCode can still drive a bound action.
        default:
            return KeyCode::None;
    }
}

InputMapper::InputMapper() {
    // A failure here leaves keyboard, mouse and touch working. SDL counts subsystem starts, so the
    // flag makes the destructor quit only a start that succeeded.
    padSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

InputMapper::~InputMapper() {
    // Pads must be closed while the controller subsystem is still running, hence before the quit
    // below.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (padSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputMapper::SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A size of zero would make ToScreen and the mouse scaling divide by zero, so every dimension
    // is at least 1.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

glm::vec2 InputMapper::ToScreen(float x, float y) const {
    // With a 1280x720 window and a 2560x1440 framebuffer both scales are 2, so the point (100, 50)
    // becomes (200, 1440 - 100) = (200, 1340). Y is flipped after scaling because SDL counts down
    // from the top.
    float sx = static_cast<float>(pixelWidth_) / windowWidth_;
    float sy = static_cast<float>(pixelHeight_) / windowHeight_;
    return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

void InputMapper::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a pad that is already open gives the same instance and raises SDL's reference count.
    // Closing it again drops that extra reference, so pads_ owns exactly one per pad.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
    // A pad with a motion sensor steers by tilt when the player chooses it.
    if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
        accelPads_.insert(id);
}

void InputMapper::ClosePad(SDL_JoystickID id) {
    // The tilt entry goes first and regardless of the lookup, so accelPads_ cannot keep an id
    // whose pad is gone. An id that was never opened ends at the check below.
    accelPads_.erase(id);
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
}

void InputMapper::HandleEvent(const SDL_Event& event, engine::Input& input, bool uiCapturesKeyboard) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = event.type == SDL_KEYDOWN;
            SDL_Scancode code = event.key.keysym.scancode;
            // The code indexes held_ and tapped_ without a bounds check, so anything outside the
            // bitsets has to stop here.
            if (code < 0 || code >= SDL_NUM_SCANCODES) break;
            // While a text field has focus, letters go to it, not to the car (releases always pass).
            if (down && uiCapturesKeyboard && code != SDL_SCANCODE_ESCAPE) break;
            // The controls screen waits for a key: this one is its answer, not a control.
            if (down && !event.key.repeat && shared_ && shared_->capturing()) {
                shared_->AnswerCapture(SDL_GetScancodeName(code));
                break;
            }
            // Both filters above leave before this point, so a letter typed into a field or a key
            // that answers a capture neither counts as held nor taps a bound action. Repeats do
            // not answer a capture, so a key still held from earlier cannot be taken as the
            // choice.
            held_[code] = down;
            // Auto-repeat is not a new press: it sets no tap and sends no second SetKey.
            if (event.key.repeat) break;
            // Kept until the next Apply, so that a press and release within one frame is still
            // seen by ActionValue after held_ has gone back to false.
            if (down) tapped_[code] = true;
            if (KeyCode key = KeyFromScancode(code); key != KeyCode::None) input.SetKey(key, down);
            break;
        }
        case SDL_TEXTINPUT:
            input.AddTypedText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // Touch screens also send emulated mouse motion; the finger events carry those drags.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.SetMousePosition(ToScreen(event.motion.x, event.motion.y));
            // Summed because several motion events can arrive per frame. At a framebuffer scale of
            // 2, a move of 5 right and 3 down adds (10, -6).
            mouseMoved_ += glm::vec2(static_cast<float>(event.motion.xrel) * pixelWidth_ / windowWidth_,
                                     -static_cast<float>(event.motion.yrel) * pixelHeight_ / windowHeight_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position is set before the button, so the click is registered where it happened
            // even if no motion event came first.
            input.SetMousePosition(ToScreen(event.button.x, event.button.y));
            // The engine numbers right 1 and middle 2, while SDL has middle 2 and right 3. Extra
            // side buttons give -1 and are dropped.
            int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
            if (button >= 0) input.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With a flipped ("natural") wheel SDL reports the opposite sign; multiplying by -1
            // gives the same direction for both settings.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.AddScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            sawTouch_ = true;
            // SDL finger ids are 64-bit and the engine's is an int. Keeping the low 31 bits makes
            // the key non-negative.
            int finger = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
            // Finger coordinates are fractions of the window. In a 1280x720 window with an equal
            // framebuffer, (0.5, 0.25) is (640, 180) in the window and (640, 540) on screen.
            glm::vec2 pos = ToScreen(event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_);
            engine::Touch& t = touches_[finger];
            if (event.type == SDL_FINGERDOWN) {
                t = engine::Touch{finger, engine::TouchPhase::Began, pos, {0, 0}};
            } else {
                t.fingerId = finger;
                // Adds up over all motion events of the frame; Apply zeroes it once the touch has
                // been reported.
                t.deltaPosition += pos - t.position;
                t.position = pos;
                if (event.type == SDL_FINGERUP) {
                    t.phase = engine::TouchPhase::Ended;
                } else if (t.phase != engine::TouchPhase::Began) {
                    t.phase = engine::TouchPhase::Moved;
                }
            }
            break;
        }
        // SDL puts a device index in `which` when a pad is added but an instance id when it is
        // removed, so the two calls take different kinds of number.
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The button number indexes a bitset, so it is range-checked first. The tap is noted
            // because ActionValue polls the pad, and a press released before the next poll would
            // otherwise be lost.
            if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
                padTapped_[event.cbutton.button] = true;
            // The pad's menu button works like the keyboard's Escape.
            for (const Bindings::PadControl& c : bindings_.Pad(Action::Escape))
                if (!c.isAxis && c.index == event.cbutton.button)
                    input.SetKey(KeyCode::Escape, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

// Takes the strongest source rather than a sum: a held key gives 1 whatever the pads say, and with
// two pads the one pressed further wins. An action with nothing bound gives 0.
float InputMapper::ActionValue(Action action) const {
    float value = 0.0f;
    for (SDL_Scancode code : bindings_.Keys(action))
        if (held_[code] || tapped_[code]) value = 1.0f;
    // A pad button pressed since the last frame counts even with no pad left to ask.
    for (const Bindings::PadControl& c : bindings_.Pad(action))
        if (!c.isAxis && c.index >= 0 && c.index < SDL_CONTROLLER_BUTTON_MAX && padTapped_[c.index])
            value = 1.0f;
    for (const auto& [id, pad] : pads_) {
        for (const Bindings::PadControl& c : bindings_.Pad(action)) {
            float v = 0.0f;
            if (c.isAxis) {
                float raw =
                    SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(c.index)) / 32767.0f;
                // Lets one half of a stick serve as its own control: pushed left, the axis reads
                // -0.6 and becomes 0.6, while pushing right turns negative and falls under the
                // deadzone.
                if (c.negative) raw = -raw;
                // The rest of the travel is stretched back to 0..1, so the value grows from 0 at
                // the edge without a jump. With a deadzone of 0.2, a reading of 0.6 gives 0.4 /
                // 0.8 = 0.5.
                v = raw <= bindings_.deadzone ? 0.0f
                                              : (raw - bindings_.deadzone) / (1.0f - bindings_.deadzone);
            } else {
                v = SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(c.index)) ? 1.0f
                                                                                                     : 0.0f;
            }
            // An axis can reach -32768, which divided by 32767 and negated is slightly above 1,
            // hence the cap.
            value = std::max(value, std::min(v, 1.0f));
        }
    }
    return value;
}

void InputMapper::Apply(engine::Input& input) {
    // Must come first so that the values below already use any binding just changed.
    SyncShared();
    // Opposite controls cancel out: full right with full left gives 0, and right 1 with left 0.4
    // gives 0.6.
    float steer = std::clamp(ActionValue(Action::SteerRight) - ActionValue(Action::SteerLeft), -1.0f, 1.0f);
    float gas = ActionValue(Action::Gas);
    float brake = ActionValue(Action::Brake);
    // The order has to match kAxisNames and the slots of axes_. Steering appears twice because it
    // is published under two names.
    const float values[kAxes] = {steer,
                                 gas,
                                 brake,
                                 ActionValue(Action::Handbrake),
                                 ActionValue(Action::Nitro),
                                 steer,
                                 std::clamp(gas - brake, -1.0f, 1.0f)};
    static constexpr const char* kAxisNames[kAxes] = {"steer", "gas",        "brake",   "handbrake",
                                                      "nitro", "Horizontal", "Vertical"};
    // Only changes are written, so that values set by someone else (an automation script's "drive") stay
    // until the player touches that control.
    for (int i = 0; i < kAxes; ++i) {
        if (values[i] == axes_[i]) continue;
        axes_[i] = values[i];
        input.SetAxis(kAxisNames[i], values[i]);
    }
    // Each position is also the action's slot in buttons_, so adding an action means raising
    // kButtonCount too. Handbrake and Nitro are published both here and as axes.
    static constexpr Action kButtons[kButtonCount] = {
        Action::Handbrake,      Action::Nitro,    Action::Horn,     Action::Engine,   Action::Lights,
        Action::Camera,         Action::Escape,   Action::PenoPad,  Action::FrontUp,  Action::FrontDown,
        Action::RearUp,         Action::RearDown, Action::BothUp,   Action::BothDown, Action::Smoke,
        Action::PoliceLights,   Action::GearUp,   Action::GearDown, Action::Neutral,  Action::IndicatorLeft,
        Action::IndicatorRight, Action::Hazard,   Action::HighBeam};
    for (int i = 0; i < kButtonCount; ++i) {
        // Analogue controls become buttons at half strength: with a deadzone of 0.2 a trigger must
        // pass 0.6 of its travel.
        bool held = ActionValue(kButtons[i]) > 0.5f;
        if (held == buttons_[i]) continue;
        buttons_[i] = held;
        input.SetButton(ActionName(kButtons[i]), held);
    }

    // Thirty pixels of travel become 3.0. When the mouse stops, the 0 differs from the last value
    // and is written once; after that nothing is written until it moves again.
    const glm::vec2 mouse = mouseMoved_ * kMouseAxisPerPixel;
    mouseMoved_ = glm::vec2(0.0f);
    if (mouse.x != mouseAxes_.x) input.SetMovementAxis("Mouse X", mouse.x);
    if (mouse.y != mouseAxes_.y) input.SetMovementAxis("Mouse Y", mouse.y);
    mouseAxes_ = mouse;
    // The wheel zooms only where there is no touch screen to pinch on.
    input.touchSupported = sawTouch_ || SDL_GetNumTouchDevices() > 0;

    // Touches: ended fingers are reported for one frame, untouched ones read as stationary.
    for (int finger : endedFingers_) touches_.erase(finger);
    endedFingers_.clear();
    std::vector<engine::Touch> list;
    list.reserve(touches_.size());
    // The touch is copied before its entry is aged, so the game gets this frame's phase and
    // movement, while the map already holds what a finger without further events should report
    // next time.
    for (auto& [finger, t] : touches_) {
        list.push_back(t);
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
            endedFingers_.push_back(finger);
        else
            t.phase = engine::TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // An empty list is still sent while the engine has touches, otherwise the last ended finger
    // would stay there.
    if (!list.empty() || input.touchCount() > 0) input.SetTouches(std::move(list));

    ReadTilt(input);
    // Cleared only after every ActionValue call above has seen the taps. A key still down carries
    // on through held_.
    tapped_.reset();
    padTapped_.reset();
}

glm::vec3 InputMapper::TiltFromAccelerometer(const float reading[3]) {
    // The sensor measures the push that holds the pad up, the opposite of gravity.
    constexpr float kGravity = 9.80665f;
    // A pad lying flat and still reads about (0, 9.80665, 0) and gives (0, -1, 0), the level
    // value.
    return {-reading[0] / kGravity, -reading[1] / kGravity, -reading[2] / kGravity};
}

void InputMapper::ReadTilt(engine::Input& input) {
    // Read before being overwritten, so that losing the last sensor pad sets the tilt back to
    // level once instead of every frame.
    const bool had = input.accelerometerSupported;
    input.accelerometerSupported = !accelPads_.empty();
    if (accelPads_.empty()) {
        if (had) input.SetAcceleration({0.0f, -1.0f, 0.0f});
        return;
    }
    // The set is ordered, so with several sensor pads the one with the lowest instance id steers.
    // If its reading fails, the previous acceleration stays.
    auto it = pads_.find(*accelPads_.begin());
    float reading[3] = {0.0f, 0.0f, 0.0f};
    if (it != pads_.end() && SDL_GameControllerGetSensorData(it->second, SDL_SENSOR_ACCEL, reading, 3) == 0)
        input.SetAcceleration(TiltFromAccelerometer(reading));
}

void InputMapper::ShareBindings(engine::KeyBindings& shared, std::filesystem::path file, Logger log) {
    // Only a pointer is kept, so the shared object has to outlive this mapper's use of it.
    shared_ = &shared;
    sharedFile_ = std::move(file);
    log_ = std::move(log);
    shared.mapsKeys = false;
    shared.Publish(bindings_.Keyboard());
    // Taken after Publish, so that publishing our own bindings is not mistaken for a change by the
    // player and saved on the next Apply.
    sharedRevision_ = shared.revision();
}

void InputMapper::SyncShared() {
    if (!shared_ || shared_->revision() == sharedRevision_) return;
    // Noted before the work is done, so a failed save is reported once and not retried every
    // frame. The new bindings apply even if saving them fails.
    sharedRevision_ = shared_->revision();
    std::vector<std::string> problems;
    bindings_.SetKeyboard(shared_->bindings(), problems);
    std::string error;
    if (!sharedFile_.empty() && !bindings_.Save(sharedFile_, error)) problems.push_back(error);
    if (log_)
        for (const std::string& p : problems) log_(p);
}

// The remembered axes and buttons are reset together with the engine's input. Otherwise a pad
// trigger held throughout would equal its remembered value and Apply would not write it again.
void InputMapper::ReleaseAll(engine::Input& input) {
    held_.reset();
    tapped_.reset();
    padTapped_.reset();
    axes_.fill(0.0f);
    buttons_.fill(false);
    touches_.clear();
    endedFingers_.clear();
    input.Clear();
}

}  // namespace frontend
