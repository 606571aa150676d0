#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Result.h"

namespace engine {

class Engine;
class ScriptDriver;

/// What a command asks of the driver once it has run: go on, fail the run, or let frames pass
/// before the next command (a number of frames, unscaled seconds, or until a condition holds).
struct CommandResult {
    std::optional<std::string> error;
    int frames = 0;
    double seconds = 0.0;
    std::function<bool()> until;
    /// For `until`: unscaled seconds after which the run fails, and what was awaited.
    double timeout = 0.0;
    std::string awaited;

    static CommandResult Ok() { return {}; }
    static CommandResult Fail(std::string message) {
        CommandResult r;
        r.error = std::move(message);
        return r;
    }
    static CommandResult Frames(int count) {
        CommandResult r;
        r.frames = count;
        return r;
    }
    /// Steps frames until this much unscaled time has passed (a paused game still moves on).
    static CommandResult Seconds(double seconds) {
        CommandResult r;
        r.seconds = seconds;
        return r;
    }
    /// Steps frames until `condition` holds (checked before each frame), failing after `timeout`.
    static CommandResult Until(std::function<bool()> condition, double timeout, std::string awaited) {
        CommandResult r;
        r.until = std::move(condition);
        r.timeout = timeout;
        r.awaited = std::move(awaited);
        return r;
    }
};

/// One command line being run: its arguments and helpers for the usual argument kinds.
/// Query commands print their answer with Print (exactly one line each).
class ScriptCommand {
public:
    ScriptCommand(ScriptDriver& driver, const std::vector<std::string>& args, std::ostream& out)
        : driver_(&driver), args_(&args), out_(&out) {}

    ScriptDriver& driver() const { return *driver_; }
    Engine& engine() const;
    /// The command name is arg(0); its arguments follow.
    const std::string& arg(size_t index) const { return args_->at(index); }
    size_t argCount() const { return args_->size(); }
    const std::vector<std::string>& args() const { return *args_; }

    /// The object named by argument `index`: a path or a field reference (see ScriptDriver).
    Result<GameObject*> Target(size_t index) const;
    /// The component of type T on the target, or an error naming what is missing.
    template <class T>
    Result<T*> TargetWith(size_t index, std::string_view typeName) const;
    /// A finite number / a whole number; an error quotes the argument.
    Result<double> Number(size_t index) const;
    Result<long long> WholeNumber(size_t index) const;
    /// on/off, 1/0, true/false.
    Result<bool> Switch(size_t index) const;

    /// Writes one output line.
    void Print(std::string_view line) const;

private:
    ScriptDriver* driver_;
    const std::vector<std::string>* args_;
    std::ostream* out_;
};

/// Runs one command; returns what the driver should do next.
using CommandHandler = std::function<CommandResult(ScriptCommand&)>;

/// Number formats of the driver's output: shortest text that reads back as the same float
/// ("0.5", "3"); fixed three decimals ("0.500").
std::string FormatNumber(double value);
std::string FormatFixed3(double value);

template <class T>
Result<T*> ScriptCommand::TargetWith(size_t index, std::string_view typeName) const {
    auto target = Target(index);
    if (!target) return Result<T*>::Fail(target.error());
    if (auto* component = (*target)->template GetComponent<T>()) return component;
    return Result<T*>::Fail("object " + (*target)->path() + " has no " + std::string(typeName));
}

}  // namespace engine
