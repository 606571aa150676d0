/*
 * Implements the text commands a ScriptDriver offers for steering and inspecting a running game. A
 * handler reads its words from the ScriptCommand, returns Fail with a message at the first bad
 * one, then acts through the UI, input, reflection, physics or network code. Queries print their
 * answer and return Ok; commands that take time return a result holding seconds, frames or a
 * condition for the driver to wait on. AddBuiltinCommands ties the words to the handlers and must
 * run before a script can use them.
 */
#include <string>
#include <vector>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace engine {

namespace {

// Frames a single `frames` command may ask for: a day at 60 fps. Larger counts are typos.
constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;
// Seconds a single `wait` may ask for.
constexpr double kMaxWait = 60.0 * 60 * 24;

// Carries a widget operation's own error text into the script's result, so the handlers need not
// explain why a widget refused.
CommandResult FromUi(const UiResult& r) {
    return r.ok() ? CommandResult::Ok() : CommandResult::Fail(r.error());
}

// Puts the separator between parts only, so one part comes out unchanged and an empty list gives
// an empty string.
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Formats a Value for the driver's output.
struct ValueFormatter {
    std::string operator()(std::monostate) const { return "null"; }
    // Booleans print as 1 and 0, the same form that the active, interactable and value queries
    // use.
    std::string operator()(bool b) const { return b ? "1" : "0"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FormatNumber(f); }
    std::string operator()(double d) const { return FormatNumber(d); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const glm::vec2& v) const { return FormatFixed3(v.x) + " " + FormatFixed3(v.y); }
    std::string operator()(const glm::vec3& v) const {
        return FormatFixed3(v.x) + " " + FormatFixed3(v.y) + " " + FormatFixed3(v.z);
    }
    std::string operator()(const Color& c) const {
        return FormatFixed3(c.r) + " " + FormatFixed3(c.g) + " " + FormatFixed3(c.b) + " " +
               FormatFixed3(c.a);
    }
    std::string operator()(GameObject* o) const { return o != nullptr ? o->path() : "null"; }
    std::string operator()(Component* c) const {
        // A component prints as the path of its object, so its type does not show in the output.
        return c != nullptr && c->gameObject() != nullptr ? c->gameObject()->path() : "null";
    }
    template <class T>
    std::string operator()(const std::vector<T>& list) const {
        // Formats each item with the overload for its own type. Items are parted by a single
        // space, so strings that hold spaces run together; reading one element by index avoids
        // that.
        std::vector<std::string> parts;
        for (const T& item : list) parts.push_back((*this)(item));
        return Join(parts, " ");
    }
};

std::string FormatValue(const Value& value) {
    return std::visit(ValueFormatter{}, value);
}

// "Type.field" or "Type.field[i]" as its parts.
struct FieldName {
    std::string type;
    std::string field;
    std::optional<size_t> index;
};

// Splits at the first dot and takes an optional index off the end: "Garage.cars[12]" gives type
// "Garage", field "cars" and index 12. Only the spelling is checked here; whether the type and
// field exist is found out by the caller's lookup.
Result<FieldName> ParseFieldName(std::string_view text) {
    size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
        return Result<FieldName>::Fail("expected Type.field, got '" + std::string(text) + "'");
    }
    FieldName name{std::string(text.substr(0, dot)), std::string(text.substr(dot + 1)), std::nullopt};
    if (size_t open = name.field.find('['); open != std::string::npos) {
        std::string digits = name.field.substr(open + 1);
        // The closing bracket must be the last character, so "cars[1]x" is refused.
        if (digits.empty() || digits.back() != ']') {
            return Result<FieldName>::Fail("bad index in '" + std::string(text) + "'");
        }
        digits.pop_back();
        // The digit check keeps out signs, which std::stoul would accept and wrap. Nine digits at
        // most means a largest index of 999999999, so the conversion below cannot overflow and
        // throw.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() > 9) {
            return Result<FieldName>::Fail("bad index in '" + std::string(text) + "'");
        }
        name.index = std::stoul(digits);
        // Cuts the bracket part away, leaving the bare name that the field lookup expects.
        name.field.resize(open);
    }
    return name;
}

// ---- Time ----

CommandResult CmdWait(ScriptCommand& cmd) {
    auto seconds = cmd.Number(1);
    if (!seconds) return CommandResult::Fail(seconds.error());
    // The message spells out kMaxWait as a number, so change both together. Zero is allowed.
    if (*seconds < 0 || *seconds > kMaxWait) return CommandResult::Fail("wait needs 0 to 86400 seconds");
    return CommandResult::Seconds(*seconds);
}

CommandResult CmdFrames(ScriptCommand& cmd) {
    auto count = cmd.WholeNumber(1);
    if (!count) return CommandResult::Fail(count.error());
    // The upper bound also keeps the count within int for the cast below. The number in the
    // message is kMaxFrames written out: 60 * 60 * 60 * 24 = 5184000.
    if (*count < 0 || *count > kMaxFrames) return CommandResult::Fail("frames needs 0 to 5184000 frames");
    return CommandResult::Frames(static_cast<int>(*count));
}

// ---- Widgets ----

CommandResult CmdClick(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    // The first star opens the Result and the second the pointer inside it, which is why the error
    // check has to come before this line.
    return FromUi(UI::Click(**target));
}

CommandResult CmdPress(ScriptCommand& cmd) {
    auto button = cmd.TargetWith<Button>(1, "Button");
    if (!button) return CommandResult::Fail(button.error());
    // Both "press" and "release" are registered with this handler, and word 0, the command itself,
    // tells them apart. Anything but "press" releases.
    return FromUi(cmd.arg(0) == "press" ? UI::Press(**button) : UI::Release(**button));
}

CommandResult CmdType(ScriptCommand& cmd) {
    auto field = cmd.TargetWith<InputField>(1, "InputField");
    if (!field) return CommandResult::Fail(field.error());
    return FromUi(UI::SetText(**field, cmd.arg(2)));
}

CommandResult CmdSlide(ScriptCommand& cmd) {
    auto slider = cmd.TargetWith<Slider>(1, "Slider");
    if (!slider) return CommandResult::Fail(slider.error());
    auto value = cmd.Number(2);
    if (!value) return CommandResult::Fail(value.error());
    // No range is checked here; whatever SetSliderValue reports goes back to the script.
    return FromUi(UI::SetSliderValue(**slider, static_cast<float>(*value)));
}

CommandResult CmdSetToggle(ScriptCommand& cmd) {
    auto toggle = cmd.TargetWith<Toggle>(1, "Toggle");
    if (!toggle) return CommandResult::Fail(toggle.error());
    auto on = cmd.Switch(2);
    if (!on) return CommandResult::Fail(on.error());
    return FromUi(UI::SetToggle(**toggle, *on));
}

CommandResult CmdChoose(ScriptCommand& cmd) {
    auto dropdown = cmd.TargetWith<Dropdown>(1, "Dropdown");
    if (!dropdown) return CommandResult::Fail(dropdown.error());
    auto index = cmd.WholeNumber(2);
    if (!index) return CommandResult::Fail(index.error());
    // This bound only keeps the index well inside int for the cast. Whether the dropdown has such
    // an option is left to ChooseDropdown.
    if (*index < 0 || *index > 1'000'000) return CommandResult::Fail("no option " + cmd.arg(2));
    return FromUi(UI::ChooseDropdown(**dropdown, static_cast<int>(*index)));
}

// A colour as a player picks it: "RRGGBB" (also "#RRGGBB", quoted, as '#' starts a comment) or
// red, green and blue in [0, 1]; the picker's hue strip and square then take it.
CommandResult PickColourValue(ScriptCommand& cmd, ColorPicker& picker) {
    Color colour;
    // argCount includes the command word, so 3 means "pick TARGET RRGGBB" and 5 means "pick TARGET
    // R G B".
    if (cmd.argCount() == 3) {
        std::string text = cmd.arg(2);
        // Brings both spellings to one form: "ff8000" becomes "#ff8000", and a text that has its
        // '#' stays as it is. The length test below then demands exactly six digits' worth of
        // characters, whatever other forms ParseHtml may know. An empty text stays empty and fails
        // that test.
        if (!text.empty() && text[0] != '#') text.insert(0, "#");
        auto parsed = text.size() == 7 ? Color::ParseHtml(text) : std::nullopt;
        if (!parsed) return CommandResult::Fail("expected a colour RRGGBB, got '" + cmd.arg(2) + "'");
        colour = *parsed;
    } else if (cmd.argCount() == 5) {
        float channels[3] = {};
        for (size_t i = 0; i < 3; ++i) {
            auto value = cmd.Number(2 + i);
            if (!value) return CommandResult::Fail(value.error());
            // A channel out of range is refused instead of clamped, so a colour given as 0 to 255
            // fails with a message rather than turning white.
            if (*value < 0.0 || *value > 1.0)
                return CommandResult::Fail("a colour channel must be 0 to 1, not " + cmd.arg(2 + i));
            channels[i] = static_cast<float>(*value);
        }
        colour = Color(channels[0], channels[1], channels[2], 1.0f);
    } else {
        // Reached with two channels, as in "pick TARGET 1 0": the registered limits let 2 to 4
        // arguments through, and 3 of them fit no form.
        return CommandResult::Fail("usage: pick TARGET RRGGBB | R G B | at X Y");
    }
    picker.PickColor(colour);
    return CommandResult::Ok();
}

// A press at a screen point, as the player's pointer: it must land on this picker's strip or square
// with nothing drawn over it.
CommandResult PickColourAt(ScriptCommand& cmd, ColorPicker& picker) {
    // The words are pick, TARGET, "at", X and Y, so the coordinates sit at positions 3 and 4.
    if (cmd.argCount() != 5) return CommandResult::Fail("usage: pick TARGET at X Y");
    auto x = cmd.Number(3);
    if (!x) return CommandResult::Fail(x.error());
    auto y = cmd.Number(4);
    if (!y) return CommandResult::Fail(y.error());
    const glm::vec2 screen{static_cast<float>(*x), static_cast<float>(*y)};
    const std::string where = "point " + cmd.arg(3) + " " + cmd.arg(4);
    WidgetHit hit = UI::WidgetAt(cmd.engine(), screen);
    // The hit is usually a part of the picker, so its parents are searched for the owner.
    // Comparing with this very picker also refuses a point on another picker, and the message
    // names the object that was hit instead.
    if (!hit || hit.object->GetComponentInParent<ColorPicker>() != &picker) {
        return CommandResult::Fail(where + " is not on the colour picker " + picker.gameObject()->path() +
                                   (hit ? " (" + hit.object->path() + " is there)" : ""));
    }
    Canvas* canvas = Canvas::RootCanvasOf(*hit.object);
    // PickAt wants canvas coordinates, so the screen point is converted through the root canvas of
    // the hit object; without a canvas it is used unchanged. A false return means the point is on
    // the picker's objects but outside both colour areas.
    if (!picker.PickAt(canvas ? canvas->ScreenToCanvas(screen) : screen)) {
        return CommandResult::Fail(where + " is on neither the hue strip nor the square of " +
                                   picker.gameObject()->path());
    }
    return CommandResult::Ok();
}

CommandResult CmdPick(ScriptCommand& cmd) {
    auto picker = cmd.TargetWith<ColorPicker>(1, "ColorPicker");
    if (!picker) return CommandResult::Fail(picker.error());
    ColorPicker& p = **picker;
    // The colour form calls the picker directly instead of going through a UI function, so the
    // test for a usable picker has to be made here, before either form runs.
    if (!p.gameObject()->activeInHierarchy() || !p.enabled())
        return CommandResult::Fail("colour picker " + p.gameObject()->path() + " is inactive");
    return cmd.arg(2) == "at" ? PickColourAt(cmd, p) : PickColourValue(cmd, p);
}

// ---- Input ----

CommandResult CmdDrive(ScriptCommand& cmd) {
    const std::string& axis = cmd.arg(1);
    bool steer = axis == "steer";
    if (!steer && axis != "gas" && axis != "brake" && axis != "handbrake" && axis != "nitro") {
        return CommandResult::Fail("unknown axis '" + axis + "' (gas, brake, steer, handbrake, nitro)");
    }
    auto value = cmd.Number(2);
    if (!value) return CommandResult::Fail(value.error());
    // Steering goes both ways, from -1 to 1, while the other axes start at 0. So "drive steer
    // -0.5" passes and "drive brake -0.5" fails with the allowed range in its message.
    double lo = steer ? -1.0 : 0.0;
    if (*value < lo || *value > 1.0) {
        return CommandResult::Fail(axis + " must be between " + FormatNumber(lo) + " and 1, not " +
                                   cmd.arg(2));
    }
    engine::Input::Of(cmd.engine()).SetAxis(axis, static_cast<float>(*value));
    return CommandResult::Ok();
}

CommandResult CmdKey(ScriptCommand& cmd) {
    auto key = KeyFromName(cmd.arg(1));
    if (!key) return CommandResult::Fail("unknown key '" + cmd.arg(1) + "'");
    const std::string& state = cmd.arg(2);
    // Checked before any input is touched, so a misspelt state does not count as "up".
    if (state != "down" && state != "up")
        return CommandResult::Fail("expected down or up, got '" + state + "'");
    engine::KeyBindings::Of(cmd.engine());  // headless, the bound actions follow the keys
    engine::Input::Of(cmd.engine()).SetKey(*key, state == "down");
    return CommandResult::Ok();
}

CommandResult CmdTouch(ScriptCommand& cmd) {
    auto finger = cmd.WholeNumber(1);
    // A word that is no whole number and a number out of range share one message, so the parse
    // error itself is not passed on.
    if (!finger || *finger < 0 || *finger > 9)
        return CommandResult::Fail("expected a finger 0 to 9, got '" + cmd.arg(1) + "'");
    const std::string& phase = cmd.arg(2);
    Input& input = engine::Input::Of(cmd.engine());
    int id = static_cast<int>(*finger);
    if (phase == "end") {
        // The registered limits must allow for the longer begin and move forms, so the exact count
        // is checked per phase: 3 words here, 5 below. A point after "end" is an error, not
        // ignored.
        if (cmd.argCount() != 3) return CommandResult::Fail("usage: touch FINGER end");
        input.TouchEnd(id);
        return CommandResult::Ok();
    }
    if (phase != "begin" && phase != "move") {
        return CommandResult::Fail("expected begin, move or end, got '" + phase + "'");
    }
    if (cmd.argCount() != 5) return CommandResult::Fail("usage: touch FINGER begin|move X Y");
    auto x = cmd.Number(3);
    if (!x) return CommandResult::Fail(x.error());
    auto y = cmd.Number(4);
    if (!y) return CommandResult::Fail(y.error());
    // Both coordinates have been parsed by now, so a bad Y cannot leave a touch begun or half
    // moved.
    glm::vec2 position{static_cast<float>(*x), static_cast<float>(*y)};
    if (phase == "begin")
        input.TouchBegin(id, position);
    else
        input.TouchMove(id, position);
    return CommandResult::Ok();
}

// ---- Operations ----

CommandResult CmdCall(ScriptCommand& cmd) {
    auto name = ParseFieldName(cmd.arg(1));
    // Operations have no elements, so an index is refused along with a malformed name. The index
    // may be read only once the parse is known to have worked, hence the order of the tests.
    if (!name || name->index) return CommandResult::Fail("expected Type.Operation, got '" + cmd.arg(1) + "'");
    auto component = cmd.driver().FindActiveComponent(name->type);
    if (!component) return CommandResult::Fail(component.error());
    // The operation is looked up before the argument is read, because its argKind decides whether
    // there may be an argument and how its text is understood.
    const OperationInfo* op = (*component)->Type().FindOperation(name->field);
    if (op == nullptr) return CommandResult::Fail(name->type + " has no operation '" + name->field + "'");
    Value arg;
    if (op->argKind == ValueKind::None) {
        // An unwanted argument is an error rather than being dropped, so a script learns that its
        // value had no effect.
        if (cmd.argCount() > 2) return CommandResult::Fail(cmd.arg(1) + " takes no argument");
    } else {
        if (cmd.argCount() < 3) {
            return CommandResult::Fail(cmd.arg(1) + " needs a " + std::string(KindName(op->argKind)) +
                                       " argument");
        }
        // An object argument is resolved like the target of other commands. The other kinds are
        // parsed from the text by kind.
        if (op->argKind == ValueKind::Object) {
            auto target = cmd.Target(2);
            if (!target) return CommandResult::Fail(target.error());
            arg = *target;
        } else {
            auto parsed = ValueFromText(op->argKind, cmd.arg(2));
            if (!parsed) return CommandResult::Fail(cmd.arg(1) + ": " + parsed.error());
            arg = std::move(*parsed);
        }
    }
    // Like a bound button: an exception inside the operation ends it and is logged; the script
    // goes on (read the log with `log`).
    Component* target = *component;
    // Declared outside the lambda so that the outcome survives the guarded call. If the operation
    // throws, the assignment never happens and the check below sees the default-built result; a
    // refusal by InvokeOperation is stored here and fails the command.
    Result<void> invoked;
    cmd.engine().Guarded(target, "call " + name->field,
                         [&] { invoked = InvokeOperation(*target, name->field, arg); });
    if (!invoked) return CommandResult::Fail(invoked.error());
    return CommandResult::Ok();
}

// ---- Queries ----

CommandResult CmdTextOf(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    GameObject& o = **target;
    // The order decides what is read. The object's own Text comes first, then an input field's
    // content and a dropdown's chosen option, and only then a Text found among the children, such
    // as a button's label. Searching the children earlier could return a label in place of what
    // the player typed or chose.
    if (auto* text = o.GetComponent<Text>()) {
        cmd.Print(text->text);
    } else if (auto* field = o.GetComponent<InputField>()) {
        cmd.Print(field->text());
    } else if (auto* dropdown = o.GetComponent<Dropdown>()) {
        int v = dropdown->value();
        // A dropdown without options still has a value, so value 0 of 0 options prints an empty
        // text instead of reading past the list.
        cmd.Print(v < static_cast<int>(dropdown->options.size()) ? dropdown->options[static_cast<size_t>(v)]
                                                                 : "");
    } else if (auto* label = o.GetComponentInChildren<Text>(true)) {
        cmd.Print(label->text);
    } else {
        return CommandResult::Fail("object " + o.path() + " has no Text");
    }
    return CommandResult::Ok();
}

CommandResult CmdActive(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    // Takes the parents into account: an object switched on under a switched-off parent prints 0.
    cmd.Print((*target)->activeInHierarchy() ? "1" : "0");
    return CommandResult::Ok();
}

CommandResult CmdInteractable(ScriptCommand& cmd) {
    // Looks for the shared base class, so one query serves the widget kinds listed in the text,
    // which is there for the failure message.
    auto selectable = cmd.TargetWith<Selectable>(1, "Button, Toggle, Slider, InputField or Dropdown");
    if (!selectable) return CommandResult::Fail(selectable.error());
    // Prints the widget's own flag only; use the active query to learn whether the object is
    // shown.
    cmd.Print((*selectable)->interactable ? "1" : "0");
    return CommandResult::Ok();
}

CommandResult CmdValueOf(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    GameObject& o = **target;
    // The first match wins, with Image last, so a widget that also carries a background Image
    // reports its own value and not the picture's fill amount. A dropdown prints its index here,
    // while the text query prints the option's wording.
    if (auto* slider = o.GetComponent<Slider>()) {
        cmd.Print(FormatNumber(slider->value()));
    } else if (auto* toggle = o.GetComponent<Toggle>()) {
        cmd.Print(toggle->isOn() ? "1" : "0");
    } else if (auto* dropdown = o.GetComponent<Dropdown>()) {
        cmd.Print(std::to_string(dropdown->value()));
    } else if (auto* field = o.GetComponent<InputField>()) {
        cmd.Print(field->text());
    } else if (auto* image = o.GetComponent<Image>()) {
        cmd.Print(FormatNumber(image->fillAmount()));
    } else {
        return CommandResult::Fail("object " + o.path() +
                                   " has no Slider, Toggle, Dropdown, InputField or Image");
    }
    return CommandResult::Ok();
}

CommandResult CmdColorOf(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    // An object with both an Image and a Text reports the Image's colour. The base pointer lets
    // both share the output below, four numbers in the order red, green, blue, alpha.
    Graphic* graphic = (*target)->GetComponent<Image>();
    if (graphic == nullptr) graphic = (*target)->GetComponent<Text>();
    if (graphic == nullptr)
        return CommandResult::Fail("object " + (*target)->path() + " has no Image or Text");
    cmd.Print(FormatValue(graphic->color));
    return CommandResult::Ok();
}

CommandResult CmdPosition(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    // Prints x, y and z parted by spaces, the order in which teleport takes them.
    cmd.Print(FormatValue((*target)->transform()->position()));
    return CommandResult::Ok();
}

CommandResult CmdGet(ScriptCommand& cmd) {
    auto name = ParseFieldName(cmd.arg(1));
    if (!name) return CommandResult::Fail(name.error());
    auto component = cmd.driver().FindActiveComponent(name->type);
    if (!component) return CommandResult::Fail(component.error());
    // Reads the whole field even when an index was given; the element is picked out of the value
    // afterwards.
    auto value = GetField(**component, name->field);
    if (!value) return CommandResult::Fail(value.error());
    if (name->index) {
        std::string text = FormatValue(*value);
        // Checks the zero-based index and wraps the element in a Value, so it prints just as a
        // single field of that type would. With 3 elements, [2] is the last and [3] fails with a
        // message that gives the size.
        auto element = [&](const auto& list) -> CommandResult {
            if (*name->index >= list.size()) {
                return CommandResult::Fail(name->type + "." + name->field + " has " +
                                           std::to_string(list.size()) + " elements, no [" +
                                           std::to_string(*name->index) + "]");
            }
            cmd.Print(FormatValue(Value(list[*name->index])));
            return CommandResult::Ok();
        };
        // The visitor is compiled for each type a Value can hold, so the constexpr test is needed
        // to keep element() away from types without size and indexing. A list type added to Value
        // must also be named here, or indexing it reports "is not a list".
        return std::visit(
            [&](const auto& v) -> CommandResult {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::vector<GameObject*>> ||
                              std::is_same_v<V, std::vector<std::string>> ||
                              std::is_same_v<V, std::vector<int>> || std::is_same_v<V, std::vector<float>> ||
                              std::is_same_v<V, std::vector<Component*>>) {
                    return element(v);
                } else {
                    return CommandResult::Fail(name->type + "." + name->field + " is not a list");
                }
            },
            *value);
    }
    cmd.Print(FormatValue(*value));
    return CommandResult::Ok();
}

CommandResult CmdScene(ScriptCommand& cmd) {
    cmd.Print(cmd.engine().sceneManager().activeSceneName());
    return CommandResult::Ok();
}

CommandResult CmdFind(ScriptCommand& cmd) {
    std::vector<std::string> paths;
    // Objects that share a name each give a path. When there are none, the command prints an empty
    // text and still succeeds, so a script can test for absence.
    for (GameObject* o : cmd.driver().FindAllNamed(cmd.arg(1))) paths.push_back(o->path());
    cmd.Print(Join(paths, " "));
    return CommandResult::Ok();
}

CommandResult CmdLogLines(ScriptCommand& cmd) {
    // Log lines contain spaces, so a bar parts them instead.
    cmd.Print(Join(cmd.engine().log().TakeRecent(), " | "));
    return CommandResult::Ok();
}

CommandResult CmdScreenshot(ScriptCommand& cmd) {
    const auto& handler = cmd.driver().screenshotHandler();
    // An empty handler stands for a run without a window, so this must be tested before the
    // handler is called.
    if (!handler) return CommandResult::Fail("no window");
    if (auto taken = handler(cmd.arg(1)); !taken) return CommandResult::Fail(taken.error());
    // A window saves what it shows after the next frame is drawn: let that frame happen.
    return CommandResult::Frames(1);
}

// ---- The player's car ----

// The object a teleport goes to: a path or field reference, else a bare type name meaning the object
// of the first active component of that type ("SendPlace": the lit pickup point).
Result<GameObject*> TeleportTarget(ScriptCommand& cmd) {
    // Tries the ordinary reading first, so an object that can be found under the given word wins
    // over a component type spelt the same way.
    auto target = cmd.Target(1);
    if (target) return target;
    const std::string& name = cmd.arg(1);
    // These characters mark a path or a field reference, which can never be a bare type name, so
    // the first error is returned unchanged.
    if (name.find_first_of("./[") != std::string::npos) return target;
    auto component = cmd.driver().FindActiveComponent(name);
    // Both lookups failed by now, and the word could have been meant either way, so the message
    // carries both errors.
    if (!component) return Result<GameObject*>::Fail(target.error() + "; " + component.error());
    return (*component)->gameObject();
}

CommandResult CmdTeleport(ScriptCommand& cmd) {
    CarController* car = PlayerVehicleManager::Of(cmd.engine()).activePlayerVehicle();
    if (car == nullptr) return CommandResult::Fail("teleport: no player car");
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    // Counts include the command word: 4 is X Y Z, 5 adds the heading and 2 is a target. Two
    // arguments, as in "teleport 10 20", match none of these and end in the usage message.
    if (cmd.argCount() >= 4) {
        double xyz[3];
        for (size_t i = 0; i < 3; ++i) {
            // Argument 0 is the command word, hence i + 1. The numbers are collected first, so a
            // bad one fails the command before the car has moved.
            auto v = cmd.Number(i + 1);
            if (!v) return CommandResult::Fail(v.error());
            xyz[i] = *v;
        }
        position = {static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2])};
        if (cmd.argCount() == 5) {
            auto h = cmd.Number(4);
            if (!h) return CommandResult::Fail(h.error());
            heading = static_cast<float>(*h);
        }
    } else if (cmd.argCount() == 2) {
        auto target = TeleportTarget(cmd);
        if (!target) return CommandResult::Fail(target.error());
        position = (*target)->transform()->position();
        // Takes only the turn about the vertical from the target, so a tilted target does not tilt
        // the car.
        heading = (*target)->transform()->eulerAngles().y;
    } else {
        return CommandResult::Fail("usage: teleport TARGET | teleport X Y Z [HEADING]");
    }
    // Stopped, upright, facing the heading (degrees about the vertical, 0 = +z).
    const glm::quat rotation = glm::angleAxis(glm::radians(heading), glm::vec3(0.0f, 1.0f, 0.0f));
    // A car with a body is moved through it, so that the physics state and the transform do not
    // disagree. Both velocities must be cleared too, or the car would arrive still moving or
    // spinning. The rotation built above turns from +z towards +x, so heading 90 faces +x.
    if (Rigidbody* body = car->rigid()) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    } else {
        car->transform()->SetPosition(position);
        car->transform()->SetRotation(rotation);
    }
    // The controller stores its speeds apart from the body's velocity, so they are reset as well;
    // otherwise code reading them could still see the speed from before the jump.
    car->speed = 0.0f;
    car->forwardSpeed = 0.0f;
    return CommandResult::Ok();
}

CommandResult CmdHelp(ScriptCommand& cmd) {
    cmd.Print(Join(cmd.driver().CommandList(), " | "));
    return CommandResult::Ok();
}

// "ROLE CONNECTIONS CARS NETID": the local multiplayer state of this process.
CommandResult CmdNet(ScriptCommand& cmd) {
    // Without a Network system the line keeps its four fields, so a script can split it the same
    // way offline and online.
    const Network* network = cmd.engine().GetSystem<Network>();
    if (!network) {
        cmd.Print("offline 0 0 0");
        return CommandResult::Ok();
    }
    const NetworkIdentity* own = network->localPlayer();
    // The third number counts the network objects held by this process. The last is 0 while there
    // is no local player object, a number that netcar refuses.
    cmd.Print(std::string(network->roleName()) + " " + std::to_string(network->connectionCount()) + " " +
              std::to_string(network->objects().size()) + " " + std::to_string(own ? own->netId() : 0));
    return CommandResult::Ok();
}

// The path of the network object with that netId (for position and get).
CommandResult CmdNetCar(ScriptCommand& cmd) {
    auto id = cmd.WholeNumber(1);
    if (!id) return CommandResult::Fail(id.error());
    const Network* network = cmd.engine().GetSystem<Network>();
    // The range is tested before the cast because a larger number would wrap: 4294967297 would
    // become 1 and find the wrong object. With no network the lookup is skipped and the message
    // below covers that case too.
    const NetworkIdentity* object =
        network && *id > 0 && *id <= UINT32_MAX ? network->FindObject(static_cast<uint32_t>(*id)) : nullptr;
    // An identity may be found that has no game object, and then there is no path to print.
    if (!object || !object->gameObject())
        return CommandResult::Fail("no network object with netId " + cmd.arg(1));
    cmd.Print(object->gameObject()->path());
    return CommandResult::Ok();
}

// "SENT RECEIVED DROPPED FOREIGN": transport bytes so far, messages dropped as malformed, commands
// dropped for objects the sender does not own.
CommandResult CmdNetStats(ScriptCommand& cmd) {
    const Network* network = cmd.engine().GetSystem<Network>();
    // Prints zeros when there is no network, keeping the four fields in place.
    if (!network) {
        cmd.Print("0 0 0 0");
        return CommandResult::Ok();
    }
    cmd.Print(std::to_string(network->bytesSent()) + " " + std::to_string(network->bytesReceived()) + " " +
              std::to_string(network->droppedMessages()) + " " + std::to_string(network->foreignCommands()));
    return CommandResult::Ok();
}

// Steps frames until this process holds CARS network objects (at most SECONDS of unscaled time).
CommandResult CmdNetWait(ScriptCommand& cmd) {
    auto cars = cmd.WholeNumber(1);
    if (!cars) return CommandResult::Fail(cars.error());
    // The driver's own time limit applies unless the command gives one. An explicit limit must be
    // above 0, unlike for wait, which accepts 0.
    double timeout = cmd.driver().untilTimeout;
    if (cmd.argCount() > 2) {
        auto seconds = cmd.Number(2);
        if (!seconds) return CommandResult::Fail(seconds.error());
        if (*seconds <= 0 || *seconds > kMaxWait) return CommandResult::Fail("netwait: SECONDS out of range");
        timeout = *seconds;
    }
    Engine& engine = cmd.engine();
    const long long want = *cars;
    // The condition outlives this handler, so the wanted count is captured by value; the reference
    // is to the engine itself, which must exist for as long as the wait lasts. Looking the network
    // up on each check lets the command start before there is one, with a missing network counting
    // as 0 objects. The count must match exactly: with 3 objects present, "netwait 2" keeps
    // waiting.
    return CommandResult::Until(
        [&engine, want] {
            const Network* network = engine.GetSystem<Network>();
            return static_cast<long long>(network ? network->objects().size() : 0) == want;
        },
        timeout, std::to_string(want) + " networked cars");
}

}  // namespace

// Registers each word with its usage text, the fewest and most arguments, and its handler. These
// limits leave out the command word, while argCount() in the handlers includes it: pick's 2 to 4
// here are 3 to 5 there. Handlers read their required arguments without checking that they are
// present, so lowering a minimum needs a matching check in the handler.
void AddBuiltinCommands(ScriptDriver& driver) {
    driver.AddCommand("wait", "SECONDS", 1, 1, CmdWait);
    driver.AddCommand("frames", "N", 1, 1, CmdFrames);
    driver.AddCommand("click", "TARGET", 1, 1, CmdClick);
    driver.AddCommand("press", "TARGET", 1, 1, CmdPress);
    driver.AddCommand("release", "TARGET", 1, 1, CmdPress);
    driver.AddCommand("type", "TARGET TEXT", 2, 2, CmdType);
    driver.AddCommand("slide", "TARGET VALUE", 2, 2, CmdSlide);
    driver.AddCommand("toggle", "TARGET on|off", 2, 2, CmdSetToggle);
    driver.AddCommand("choose", "TARGET INDEX", 2, 2, CmdChoose);
    // The range covers three forms of different length, so the handlers check the exact count
    // themselves; the same holds for touch and teleport.
    driver.AddCommand("pick", "TARGET RRGGBB|R G B|at X Y", 2, 4, CmdPick);
    driver.AddCommand("drive", "gas|brake|steer|handbrake|nitro VALUE", 2, 2, CmdDrive);
    driver.AddCommand("key", "NAME down|up", 2, 2, CmdKey);
    driver.AddCommand("touch", "FINGER begin|move|end [X Y]", 2, 4, CmdTouch);
    // The argument is optional here because only the operation, looked up when the command runs,
    // tells whether it takes one.
    driver.AddCommand("call", "Type.Operation [ARG]", 1, 2, CmdCall);
    driver.AddCommand("text", "TARGET", 1, 1, CmdTextOf);
    driver.AddCommand("active", "TARGET", 1, 1, CmdActive);
    driver.AddCommand("interactable", "TARGET", 1, 1, CmdInteractable);
    driver.AddCommand("value", "TARGET", 1, 1, CmdValueOf);
    driver.AddCommand("color", "TARGET", 1, 1, CmdColorOf);
    driver.AddCommand("position", "TARGET", 1, 1, CmdPosition);
    // An index after the field is accepted too, as in "Type.field[2]", and is still part of the
    // one argument.
    driver.AddCommand("get", "Type.field", 1, 1, CmdGet);
    driver.AddCommand("scene", "", 0, 0, CmdScene);
    driver.AddCommand("find", "NAME", 1, 1, CmdFind);
    driver.AddCommand("log", "", 0, 0, CmdLogLines);
    driver.AddCommand("screenshot", "PATH", 1, 1, CmdScreenshot);
    driver.AddCommand("help", "", 0, 0, CmdHelp);
    driver.AddCommand("teleport", "TARGET | X Y Z [HEADING]", 1, 4, CmdTeleport);
    driver.AddCommand("net", "", 0, 0, CmdNet);
    driver.AddCommand("netcar", "N", 1, 1, CmdNetCar);
    driver.AddCommand("netwait", "CARS [SECONDS]", 1, 2, CmdNetWait);
    driver.AddCommand("netstats", "", 0, 0, CmdNetStats);
}

}  // namespace engine
