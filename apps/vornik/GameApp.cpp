/*
 * Carries one run of the game from the command line to the exit code. RunGame checks settings,
 * script and display first, then creates the data folder, takes the store's lock, opens the store
 * and builds the engine on top of them, all held in one Run object. RunHeadless or RunInWindow
 * then drives frames until a script ends, the game quits or a signal arrives. Afterwards the
 * engine is shut down, the store is committed and the engine is freed, in that order. The signal
 * handler shares just one flag with the loops, which look at it between frames.
 */
#include "apps/vornik/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "content/Content.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoreLock.h"
#include "game/boot/BuildSettings.h"
#include "game/online/GameServer.h"

// A build without the frontend (VORNIK_FRONTEND=OFF) runs headless only.
#ifdef VORNIK_HAS_FRONTEND
#include "frontend/Frontend.h"
#include "frontend/platform/DesktopDeviceServices.h"
#include "frontend/render/ScreenshotQueue.h"
#endif

namespace app {

namespace {

// Set by SIGINT / SIGTERM; the loops end cleanly at the next frame.
volatile std::sig_atomic_t g_stopRequested = 0;

// Only sets a flag of the type that may be written from a signal handler. Logging, saving and
// other work are left to the loops, since little else is allowed here.
extern "C" void OnStopSignal(int) {
    g_stopRequested = 1;
}

// Installs the stop handlers for the life of the run and puts the old ones back.
class StopSignals {
public:
    // Clears the flag first, so that a signal from an earlier run in the same process does not end
    // this one at once. Copying is disabled because a second object would restore the old handlers
    // twice.
    StopSignals() {
        g_stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    bool requested() const { return g_stopRequested != 0; }

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// Upper limit for headless_fps, checked in RunGame before the value is used as a divisor.
constexpr long long kMaxFps = 10000;

// Returns the error, or nothing on success. The text argument is assigned only once the whole file
// has been read.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string();
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return "cannot read " + file.string();
    text = buffer.str();
    return std::nullopt;
}

uint32_t SeedFrom(long long setting) {
    if (setting != 0) return static_cast<uint32_t>(setting);
    // 0: a fresh seed per run.
    std::random_device device;
    // A drawn 0 is replaced by 1, so a fresh seed is never the value that means "none chosen" in
    // the settings.
    uint32_t seed = device();
    return seed != 0 ? seed : 1;
}

// Everything a run owns, destroyed in reverse order: the engine before the store it commits to,
// the store before its lock.
struct Run {
    // The engine is given raw pointers to the settings, the log and the store, so these members
    // must stay above it and the Run object must not move while the engine lives.
    engine::Settings settings;
    engine::DataFolder folder;
    engine::Log log;
    std::optional<engine::StoreLock> lock;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::unique_ptr<engine::Engine> engine;
};

// The headless loop; returns the exit code.
int RunHeadless(Run& run, const AppOptions& options, const std::string* script, const StopSignals& signals,
                std::ostream& out, std::ostream& err) {
    engine::Engine& engine = *run.engine;
    // RunGame has already limited this to 1 up to kMaxFps, so the division below cannot be by
    // zero. At 50 frames per second each tick advances the game by 0.02 seconds, however long it
    // really takes.
    long long fps = run.settings.GetInt("headless_fps");
    float frameDelta = 1.0f / static_cast<float>(fps);
    auto start = std::chrono::steady_clock::now();
    int64_t frames = 0;
    auto tick = [&] {
        engine.Tick(frameDelta);
        ++frames;
        if (options.realtime) {
            // Waits for a fixed point counted from the start, not for a fixed time after each
            // frame, so small delays do not add up: at 50 fps frame 100 is due 2 seconds after the
            // start. A late frame is followed by shorter waits until the loop has caught up.
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(frames / static_cast<double>(fps)));
        }
    };

    // The first frame loads the start scene; the script begins after it.
    tick();
    if (script == nullptr) {
        while (!signals.requested() && !engine.quitRequested()) tick();
        engine.log().Write(signals.requested() ? "vornik: stopped by signal" : "vornik: the game quit");
        return kExitOk;
    }

    engine::ScriptDriver driver(engine);
    // The driver gets the same step as the ticks, so that its idea of game time agrees with the
    // frames run here.
    driver.SetFrameDelta(frameDelta);
    content::AddScriptCommands(driver);
    driver.Load(*script);
    while (true) {
        // Each round lets the script go as far as it can without a new frame, then runs one frame.
        // Finished and failed are handled before the signal, so a script that ends in this step
        // keeps its own result.
        engine::ScriptDriver::StepStatus status = driver.Step(out);
        if (status == engine::ScriptDriver::StepStatus::Finished) {
            if (!driver.result().message.empty()) engine.log().Write("vornik: " + driver.result().message);
            return kExitOk;
        }
        if (status == engine::ScriptDriver::StepStatus::Failed) {
            err << "vornik: " << options.script->string() << ": " << driver.result().Describe() << '\n';
            return kExitUsage;
        }
        if (signals.requested()) {
            err << "vornik: stopped by signal at line " << driver.currentLine() << " of "
                << options.script->string() << '\n';
            return kExitCannotStart;
        }
        tick();
    }
}

#ifdef VORNIK_HAS_FRONTEND
// Fills the window options from the settings, hooks the script into the per-frame callback and
// leaves the loop to the frontend. The callbacks hold references to locals of this function, which
// is sound because RunWindowed returns before they go out of scope.
int RunInWindow(Run& run, const AppOptions& options, const std::string* script, const StopSignals& signals,
                std::ostream& out, std::ostream& err) {
    engine::Engine& engine = *run.engine;
    frontend::WindowOptions window;
    window.width = static_cast<int>(run.settings.GetInt("window_width"));
    window.height = static_cast<int>(run.settings.GetInt("window_height"));
    window.fullscreen = run.settings.GetBool("fullscreen");
    window.vsync = run.settings.GetBool("vsync");
    window.profilePasses = run.settings.GetBool("render_profile");
    if (options.screenshot) window.screenshotPath = options.screenshot->string();

    std::optional<engine::ScriptDriver> driver;
    // Connects the two sides of a screenshot: a script command puts a request in this queue, and
    // the window takes it out through the poller.
    frontend::ScreenshotQueue screenshots;
    bool failed = false;
    bool firstFrame = true;
    // Returning false ends the window loop. Without a script a signal is the only reason given
    // here; with one, this callback is replaced below.
    window.perFrame = [&signals](engine::Engine&) { return !signals.requested(); };
    if (script != nullptr) {
        driver.emplace(engine);
        content::AddScriptCommands(*driver);
        driver->SetScreenshotHandler(
            [&screenshots](const std::filesystem::path& path) { return screenshots.Request(path); });
        window.screenshotRequest = screenshots.Poller();
        driver->Load(*script);
        window.perFrame = [&](engine::Engine&) {
            if (signals.requested()) return false;
            // The start scene loads during the first frame; the script begins after it.
            if (firstFrame) {
                firstFrame = false;
                return true;
            }
            auto status = driver->Step(out);
            // Failed and finished both end the loop with false, so the failure is remembered here
            // and told apart after the window has closed.
            if (status == engine::ScriptDriver::StepStatus::Failed) failed = true;
            return status == engine::ScriptDriver::StepStatus::NeedFrame;
        };
    }
    int code = frontend::RunWindowed(engine, window);
    // A failed script outranks the window's own exit code, as in the headless loop.
    if (failed) {
        err << "vornik: " << options.script->string() << ": " << driver->result().Describe() << '\n';
        return kExitUsage;
    }
    return code;
}
#endif

bool WindowPossible() {
#ifdef VORNIK_HAS_FRONTEND
    return frontend::DisplayAvailable();
#else
    return false;
#endif
}

}  // namespace

int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << Usage();
        return kExitOk;
    }
    // From here on SIGINT / SIGTERM end the run cleanly (the store is committed).
    StopSignals signals;
    // Created after the signal object and so destroyed before it: the stop handlers stay installed
    // while the engine, store and lock are taken down. It lives on the heap, so the addresses
    // given to the engine stay fixed.
    auto run = std::make_unique<Run>();

    // Settings: the game's rows beside the engine's, then file, then --set, then --seed / --fps.
    game::RegisterBuildSettings(run->settings);
    std::filesystem::path config = options.config ? *options.config : engine::Settings::DefaultConfigFile();
    if (auto loaded = run->settings.LoadFile(config); !loaded) {
        err << "vornik: " << loaded.error() << '\n';
        return kExitUsage;
    }
    for (const std::string& assignment : options.sets) {
        if (auto set = run->settings.Override(assignment); !set) {
            err << "vornik: --set " << assignment << ": " << set.error() << '\n';
            return kExitUsage;
        }
    }
    // These go in after the file and the --set values, so "--seed 7" wins over "--set seed=3".
    if (options.seed) run->settings.Set("seed", std::to_string(*options.seed));
    if (options.fps) run->settings.Set("headless_fps", std::to_string(*options.fps));
    // Placed after all layers, so the list shows the values a run would use, and before the checks
    // below, so it also prints when one of those would refuse them.
    if (options.listSettings) {
        out << run->settings.Describe();
        return kExitOk;
    }
    long long fps = run->settings.GetInt("headless_fps");
    if (fps < 1 || fps > kMaxFps) {
        err << "vornik: headless_fps must be 1 to " << kMaxFps << ", not " << fps << '\n';
        return kExitUsage;
    }
    if (auto refused = game::GameServer::CheckAddress(run->settings.GetString("server"),
                                                      run->settings.GetBool("allow_plain_http_server"))) {
        err << "vornik: " << *refused << '\n';
        return kExitUsage;
    }
    if (options.host && !options.headless) {
        err << "vornik: --host serves without a player; use it with --headless\n";
        return kExitUsage;
    }
    if (options.screenshot && options.headless) {
        // Only a warning: the run goes on without the picture, unlike the --host case above.
        err << "vornik: --screenshot needs a window; it does nothing with --headless\n";
    }

    // The script is read and checked before anything is touched.
    std::string scriptText;
    if (options.script) {
        if (auto error = ReadFile(*options.script, scriptText)) {
            err << "vornik: " << *error << '\n';
            return kExitUsage;
        }
        // A trial parse, used just for its error. The driver loads the text again later, but a
        // syntax error is reported here before a folder, lock or window exists.
        engine::ParsedScript parsed = engine::ScriptParser::Parse(scriptText);
        if (parsed.error) {
            err << "vornik: " << options.script->string() << ": line " << parsed.error->line << ": "
                << parsed.error->message << '\n';
            return kExitUsage;
        }
    }
    if (!options.headless && !WindowPossible()) {
        err << "vornik: no display found; run headless with: vornik --headless [--script FILE]\n";
        return kExitCannotStart;
    }

    // Data folder, log, store lock, store.
    run->folder.root = options.dataDir ? *options.dataDir : engine::DataFolder::Default();
    try {
        run->folder.Create();
    } catch (const std::filesystem::filesystem_error& e) {
        err << "vornik: cannot make the data folder " << run->folder.root.string() << ": "
            << e.code().message() << '\n';
        return kExitCannotStart;
    }
    // Comes after the folder has been created, since the log file lies inside it, and before the
    // store is opened, so that trouble with the store can be logged.
    run->log.OpenFile(run->folder.LogFile());
    // The lock comes before the store is opened, so two games cannot work on the same file. It
    // then moves into Run, which holds it until the store object is gone.
    auto lock = engine::StoreLock::TryAcquire(run->folder.PrefsFile());
    if (!lock) {
        err << "vornik: the store " << run->folder.PrefsFile().string() << " is in use (" << lock.error()
            << "); is another game running with this data folder?\n";
        return kExitCannotStart;
    }
    run->lock = std::move(*lock);
    try {
        run->prefs = engine::PlayerPrefs::Open(run->folder.PrefsFile());
    } catch (const std::exception& e) {
        err << "vornik: " << e.what() << '\n';
        return kExitCannotStart;
    }
    // A store that opened with an error text is still usable, so this is logged and the start
    // continues; only an exception stops it.
    if (!run->prefs->error().empty()) run->log.Write(run->prefs->error());

    // Engine and content.
    engine::EngineOptions engineOptions;
    engineOptions.log = &run->log;
    engineOptions.settings = &run->settings;
    engineOptions.prefs = run->prefs.get();
    // A setting of 0 is turned into a random seed here; another value gives the same draws on each
    // run.
    engineOptions.seed = SeedFrom(run->settings.GetInt("seed"));
    engineOptions.version = run->settings.GetString("version");
    engineOptions.persistentDataPath = run->folder.PersistentDataPath();
#ifdef VORNIK_HAS_FRONTEND
    // A player at a desktop: links open in the browser, toasts show on screen, pictures go to
    // the Pictures folder. Headless runs keep the quiet services that only record.
    if (!options.headless) {
        frontend::DesktopDeviceOptions device;
        device.log = &run->log;
        engineOptions.device = std::make_unique<frontend::DesktopDeviceServices>(std::move(device));
    }
#endif
    // Without a window the gallery is the data folder's persistent/gallery.
    if (!engineOptions.device) {
        // Also used by a build without the frontend, because no desktop device has been set by
        // then.
        auto device = std::make_unique<engine::HeadlessDeviceServices>();
        device->SetGalleryFolder(run->folder.PersistentDataPath() / "gallery");
        engineOptions.device = std::move(device);
    }
    run->engine = std::make_unique<engine::Engine>(std::move(engineOptions));
    // A store that had to be salvaged (or was found empty) is told to the player once, on screen.
    if (!run->prefs->playerNotice().empty())
        engine::DeviceServices::Of(*run->engine).ShowToast(run->prefs->playerNotice());
    // The designer files (assets/*.json) are read and checked here; a bad entry stops the start
    // with the file and the entry named.
    try {
        // Has to run before the scene is loaded or the host started: both look up what is
        // registered here and fail when it is absent.
        content::RegisterContent(*run->engine);
    } catch (const std::exception& e) {
        err << "vornik: " << e.what() << '\n';
        return kExitCannotStart;
    }
    if (options.host) {
        if (!content::StartDedicatedHost(*run->engine)) {
            err << "vornik: the multiplayer city is not registered\n";
            return kExitCannotStart;
        }
    } else if (!run->engine->sceneManager().LoadScene(content::StartScene())) {
        err << "vornik: the start scene '" << content::StartScene() << "' is not registered\n";
        return kExitCannotStart;
    }

    // A null pointer means that no script was given. An empty script file still gives a valid
    // pointer, so it runs as a script and not as an endless game.
    const std::string* script = options.script ? &scriptText : nullptr;
    int code = kExitOk;
#ifdef VORNIK_HAS_FRONTEND
    code = options.headless ? RunHeadless(*run, options, script, signals, out, err)
                            : RunInWindow(*run, options, script, signals, out, err);
#else
    code = RunHeadless(*run, options, script, signals, out, err);
#endif

    // Exit: every object torn down, the store committed, the log flushed (per line).
    run->engine->Shutdown();
    if (!run->prefs->Commit()) {
        err << "vornik: could not write the store " << run->folder.PrefsFile().string() << '\n';
        // A failed save changes the exit code only if the run had succeeded; an earlier failure
        // keeps its own code.
        if (code == kExitOk) code = kExitCannotStart;
    }
    // Freed by hand once the commit is done, while the store, the log and the settings it points
    // to still exist.
    run->engine.reset();
    return code;
}

// A bad command line prints the error and the usage text to the error stream and starts nothing.
// Help that was asked for is handled in RunGame and goes to the normal output.
int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    ParsedOptions parsed = ParseOptions(args);
    if (parsed.error) {
        err << "vornik: " << *parsed.error << '\n' << Usage();
        return kExitUsage;
    }
    return RunGame(parsed.options, out, err);
}

}  // namespace app
