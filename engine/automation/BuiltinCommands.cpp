#include <string>
#include <vector>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {

// Frames a single `frames` command may ask for: a day at 60 fps. Larger counts are typos.
constexpr long long kMaxFrames = 60LL * 60 * 60 * 24;
// Seconds a single `wait` may ask for.
constexpr double kMaxWait = 60.0 * 60 * 24;

CommandResult FromUi(const UiResult& r) {
    return r.ok() ? CommandResult::Ok() : CommandResult::Fail(r.error);
}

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
        return c != nullptr && c->gameObject() != nullptr ? c->gameObject()->path() : "null";
    }
    template <class T>
    std::string operator()(const std::vector<T>& list) const {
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

Result<FieldName> ParseFieldName(std::string_view text) {
    size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
        return Result<FieldName>::Fail("expected Type.field, got '" + std::string(text) + "'");
    }
    FieldName name{std::string(text.substr(0, dot)), std::string(text.substr(dot + 1)), std::nullopt};
    if (size_t open = name.field.find('['); open != std::string::npos) {
        std::string digits = name.field.substr(open + 1);
        if (digits.empty() || digits.back() != ']') {
            return Result<FieldName>::Fail("bad index in '" + std::string(text) + "'");
        }
        digits.pop_back();
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() > 9) {
            return Result<FieldName>::Fail("bad index in '" + std::string(text) + "'");
        }
        name.index = std::stoul(digits);
        name.field.resize(open);
    }
    return name;
}

// ---- Time ----

CommandResult CmdWait(ScriptCommand& cmd) {
    auto seconds = cmd.Number(1);
    if (!seconds) return CommandResult::Fail(seconds.error());
    if (*seconds < 0 || *seconds > kMaxWait) return CommandResult::Fail("wait needs 0 to 86400 seconds");
    return CommandResult::Seconds(*seconds);
}

CommandResult CmdFrames(ScriptCommand& cmd) {
    auto count = cmd.WholeNumber(1);
    if (!count) return CommandResult::Fail(count.error());
    if (*count < 0 || *count > kMaxFrames) return CommandResult::Fail("frames needs 0 to 5184000 frames");
    return CommandResult::Frames(static_cast<int>(*count));
}

// ---- Widgets ----

CommandResult CmdClick(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    return FromUi(UI::Click(**target));
}

CommandResult CmdPress(ScriptCommand& cmd) {
    auto button = cmd.TargetWith<Button>(1, "Button");
    if (!button) return CommandResult::Fail(button.error());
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
    if (*index < 0 || *index > 1'000'000) return CommandResult::Fail("no option " + cmd.arg(2));
    return FromUi(UI::ChooseDropdown(**dropdown, static_cast<int>(*index)));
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
    double lo = steer ? -1.0 : 0.0;
    if (*value < lo || *value > 1.0) {
        return CommandResult::Fail(axis + " must be between " + FormatNumber(lo) + " and 1, not " +
                                   cmd.arg(2));
    }
    cmd.engine().input().SetAxis(axis, static_cast<float>(*value));
    return CommandResult::Ok();
}

CommandResult CmdKey(ScriptCommand& cmd) {
    auto key = KeyFromName(cmd.arg(1));
    if (!key) return CommandResult::Fail("unknown key '" + cmd.arg(1) + "'");
    const std::string& state = cmd.arg(2);
    if (state != "down" && state != "up")
        return CommandResult::Fail("expected down or up, got '" + state + "'");
    cmd.engine().input().SetKey(*key, state == "down");
    return CommandResult::Ok();
}

CommandResult CmdTouch(ScriptCommand& cmd) {
    auto finger = cmd.WholeNumber(1);
    if (!finger || *finger < 0 || *finger > 9)
        return CommandResult::Fail("expected a finger 0 to 9, got '" + cmd.arg(1) + "'");
    const std::string& phase = cmd.arg(2);
    Input& input = cmd.engine().input();
    int id = static_cast<int>(*finger);
    if (phase == "end") {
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
    if (!name || name->index) return CommandResult::Fail("expected Type.Operation, got '" + cmd.arg(1) + "'");
    auto component = cmd.driver().FindActiveComponent(name->type);
    if (!component) return CommandResult::Fail(component.error());
    const OperationInfo* op = (*component)->Type().FindOperation(name->field);
    if (op == nullptr) return CommandResult::Fail(name->type + " has no operation '" + name->field + "'");
    Value arg;
    if (op->argKind == ValueKind::None) {
        if (cmd.argCount() > 2) return CommandResult::Fail(cmd.arg(1) + " takes no argument");
    } else {
        if (cmd.argCount() < 3) {
            return CommandResult::Fail(cmd.arg(1) + " needs a " + std::string(KindName(op->argKind)) +
                                       " argument");
        }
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
    std::optional<std::string> error;
    cmd.engine().Guarded(target, "call " + name->field,
                         [&] { error = InvokeOperation(*target, name->field, arg); });
    if (error) return CommandResult::Fail(*error);
    return CommandResult::Ok();
}

// ---- Queries ----

CommandResult CmdTextOf(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    GameObject& o = **target;
    if (auto* text = o.GetComponent<Text>()) {
        cmd.Print(text->text);
    } else if (auto* field = o.GetComponent<InputField>()) {
        cmd.Print(field->text());
    } else if (auto* dropdown = o.GetComponent<Dropdown>()) {
        int v = dropdown->value();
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
    cmd.Print((*target)->activeInHierarchy() ? "1" : "0");
    return CommandResult::Ok();
}

CommandResult CmdInteractable(ScriptCommand& cmd) {
    auto selectable = cmd.TargetWith<Selectable>(1, "Button, Toggle, Slider, InputField or Dropdown");
    if (!selectable) return CommandResult::Fail(selectable.error());
    cmd.Print((*selectable)->interactable ? "1" : "0");
    return CommandResult::Ok();
}

CommandResult CmdValueOf(ScriptCommand& cmd) {
    auto target = cmd.Target(1);
    if (!target) return CommandResult::Fail(target.error());
    GameObject& o = **target;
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
    cmd.Print(FormatValue((*target)->transform()->position()));
    return CommandResult::Ok();
}

CommandResult CmdGet(ScriptCommand& cmd) {
    auto name = ParseFieldName(cmd.arg(1));
    if (!name) return CommandResult::Fail(name.error());
    auto component = cmd.driver().FindActiveComponent(name->type);
    if (!component) return CommandResult::Fail(component.error());
    auto value = GetField(**component, name->field);
    if (!value) return CommandResult::Fail(value.error());
    if (name->index) {
        std::string text = FormatValue(*value);
        auto element = [&](const auto& list) -> CommandResult {
            if (*name->index >= list.size()) {
                return CommandResult::Fail(name->type + "." + name->field + " has " +
                                           std::to_string(list.size()) + " elements, no [" +
                                           std::to_string(*name->index) + "]");
            }
            cmd.Print(FormatValue(Value(list[*name->index])));
            return CommandResult::Ok();
        };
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
    for (GameObject* o : cmd.driver().FindAllNamed(cmd.arg(1))) paths.push_back(o->path());
    cmd.Print(Join(paths, " "));
    return CommandResult::Ok();
}

CommandResult CmdLogLines(ScriptCommand& cmd) {
    cmd.Print(Join(cmd.engine().log().TakeRecent(), " | "));
    return CommandResult::Ok();
}

CommandResult CmdScreenshot(ScriptCommand& cmd) {
    const auto& handler = cmd.driver().screenshotHandler();
    if (!handler) return CommandResult::Fail("no window");
    if (auto error = handler(cmd.arg(1))) return CommandResult::Fail(*error);
    // A window saves what it shows after the next frame is drawn: let that frame happen.
    return CommandResult::Frames(1);
}

CommandResult CmdHelp(ScriptCommand& cmd) {
    cmd.Print(Join(cmd.driver().CommandList(), " | "));
    return CommandResult::Ok();
}

// "ROLE CONNECTIONS CARS NETID": the local multiplayer state of this process.
CommandResult CmdNet(ScriptCommand& cmd) {
    const Network* network = cmd.engine().GetSystem<Network>();
    if (!network) {
        cmd.Print("offline 0 0 0");
        return CommandResult::Ok();
    }
    const NetworkIdentity* own = network->localPlayer();
    cmd.Print(std::string(network->roleName()) + " " + std::to_string(network->connectionCount()) + " " +
              std::to_string(network->objects().size()) + " " + std::to_string(own ? own->netId() : 0));
    return CommandResult::Ok();
}

// The path of the network object with that netId (for position and get).
CommandResult CmdNetCar(ScriptCommand& cmd) {
    auto id = cmd.WholeNumber(1);
    if (!id) return CommandResult::Fail(id.error());
    const Network* network = cmd.engine().GetSystem<Network>();
    const NetworkIdentity* object =
        network && *id > 0 && *id <= UINT32_MAX ? network->FindObject(static_cast<uint32_t>(*id)) : nullptr;
    if (!object || !object->gameObject())
        return CommandResult::Fail("no network object with netId " + cmd.arg(1));
    cmd.Print(object->gameObject()->path());
    return CommandResult::Ok();
}

// "SENT RECEIVED DROPPED FOREIGN": transport bytes so far, messages dropped as malformed, commands
// dropped for objects the sender does not own.
CommandResult CmdNetStats(ScriptCommand& cmd) {
    const Network* network = cmd.engine().GetSystem<Network>();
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
    double timeout = cmd.driver().untilTimeout;
    if (cmd.argCount() > 2) {
        auto seconds = cmd.Number(2);
        if (!seconds) return CommandResult::Fail(seconds.error());
        if (*seconds <= 0 || *seconds > kMaxWait) return CommandResult::Fail("netwait: SECONDS out of range");
        timeout = *seconds;
    }
    Engine& engine = cmd.engine();
    const long long want = *cars;
    return CommandResult::Until(
        [&engine, want] {
            const Network* network = engine.GetSystem<Network>();
            return static_cast<long long>(network ? network->objects().size() : 0) == want;
        },
        timeout, std::to_string(want) + " networked cars");
}

}  // namespace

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
    driver.AddCommand("drive", "gas|brake|steer|handbrake|nitro VALUE", 2, 2, CmdDrive);
    driver.AddCommand("key", "NAME down|up", 2, 2, CmdKey);
    driver.AddCommand("touch", "FINGER begin|move|end [X Y]", 2, 4, CmdTouch);
    driver.AddCommand("call", "Type.Operation [ARG]", 1, 2, CmdCall);
    driver.AddCommand("text", "TARGET", 1, 1, CmdTextOf);
    driver.AddCommand("active", "TARGET", 1, 1, CmdActive);
    driver.AddCommand("interactable", "TARGET", 1, 1, CmdInteractable);
    driver.AddCommand("value", "TARGET", 1, 1, CmdValueOf);
    driver.AddCommand("color", "TARGET", 1, 1, CmdColorOf);
    driver.AddCommand("position", "TARGET", 1, 1, CmdPosition);
    driver.AddCommand("get", "Type.field", 1, 1, CmdGet);
    driver.AddCommand("scene", "", 0, 0, CmdScene);
    driver.AddCommand("find", "NAME", 1, 1, CmdFind);
    driver.AddCommand("log", "", 0, 0, CmdLogLines);
    driver.AddCommand("screenshot", "PATH", 1, 1, CmdScreenshot);
    driver.AddCommand("help", "", 0, 0, CmdHelp);
    driver.AddCommand("net", "", 0, 0, CmdNet);
    driver.AddCommand("netcar", "N", 1, 1, CmdNetCar);
    driver.AddCommand("netwait", "CARS [SECONDS]", 1, 2, CmdNetWait);
    driver.AddCommand("netstats", "", 0, 0, CmdNetStats);
}

}  // namespace engine
