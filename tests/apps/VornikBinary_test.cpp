// The vornik binary end to end: spawned with a temporary data folder, its output and exit code read back.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/StoreLock.h"

namespace {

namespace fs = std::filesystem;

// What a finished run left behind. The tests expect exit code 0 for success, 1 when the game
// cannot start (bad data file, no display, store in use) and 2 for a bad command line, setting or
// script. A code of -1 means the process had to be killed after the time limit.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Returns an empty string for a file that cannot be opened, so a test that expects output fails on
// its comparison instead of here.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own folder and splits a run into Spawn and Wait, so that a test can act on
// the game while it is running; RunVornik joins the two for the ordinary case. Runs in one test
// share the same stdout and stderr files, which are truncated at each start, so a run has to be
// waited for before the next one begins.
class VornikBinaryTest : public ::testing::Test {
protected:
    fs::path dir;
    // Set in the started program's environment.
    std::vector<std::pair<std::string, std::string>> environment;

    void SetUp() override {
        // The process id and test name together keep test programs that run at the same time out
        // of each other's folders.
        dir = fs::temp_directory_path() / ("vornik-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of the same name may be left from an earlier run that was cut short, since
        // process ids are reused.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // SetUp does not create this folder, which lets a test check that a refused start did not
    // create it either.
    fs::path DataDir() const { return dir / "data"; }

    // Each call overwrites the same script.txt, so a script must have been used before the next
    // one is written. The temporary stream is closed at the end of its statement, so the text is
    // on disk when the path is returned.
    fs::path WriteScript(const std::string& text) const {
        fs::path file = dir / "script.txt";
        std::ofstream(file) << text;
        return file;
    }

    // Starts the game with stdout/stderr going to files; the config file is one of the test's own.
    pid_t Spawn(std::vector<std::string> args, bool withDisplayVariables = true) const {
        std::vector<std::string> argv = {std::string(VORNIK_BIN_DIR) + "/vornik", "--config",
                                         (dir / "none.toml").string()};
        // The caller's arguments follow the fixed --config pair, which names a file inside the
        // test folder.
        argv.insert(argv.end(), args.begin(), args.end());
        return SpawnProgram(std::move(argv), withDisplayVariables);
    }

    // Takes the complete argument list, program path first, so it can start other programs than
    // the game. It returns as soon as the child exists; the caller must hand the process id to
    // Wait, which reaps it.
    pid_t SpawnProgram(std::vector<std::string> argv, bool withDisplayVariables = true) const {
        std::string outFile = (dir / "stdout").string();
        std::string errFile = (dir / "stderr").string();
        pid_t pid = ::fork();
        // Everything in this branch happens in the child, so the redirected output and the changed
        // environment do not affect the test program itself.
        if (pid == 0) {
            int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(err, 2);
            // The final 1 makes setenv replace a value inherited from the shell that runs the
            // tests.
            for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
            if (!withDisplayVariables) {
                ::unsetenv("DISPLAY");
                ::unsetenv("WAYLAND_DISPLAY");
            }
            // The pointers refer to the strings in argv, and the closing null pointer tells execv
            // where the list ends. Code 127 is reported if the program cannot be executed.
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
        return pid;
    }

    // Waits for the process (killing it after a generous bound so that a hang fails instead of blocking).
    Outcome Wait(pid_t pid) const {
        Outcome o;
        int status = 0;
        // 1200 polls with 100 ms between them make a limit of about 120 seconds. WNOHANG lets
        // waitpid return at once while the child is still running.
        for (int i = 0; i < 1200; ++i) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                // A death by signal is mapped above 128, as shells do: SIGKILL (9) becomes 137,
                // which cannot be mistaken for the small codes the tests expect.
                o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // Still -1 means the loop ran out. The child is killed and then reaped, and the code is
        // left at -1 so that the expectations on it fail, while the output written so far is still
        // returned.
        if (o.exitCode == -1) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        // The files are read after the process has ended, so the output is complete.
        o.out = ReadAll(dir / "stdout");
        o.err = ReadAll(dir / "stderr");
        return o;
    }

    Outcome RunVornik(std::vector<std::string> args, bool withDisplayVariables = true) const {
        return Wait(Spawn(std::move(args), withDisplayVariables));
    }
};

TEST_F(VornikBinaryTest, AScriptPlaysTheGameAndExitsZero) {
    // Five commands print: the two scene lines give Splash and Garage, text gives the grouped
    // 15,000, pref gives the stored 15000, and has gives 0 for the missing key. The comment line
    // and waitscene print nothing.
    fs::path script = WriteScript(
        "# the boot: splash, loading, garage with the first-run values\n"
        "scene\n"
        "waitscene Garage 10\n"
        "scene\n"
        "text Canvas/GarageUI/Dollar/MoneyText\n"
        "pref int Bank\n"
        "has NoSuchKey\n");  // commands the game layer adds
    Outcome o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script", script.string(),
                           "--seed", "7", "--fps", "30"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "Splash\nGarage\n15,000\n15000\n0\n");
    EXPECT_TRUE(fs::exists(DataDir() / "prefs.db"));
    EXPECT_TRUE(fs::exists(DataDir() / "log.txt"));
}

TEST_F(VornikBinaryTest, AFreshBootLeavesEveryFirstRunValueReadableByTheStoreTool) {
    // The game has to exit before the tool is started, because both runs write to the same output
    // files and the tool reads the store that the first run left.
    Outcome o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script",
                           WriteScript("waitscene Garage 10\n").string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    o = Wait(SpawnProgram(
        {std::string(VORNIK_BIN_DIR) + "/vornik-prefs", "--data-dir", DataDir().string(), "list"}));
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // The lines are looked up as parts of the whole listing, in no particular order. The OriginalX
    // and OriginalY entries stop after the tab, so they accept whatever value the machine gives.
    for (const char* line : {"enc\tFirstInit\tTrue",
                             "enc\tGraphic\t2",
                             "enc\tCameraFar\t250",
                             "enc\tScreenReso\t3",
                             "enc\tParticleEffects\tTrue",
                             "enc\tSkidMark\tFalse",
                             "enc\tMenuVol\t1",
                             "enc\tEffectVol\t1",
                             "enc\tMusicVol\t1",
                             "enc\tControlWith\t2",
                             "enc\tGear\t2",
                             "enc\tPedal\t2",
                             "enc\tSensor\t2",
                             "enc\tTrafficMuch\t5",
                             "enc\tTrafficState\t1",
                             "enc\tTrafficDis\t100",
                             "enc\tRaceMode\t1",
                             "enc\tBank\t15000",
                             "enc\tCAR_0\tTrue",
                             "enc\tPenoCharge\t1",
                             "enc\tNosCharge\t1",
                             "plain\tScreenFirstRun\t1",
                             "plain\tOriginalX\t",
                             "plain\tOriginalY\t"}) {
        EXPECT_NE(o.out.find(line), std::string::npos) << line << " missing in:\n" << o.out;
    }
}

TEST_F(VornikBinaryTest, AFailingLineExitsTwoNamingLineAndCommand) {
    fs::path script = WriteScript("scene\n\nclick Canvas/Nope\ntext Canvas/Title\n");
    Outcome o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script", script.string()});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "Splash\n");  // the line after the failure does not run
    EXPECT_NE(o.err.find("line 3 (click Canvas/Nope)"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("no object at path 'Canvas/Nope'"), std::string::npos) << o.err;

    fs::path broken = WriteScript("scene\ntype Canvas/Name \"unclosed\n");
    o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script", broken.string()});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.out, "");  // nothing runs before a syntax error is reported
    EXPECT_NE(o.err.find("line 2"), std::string::npos) << o.err;

    // A script file that does not exist gets the same exit code as a faulty one, with the file
    // named in the message.
    o = RunVornik(
        {"--headless", "--data-dir", DataDir().string(), "--script", (dir / "missing.txt").string()});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("missing.txt"), std::string::npos) << o.err;
}

// A designer's mistake in one data file stops the start with exit 1 and the file and entry named
// (VORNIK_ASSETS_DIR points the game at a copy of the data files with the mistake in it).
TEST_F(VornikBinaryTest, ABadEntryInADesignerFileStopsTheStartWithExitOne) {
    // One mistake: in the given file, the first occurrence of from is replaced by to, and the
    // start must then fail with message on stderr.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"cars.json", "\"mass\": 1100", "\"mass\": -5", "cars[0] \"Tarlan GT\": mass -5 is outside"},
        {"catalogue.json", "\"grip\": 0.45", "\"grip\": \"firm\"", "catalogue.json"},
        {"prices/upgrades.json", "\"nitro\": \"20,000\"", "\"nitro\": \"lots\"", "upgrades.json"},
        {"prices/parts.json", "\"shops\"", "\"shops\" \"shops\"", "parts.json: not valid JSON"},
        {"prices/special.json", "\"min\": 0.1", "\"min\": \"low\"", "special.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path assets = dir / "assets";
        // Each case begins with a fresh copy, so the mistake of the previous case cannot be the
        // one that is reported.
        fs::remove_all(assets);
        fs::copy(fs::path(VORNIK_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
        std::string text = ReadAll(assets / c.file);
        size_t at = text.find(c.from);
        // If the shipped data no longer contains the text, the case stops here instead of running
        // against an unchanged file.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(assets / c.file, std::ios::binary | std::ios::trunc) << text;
        // This stays set after the loop, so the last run below also reads its data from
        // dir/assets.
        environment = {{"VORNIK_ASSETS_DIR", assets.string()}};

        Outcome o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script",
                               WriteScript("waitscene Garage 10\n").string()});
        EXPECT_EQ(o.exitCode, 1) << o.err;
        EXPECT_NE(o.err.find((assets / c.file).string()), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // "terminate called" is what the GNU C++ runtime prints for an uncaught exception, so its
        // absence shows that the error was reported in the ordinary way.
        EXPECT_EQ(o.err.find("terminate called"), std::string::npos) << o.err;
    }
    // The untouched copy starts.
    fs::remove_all(dir / "assets");
    // This run reuses the same folder and environment with unedited data. It shows that the
    // failures above came from the edits and not from running on a copy.
    fs::copy(fs::path(VORNIK_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    Outcome o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script",
                           WriteScript("waitscene Garage 10\nscene\n").string()});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "Garage\n");
}

TEST_F(VornikBinaryTest, SettingsAreListedAndCheckedOnTheCommandLine) {
    // The listing reflects the --set values given beside it, and string values are printed in
    // quotes.
    Outcome o = RunVornik({"--settings", "--set", "version=9.9"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("keypad = "), std::string::npos);
    EXPECT_NE(o.out.find("version = \"9.9\""), std::string::npos);
    // A row of the game's own table is set like an engine row.
    o = RunVornik({"--settings", "--set", "server=http://127.0.0.1:9"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("server = \"http://127.0.0.1:9\"  # "), std::string::npos) << o.out;

    // An unknown name is refused while the command line is being checked, before the data folder
    // is created.
    o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--set", "warp_speed=9"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("unknown setting 'warp_speed'"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(DataDir()));  // nothing was started

    o = RunVornik({"--headless", "--set", "headless_fps=sixty"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("headless_fps"), std::string::npos) << o.err;

    // A value of the right type can still be out of range: "sixty" above is not a number, while 0
    // is a number but no usable frame rate.
    o = RunVornik({"--headless", "--set", "headless_fps=0"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("headless_fps"), std::string::npos) << o.err;

    // Passwords never go over plain HTTP to another machine, unless a LAN test server is allowed.
    o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--set", "server=http://api.example.com"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("refusing the plain-HTTP server http://api.example.com"), std::string::npos)
        << o.err;
    // This check has to come before the accepted servers below, because those runs start the game
    // with the same data folder.
    EXPECT_FALSE(fs::exists(DataDir()));
    // Plain HTTP to the machine itself is accepted without a further setting, by address or by
    // name, with or without a trailing slash.
    for (const char* server : {"http://127.0.0.1:8080", "http://localhost:8080/"}) {
        o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--set",
                       std::string("server=") + server, "--script", WriteScript("scene\n").string()});
        EXPECT_EQ(o.exitCode, 0) << server << o.err;
    }
    // The address is not the local machine, so this start depends on allow_plain_http_server being
    // set on the same command line.
    o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--set", "server=http://192.168.1.20:8080",
                   "--set", "allow_plain_http_server=true", "--script", WriteScript("scene\n").string()});
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

TEST_F(VornikBinaryTest, BadCommandLinesShowTheUsage) {
    Outcome o = RunVornik({"--warp"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("unknown option '--warp'"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("usage: vornik"), std::string::npos) << o.err;

    // Help that was asked for goes to stdout with code 0, whereas the usage shown after a mistake
    // goes to stderr with code 2.
    o = RunVornik({"--help"});
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.out.find("--script FILE"), std::string::npos);
}

TEST_F(VornikBinaryTest, WithoutADisplayTheWindowModeExplainsHeadless) {
    // Passing false removes DISPLAY and WAYLAND_DISPLAY from the child, so the result is the same
    // on a desktop as on a build machine.
    Outcome o = RunVornik({"--data-dir", DataDir().string()}, false);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("vornik: no display found; run headless with: vornik --headless [--script FILE]"),
              std::string::npos)
        << o.err;
}

TEST_F(VornikBinaryTest, AStoreHeldByAnotherGameIsRefused) {
    // No game has run yet in this test, so the folder for the lock has to be made by hand.
    fs::create_directories(DataDir());
    // The lock belongs to this test process and is held until the variable goes out of scope, so
    // the spawned game meets it as held by another process.
    auto lock = engine::StoreLock::TryAcquire(DataDir() / "prefs.db");
    ASSERT_TRUE(lock) << lock.error();
    fs::path script = WriteScript("scene\n");
    Outcome o = RunVornik({"--headless", "--data-dir", DataDir().string(), "--script", script.string()});
    EXPECT_EQ(o.exitCode, 1);
    // The script's scene line printed nothing, so the game gave up before running the script.
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("in use"), std::string::npos) << o.err;
}

TEST_F(VornikBinaryTest, WithoutAScriptItRunsUntilStopped) {
    pid_t pid = Spawn({"--headless", "--data-dir", DataDir().string()});
    // The store lock is taken after the stop handlers are in place; once it exists, SIGTERM is handled.
    for (int i = 0; i < 600 && !fs::exists(DataDir() / "prefs.db.lock"); ++i) {
        // At most 600 waits of 50 ms, about 30 seconds; after that the signal is sent whether or
        // not the lock file has appeared.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGTERM);
    Outcome o = Wait(pid);
    // Without a handler, SIGTERM would end the process and Wait would report 143 (128 + 15), so 0
    // shows an orderly shutdown.
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(ReadAll(DataDir() / "log.txt").find("stopped by signal"), std::string::npos);
    // The store is free again.
    auto free = engine::StoreLock::TryAcquire(DataDir() / "prefs.db");
    EXPECT_TRUE(free) << free.error();
}

}  // namespace
