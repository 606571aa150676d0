#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptParser.h"
#include "engine/core/Result.h"

namespace engine {

/// How a script run ended. A failure names the line, the command as written and what went wrong.
struct ScriptRunResult {
    bool ok = true;
    int line = 0;
    std::string command;
    std::string message;

    /// "line 3 (click Canvas/Nope): no object at path 'Canvas/Nope'"; "ok" when it passed.
    std::string Describe() const;
};

/// Plays the game from an automation script: one command per line (see ScriptParser), run
/// between frames of the real game loop. Query commands print exactly one line each.
///
/// A TARGET is an object path ("Canvas/Garage/BuyButton": a root of the active scene or of the
/// surviving objects, then children; inactive objects included; the first path that matches in
/// child order) or a field reference `Type.field`, `Type.field[i]`, `Type.field/Child/Path`: the
/// object held by that field (a GameObject, a component's object, or element i of a list) of
/// the first active component of that registered type.
///
/// `wait SECONDS` counts unscaled time, so a paused game (timeScale 0) does not hang a script;
/// `frames N` counts frames. The built-in commands are listed by `help`; AddCommand adds more.
///
/// Two ways to run: Run / RunLine tick the engine themselves (tests, the headless loop); or
/// Load, then Step once per frame from an outer loop that ticks (the window).
class ScriptDriver {
public:
    explicit ScriptDriver(Engine& engine);

    Engine& engine() const { return *engine_; }

    /// Adds (or replaces) a command. `usage` is the argument synopsis ("TARGET VALUE"); the
    /// argument count is checked against minArgs/maxArgs (maxArgs -1: any) before the handler runs.
    void AddCommand(std::string name, std::string usage, int minArgs, int maxArgs, CommandHandler handler);
    bool HasCommand(std::string_view name) const;
    /// "name usage" for every command, sorted.
    std::vector<std::string> CommandList() const;

    /// Seconds per frame when the driver ticks the engine itself (default 1/60).
    void SetFrameDelta(float seconds) { frameDelta_ = seconds; }
    float frameDelta() const { return frameDelta_; }
    /// Saves a screenshot (window mode); fails with why not. Unset: "no window".
    using ScreenshotHandler = std::function<Result<void>(const std::filesystem::path&)>;
    void SetScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }
    const ScreenshotHandler& screenshotHandler() const { return screenshot_; }
    /// Unscaled seconds a condition wait may take before it fails (default 60).
    double untilTimeout = 60.0;

    // ---- The driver ticks ----
    /// Parses and runs a whole script, ticking the engine for waits; stops at the first failure.
    ScriptRunResult Run(std::string_view script, std::ostream& out);
    /// Runs one line (its waits included), as line `lineNumber`.
    ScriptRunResult RunLine(std::string_view line, std::ostream& out, int lineNumber = 1);

    // ---- An outer loop ticks ----
    /// Parses a script for stepping; a syntax error ends the run at once (see result()).
    bool Load(std::string_view script);
    enum class StepStatus { NeedFrame, Finished, Failed };
    /// Runs commands until one waits for frames (NeedFrame: tick once, then call again) or the
    /// script ends or fails.
    StepStatus Step(std::ostream& out);
    /// The outcome so far (final once Step returned Finished or Failed).
    const ScriptRunResult& result() const { return result_; }
    /// Line number of the command running or waiting (0 before the first).
    int currentLine() const { return currentLine_; }

    // ---- Lookups shared by the commands ----
    Result<GameObject*> ResolveTarget(std::string_view target) const;
    /// The first active, enabled component whose registered type (or a base) is `typeName`.
    Result<Component*> FindActiveComponent(std::string_view typeName) const;
    /// Every object (inactive ones too) with this name, in hierarchy order.
    std::vector<GameObject*> FindAllNamed(std::string_view name) const;

private:
    struct Command {
        std::string usage;
        int minArgs;
        int maxArgs;
        CommandHandler handler;
    };
    struct Wait {
        int64_t untilFrame = 0;
        double untilTime = 0.0;
        std::function<bool()> until;
        double deadline = 0.0;
        double timeout = 0.0;
        std::string awaited;
    };

    // Runs one parsed line; false when it failed (result_ filled).
    bool Execute(const ScriptLine& line, std::ostream& out);
    // Whether the current wait is over; false with result_ filled when it timed out.
    bool WaitOver(bool& failed);
    void Fail(const ScriptLine& line, std::string message);
    Result<GameObject*> ResolveFieldReference(std::string_view target) const;
    void RegisterBuiltins();

    Engine* engine_;
    float frameDelta_ = 1.0f / 60.0f;
    ScreenshotHandler screenshot_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    std::optional<Wait> wait_;
    ScriptRunResult result_;
    int currentLine_ = 0;
    bool finished_ = true;
};

/// Adds the built-in commands (scene, UI, input, queries) to a driver; the constructor calls it.
void AddBuiltinCommands(ScriptDriver& driver);

}  // namespace engine
