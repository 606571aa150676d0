/*
 * Runs text scripts against an engine, command by command, and turns command arguments into
 * numbers, switches and game objects. Load or RunLine fills the line list and clears the previous
 * run's state. Step then executes lines until the script ends, fails, or a command's result asks
 * for a wait. While Step returns NeedFrame, its caller has to tick the engine and call it again,
 * as Run and RunLine do. The outcome is kept in one stored result, and the first failure ends the
 * run until the next Load or RunLine.
 */
#include "engine/automation/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// Returns at least one part: "UI/Menu" gives "UI" and "Menu", and an empty path gives one empty
// part. The parts are views into path, so its text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        // After a trailing slash, start equals the path's length. That is still a valid position
        // for substr and yields an empty last part, which CheckPath then rejects.
        start = slash + 1;
    }
    return parts;
}

// The first object matching parts[index..] among `candidates` and below, in child order; a
// branch that matches a name but not the rest of the path gives way to the next one.
GameObject* MatchPath(const std::vector<GameObject*>& candidates, const std::vector<std::string_view>& parts,
                      size_t index) {
    for (GameObject* object : candidates) {
        // Objects already scheduled for destruction are passed over, so a live object of the same
        // name further on can still match.
        if (object == nullptr || object->destroyScheduled() || object->name() != parts[index]) continue;
        // For "UI/Menu", index 0 matches "UI" and goes on into its children with index 1, which is
        // the last part, so the "Menu" found there is the answer.
        if (index + 1 == parts.size()) return object;
        std::vector<GameObject*> children;
        for (size_t i = 0; i < object->childCount(); ++i) children.push_back(object->GetChild(i));
        if (GameObject* found = MatchPath(children, parts, index + 1)) return found;
    }
    return nullptr;
}

// Copies out plain pointers for MatchPath; the scene goes on owning the objects, so the list is
// only for immediate use.
std::vector<GameObject*> RootsOf(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (const auto& root : scene.rootObjects()) roots.push_back(root.get());
    return roots;
}

// The path is relative: its first part is compared with the children of from, not with from
// itself.
GameObject* FindChildPath(GameObject& from, const std::vector<std::string_view>& parts) {
    std::vector<GameObject*> children;
    for (size_t i = 0; i < from.childCount(); ++i) children.push_back(from.GetChild(i));
    return MatchPath(children, parts, 0);
}

// Rejects "/UI", "UI/" and "UI//Menu" alike, since each of them splits into at least one empty
// part. The error quotes whole, so the user sees the text as typed.
Result<void> CheckPath(const std::vector<std::string_view>& parts, std::string_view whole) {
    for (std::string_view p : parts) {
        if (p.empty()) return Error{"bad path '" + std::string(whole) + "' (empty name between '/')"};
    }
    return {};
}

}  // namespace

// ---- Formatting ----

std::string FormatNumber(double value) {
    if (value == 0.0) return "0";  // also -0
    char buf[64];
    float asFloat = static_cast<float>(value);
    std::to_chars_result r;
    // A float widened to double carries extra digits: 0.1f would print as 0.10000000149011612.
    // When the value survives the round trip through float, it is formatted as a float and gives
    // "0.1"; otherwise the double's own shortest form is used.
    if (std::isfinite(asFloat) && static_cast<double>(asFloat) == value) {
        r = std::to_chars(buf, buf + sizeof buf, asFloat);
    } else {
        r = std::to_chars(buf, buf + sizeof buf, value);
    }
    // std::to_chars writes no terminating zero, so the string's end must come from r.ptr.
    return std::string(buf, r.ptr);
}

// Small negative values such as -0.0004 round to "-0.000"; the sign is dropped so that zero has
// one spelling in the output.
std::string FormatFixed3(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string text = buf;
    if (text == "-0.000") text = "0.000";
    return text;
}

// ---- ScriptCommand ----

Engine& ScriptCommand::engine() const {
    return driver_->engine();
}

// A missing argument becomes an error here, whereas arg() would throw for the same index.
Result<GameObject*> ScriptCommand::Target(size_t index) const {
    if (index >= args_->size()) return Result<GameObject*>::Fail("missing target");
    return driver_->ResolveTarget((*args_)[index]);
}

Result<double> ScriptCommand::Number(size_t index) const {
    if (index >= args_->size()) return Result<double>::Fail("missing number");
    const std::string& text = (*args_)[index];
    double value = 0.0;
    const char* begin = text.data();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over first.
    if (!text.empty() && text[0] == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text must be used up, so "5px" fails although 5 was read. "inf" and "nan" do
    // parse, which is why the finite test is needed as well.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return Result<double>::Fail("expected a number, got '" + text + "'");
    }
    return value;
}

// Parsing stops at the first character that isn't a digit, so "3.0" is refused rather than cut to
// 3. A value too large for long long is an error too, and a leading plus is not accepted here.
Result<long long> ScriptCommand::WholeNumber(size_t index) const {
    if (index >= args_->size()) return Result<long long>::Fail("missing whole number");
    const std::string& text = (*args_)[index];
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return Result<long long>::Fail("expected a whole number, got '" + text + "'");
    }
    return value;
}

// The comparison is exact, so "On" or "TRUE" is an error.
Result<bool> ScriptCommand::Switch(size_t index) const {
    if (index >= args_->size()) return Result<bool>::Fail("missing on/off");
    const std::string& text = (*args_)[index];
    if (text == "on" || text == "1" || text == "true") return true;
    if (text == "off" || text == "0" || text == "false") return false;
    return Result<bool>::Fail("expected on or off, got '" + text + "'");
}

void ScriptCommand::Print(std::string_view line) const {
    // One line per answer: a value with a line break in it would read as two answers.
    std::string text(line);
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    *out_ << text << '\n';
    // Flushed per line so that a program reading the output gets the answer before further frames
    // or commands run.
    out_->flush();
}

// ---- ScriptRunResult ----

std::string ScriptRunResult::Describe() const {
    if (ok) return "ok";
    return "line " + std::to_string(line) + " (" + command + "): " + message;
}

// ---- ScriptDriver ----

ScriptDriver::ScriptDriver(Engine& engine) : engine_(&engine) {
    AddBuiltinCommands(*this);
}

// A negative maxArgs means no upper limit. Neither limit counts the command name itself.
void ScriptDriver::AddCommand(std::string name, std::string usage, int minArgs, int maxArgs,
                              CommandHandler handler) {
    commands_[std::move(name)] = Command{std::move(usage), minArgs, maxArgs, std::move(handler)};
}

bool ScriptDriver::HasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

std::vector<std::string> ScriptDriver::CommandList() const {
    std::vector<std::string> list;
    for (const auto& [name, command] : commands_)
        list.push_back(command.usage.empty() ? name : name + " " + command.usage);
    return list;
}

ScriptRunResult ScriptDriver::Run(std::string_view script, std::ostream& out) {
    // The return value can be ignored: after a syntax error Load has already marked the run
    // finished, so Step returns Failed at once and the stored result holds the error.
    Load(script);
    while (Step(out) == StepStatus::NeedFrame) engine_->Tick(frameDelta_);
    return result_;
}

// Replaces any loaded script and drops a pending wait. The line is run to its end, including the
// frames it waits for, and lineNumber is what failures report.
ScriptRunResult ScriptDriver::RunLine(std::string_view line, std::ostream& out, int lineNumber) {
    ScriptParser::LineResult parsed = ScriptParser::ParseLine(line);
    lines_.clear();
    next_ = 0;
    wait_.reset();
    currentLine_ = lineNumber;
    result_ = ScriptRunResult{};
    if (parsed.error) {
        result_ = ScriptRunResult{false, lineNumber, parsed.text, *parsed.error};
        finished_ = true;
        return result_;
    }
    // A line without arguments, such as a blank one, is not queued, because Execute reads args[0].
    // Step then finds nothing to do and finishes.
    if (!parsed.args.empty())
        lines_.push_back(ScriptLine{lineNumber, std::move(parsed.args), std::move(parsed.text)});
    finished_ = false;
    while (Step(out) == StepStatus::NeedFrame) engine_->Tick(frameDelta_);
    return result_;
}

bool ScriptDriver::Load(std::string_view script) {
    ParsedScript parsed = ScriptParser::Parse(script);
    lines_ = std::move(parsed.lines);
    next_ = 0;
    wait_.reset();
    currentLine_ = 0;
    result_ = ScriptRunResult{};
    finished_ = false;
    // A syntax error anywhere stops the whole script before its first command, so no script runs
    // halfway up to a bad line.
    if (parsed.error) {
        result_ = ScriptRunResult{false, parsed.error->line, "", "syntax error: " + parsed.error->message};
        finished_ = true;
        return false;
    }
    return true;
}

// Only records the failure; callers still have to return their own failure value. Once finished_
// is set, Step repeats this result until a new script or line is loaded.
void ScriptDriver::Fail(const ScriptLine& line, std::string message) {
    result_ = ScriptRunResult{false, line.number, line.text, std::move(message)};
    finished_ = true;
}

// Returns true when the wait has ended, for better or worse; failed tells which, and the failure
// is then already recorded. Needs wait_ to be set, and leaves resetting it to Step.
bool ScriptDriver::WaitOver(bool& failed) {
    failed = false;
    const Wait& w = *wait_;
    const Time& time = engine_->time();
    // The limits add up: the frame count and the time must both be reached before the condition is
    // looked at. For a limit that was not asked for, the stored value is the moment the wait
    // began, so it passes at once.
    if (time.frameCount() < w.untilFrame) return false;
    // A little slack: sixty frames of 1/60 s add up to a hair under one second in float.
    if (time.unscaledTimeAsDouble() < w.untilTime - 1e-6) return false;
    if (w.until) {
        bool done = false;
        std::string error;
        try {
            done = w.until();
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) {
            failed = true;
            // Step moves next_ on before it executes a line, so next_ - 1 is the line that started
            // this wait.
            Fail(lines_[next_ - 1], "waiting for " + w.awaited + ": " + error);
            return true;
        }
        // Tested before the deadline, so a condition that comes true on the very frame the time
        // runs out still counts as success.
        if (done) return true;
        if (time.unscaledTimeAsDouble() >= w.deadline) {
            failed = true;
            Fail(lines_[next_ - 1],
                 "timed out after " + FormatNumber(w.timeout) + " s waiting for " + w.awaited);
            return true;
        }
        return false;
    }
    return true;
}

ScriptDriver::StepStatus ScriptDriver::Step(std::ostream& out) {
    // Calling Step again after the end is harmless: it runs nothing and repeats the outcome.
    if (finished_) return result_.ok ? StepStatus::Finished : StepStatus::Failed;
    // A wait left from an earlier call must end before the next line may run.
    if (wait_) {
        bool failed = false;
        if (!WaitOver(failed)) return StepStatus::NeedFrame;
        wait_.reset();
        if (failed) return StepStatus::Failed;
    }
    while (next_ < lines_.size()) {
        // Looked at before each line but not during a wait, so a wait in progress runs to its own
        // end first. A quit requested by the last line leaves nothing to skip and is not
        // mentioned.
        if (engine_->quitRequested()) {
            finished_ = true;
            result_ = ScriptRunResult{};
            result_.message = "the game quit before line " + std::to_string(lines_[next_].number);
            return StepStatus::Finished;
        }
        const ScriptLine& line = lines_[next_++];
        currentLine_ = line.number;
        if (!Execute(line, out)) return StepStatus::Failed;
        // The new wait is checked straight away, so a condition that already holds lets the next
        // line run in the same frame.
        if (wait_) {
            bool failed = false;
            if (!WaitOver(failed)) return StepStatus::NeedFrame;
            wait_.reset();
            if (failed) return StepStatus::Failed;
        }
    }
    finished_ = true;
    result_ = ScriptRunResult{};
    return StepStatus::Finished;
}

// Returns false once a failure is recorded. On true the command has run, and wait_ is set if it
// asked for time to pass.
bool ScriptDriver::Execute(const ScriptLine& line, std::ostream& out) {
    const std::string& name = line.args[0];
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        Fail(line, "unknown command '" + name + "'");
        return false;
    }
    const Command& command = it->second;
    // The name is the first entry of args, so a line with three entries has given two arguments.
    int given = static_cast<int>(line.args.size()) - 1;
    if (given < command.minArgs || (command.maxArgs >= 0 && given > command.maxArgs)) {
        Fail(line, "usage: " + name + (command.usage.empty() ? "" : " " + command.usage));
        return false;
    }
    // The context refers to line.args inside lines_, so a handler must not call Load, Run or
    // RunLine on this driver, as they replace that list while it is in use.
    ScriptCommand context(*this, line.args, out);
    CommandResult result;
    try {
        result = command.handler(context);
    } catch (const std::exception& e) {
        // A failing game operation inside a command ends the command, as it would end a hook.
        result = CommandResult::Fail(std::string("failed: ") + e.what());
    }
    if (result.error) {
        Fail(line, std::move(*result.error));
        return false;
    }
    const Time& time = engine_->time();
    if (result.frames > 0 || result.seconds > 0.0 || result.until) {
        Wait w;
        // With frameCount at 100, a request for 3 frames waits until it reads 103. Negative
        // requests count as zero, so they cannot put a limit in the past.
        w.untilFrame = time.frameCount() + std::max(result.frames, 0);
        w.untilTime = time.unscaledTimeAsDouble() + std::max(result.seconds, 0.0);
        w.until = std::move(result.until);
        // A command that gives no positive timeout gets the driver's untilTimeout. The deadline
        // counts from now and matters only when there is a condition.
        double timeout = result.timeout > 0.0 ? result.timeout : untilTimeout;
        w.deadline = time.unscaledTimeAsDouble() + timeout;
        w.timeout = timeout;
        w.awaited = std::move(result.awaited);
        wait_ = std::move(w);
    }
    return true;
}

// ---- Lookups ----

Result<GameObject*> ScriptDriver::ResolveTarget(std::string_view target) const {
    if (target.empty()) return Result<GameObject*>::Fail("empty target");
    std::string_view first = target.substr(0, target.find('/'));
    // Only the part before the first slash decides. "Door.001" stays an object name unless "Door"
    // is a registered type; if it is, the target is read as a field reference and is not retried
    // as a path.
    if (size_t dot = first.find('.'); dot != std::string_view::npos && dot > 0) {
        if (TypeRegistry::Find(first.substr(0, dot)) != nullptr) return ResolveFieldReference(target);
    }
    std::vector<std::string_view> parts = SplitPath(target);
    if (auto checked = CheckPath(parts, target); !checked) return Result<GameObject*>::Fail(checked.error());
    // The active scene comes first, so its object wins when both scenes have one at the same path.
    if (GameObject* found = MatchPath(RootsOf(engine_->activeScene()), parts, 0)) return found;
    if (GameObject* found = MatchPath(RootsOf(engine_->survivorScene()), parts, 0)) return found;
    return Result<GameObject*>::Fail("no object at path '" + std::string(target) + "'");
}

// Reports a type name that isn't registered separately from a known type with no active component,
// so a typing mistake can be told from a game state.
Result<Component*> ScriptDriver::FindActiveComponent(std::string_view typeName) const {
    if (TypeRegistry::Find(typeName) == nullptr) {
        return Result<Component*>::Fail("unknown component type '" + std::string(typeName) + "'");
    }
    Component* found = nullptr;
    engine_->VisitObjects(false, [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (c->isActiveAndEnabled() && c->Type().IsA(typeName)) {
                found = c.get();
                return false;
            }
        }
        return true;
    });
    if (found == nullptr) return Result<Component*>::Fail("no active " + std::string(typeName));
    return found;
}

// "Board.cells[2]/Icon" splits into type "Board", field "cells", index 2 and the rest "Icon". The
// text before the first slash must contain a dot, which ResolveTarget has checked.
Result<GameObject*> ScriptDriver::ResolveFieldReference(std::string_view target) const {
    using R = Result<GameObject*>;
    size_t slash = target.find('/');
    std::string_view reference = target.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    size_t dot = reference.find('.');
    std::string_view typeName = reference.substr(0, dot);
    std::string_view fieldName = reference.substr(dot + 1);
    std::optional<size_t> index;
    if (size_t open = fieldName.find('['); open != std::string_view::npos) {
        if (fieldName.back() != ']') return R::Fail("bad field reference '" + std::string(reference) + "'");
        // For "cells[12]" the bracket is at 5 and the size is 9, so 9 - 5 - 2 = 2 characters
        // remain: "12".
        std::string_view digits = fieldName.substr(open + 1, fieldName.size() - open - 2);
        size_t i = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // Empty brackets, a minus sign and trailing characters all end up here, since the index is
        // parsed as unsigned and must fill the brackets.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            return R::Fail("bad index in '" + std::string(reference) + "'");
        }
        index = i;
        fieldName = fieldName.substr(0, open);
    }
    auto component = FindActiveComponent(typeName);
    if (!component) return R::Fail(component.error());
    // The field is looked up on the type of the component that was found, not on the type name in
    // the target.
    const FieldInfo* field = (*component)->Type().FindField(fieldName);
    if (field == nullptr) {
        return R::Fail(std::string(typeName) + " has no field '" + std::string(fieldName) + "'");
    }
    Value value = field->get(**component);
    GameObject* object = nullptr;
    std::string name = std::string(typeName) + "." + std::string(fieldName);
    // Gives the error text for a list access, or nothing if the index is good. Indices start at 0,
    // so a list of 3 has no [3]. It must run before the element is read.
    auto element = [&](size_t size) -> std::optional<std::string> {
        if (!index) return name + " is a list: name an element as " + name + "[i]";
        if (*index >= size) {
            return name + " has " + std::to_string(size) + " elements, no [" + std::to_string(*index) + "]";
        }
        return std::nullopt;
    };
    if (auto* o = std::get_if<GameObject*>(&value)) {
        object = *o;
    } else if (auto* c = std::get_if<Component*>(&value)) {
        // A null component leaves object null, to be reported by the common null check below
        // instead of being dereferenced.
        object = *c != nullptr ? (*c)->gameObject() : nullptr;
    } else if (auto* os = std::get_if<std::vector<GameObject*>>(&value)) {
        if (auto bad = element(os->size())) return R::Fail(*bad);
        object = (*os)[*index];
    } else if (auto* cs = std::get_if<std::vector<Component*>>(&value)) {
        if (auto bad = element(cs->size())) return R::Fail(*bad);
        Component* c2 = (*cs)[*index];
        object = c2 != nullptr ? c2->gameObject() : nullptr;
    } else {
        return R::Fail(name + " holds a " + std::string(KindName(KindOf(value))) + ", not an object");
    }
    // Comes before the null check, so an index on a single-object field is reported as such even
    // when the field is null.
    if (index && (std::holds_alternative<GameObject*>(value) || std::holds_alternative<Component*>(value))) {
        return R::Fail(name + " is not a list");
    }
    if (object == nullptr) {
        return R::Fail(name + (index ? "[" + std::to_string(*index) + "]" : std::string()) + " is null");
    }
    if (rest.empty()) return object;
    std::vector<std::string_view> parts = SplitPath(rest);
    // The error quotes the whole target rather than only the part after the field reference.
    if (auto checked = CheckPath(parts, target); !checked) return R::Fail(checked.error());
    if (GameObject* found = FindChildPath(*object, parts)) return found;
    return R::Fail("no object at path '" + std::string(rest) + "' below " + object->path() + " (" +
                   std::string(target) + ")");
}

// Gathers every match the visit offers, where ResolveTarget stops at the first. Objects scheduled
// for destruction are left out, as in MatchPath, and no match gives an empty list. The pointers
// are not owned.
std::vector<GameObject*> ScriptDriver::FindAllNamed(std::string_view name) const {
    std::vector<GameObject*> found;
    engine_->VisitObjects(true, [&](GameObject& o) {
        if (o.name() == name && !o.destroyScheduled()) found.push_back(&o);
        return true;
    });
    return found;
}

}  // namespace engine
