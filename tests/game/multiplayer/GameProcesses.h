#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace mptest {

namespace fs = std::filesystem;

/// One headless game process playing a script (real time), its output kept in files.
struct GameProcess {
    std::string name;
    fs::path dir;
    pid_t pid = -1;
    int exitCode = -1;

    std::string Out() const { return Read(dir / (name + ".out")); }
    std::string Err() const { return Read(dir / (name + ".err")); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Out());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

/// A temporary folder with a data folder per player and the game's settings for loopback play on
/// ports of this test alone.
class LanGames : public ::testing::Test {
public:
    fs::path dir;
    int port = 0;
    int discoveryPort = 0;
    std::vector<GameProcess> games;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("vornik-lan-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        port = 30000 + (::getpid() * 7) % 20000;
        discoveryPort = port + 1;
        std::ofstream(dir / "settings.toml")
            << "lan_port = " << port << "\nlan_discovery_port = " << discoveryPort
            << "\nlan_discovery_address = \"127.0.0.1\"\n";
    }
    void TearDown() override {
        for (auto& g : games)
            if (g.pid > 0 && g.exitCode == -1) {
                ::kill(g.pid, SIGKILL);
                ::waitpid(g.pid, nullptr, 0);
            }
        if (!HasFailure()) fs::remove_all(dir);
    }

    fs::path DataDir(const std::string& player) const { return dir / player; }

    /// Writes entries into a player's store before it first starts.
    void Pref(const std::string& player, const std::string& type, const std::string& key,
              const std::string& value) {
        const std::string command = std::string(VORNIK_BIN_DIR) + "/vornik-prefs --config " +
                                    (dir / "settings.toml").string() + " --data-dir " +
                                    DataDir(player).string() + " set " + type + " " + key + " " + value +
                                    " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    /// Starts `vornik --headless --realtime` with `script` (and `extra` arguments).
    GameProcess& Start(const std::string& player, const std::string& script,
                       std::vector<std::string> extra = {}) {
        fs::create_directories(DataDir(player));
        const fs::path scriptFile = dir / (player + ".script");
        std::ofstream(scriptFile) << script;
        GameProcess g{player, dir};
        std::vector<std::string> argv = {std::string(VORNIK_BIN_DIR) + "/vornik",
                                         "--headless",
                                         "--realtime",
                                         "--config",
                                         (dir / "settings.toml").string(),
                                         "--data-dir",
                                         DataDir(player).string(),
                                         "--script",
                                         scriptFile.string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        const std::string outFile = (dir / (player + ".out")).string();
        const std::string errFile = (dir / (player + ".err")).string();
        g.pid = ::fork();
        if (g.pid == 0) {
            int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(err, 2);
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        games.push_back(g);
        return games.back();
    }

    /// Waits for every started game to end (killed after `seconds`); true when all exited with 0.
    bool WaitAll(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        bool ok = true;
        for (auto& g : games) {
            while (g.exitCode == -1) {
                int status = 0;
                if (::waitpid(g.pid, &status, WNOHANG) == g.pid) {
                    g.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                } else if (std::chrono::steady_clock::now() > end) {
                    ::kill(g.pid, SIGKILL);
                    ::waitpid(g.pid, nullptr, 0);
                    g.exitCode = 137;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            if (g.exitCode != 0) {
                ADD_FAILURE() << g.name << " exited with " << g.exitCode << "\n--- out:\n"
                              << g.Out() << "\n--- err (tail):\n"
                              << Tail(g.Err());
                ok = false;
            }
        }
        return ok;
    }
    static std::string Tail(const std::string& text) {
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }
};

/// The lines from the garage into the shared city, ready to host or join.
inline std::string ToSharedCity() {
    return "waitscene Garage 60\n"
           "call GoToCity.LoadCityLocalMulti\n"
           "waitscene CityLocalMulti 60\n";
}

inline std::string JoinByAddress() {
    return "type MultiplayerCanvas/MultyPlayerPanel/IPInput \"  127.0.0.1 \"\n"
           "click MultiplayerCanvas/MultyPlayerPanel/JoinButton\n";
}

}  // namespace mptest
