// The game binary end to end against a real vornik-server: a fresh data folder downloads the mountain
// map's bundle from the server's content folder, drives on the mountain road and comes back.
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
#include <vector>

#include "tests/engine/http/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written. A file that cannot be opened yields an empty string, so
// a missing output file looks the same as an empty one.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game (killed after 120 s so that a hang fails); returns the exit code, stdout in `out`.
int RunGame(const fs::path& dir, std::vector<std::string> args, std::string& out, std::string& err) {
    // The config path lies in the test's own folder and names a file that is not created here, so
    // the run does not depend on the settings of whoever runs the tests.
    std::vector<std::string> argv = {std::string(VORNIK_BIN_DIR) + "/vornik", "--config",
                                     (dir / "none.toml").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string outFile = (dir / "stdout").string(), errFile = (dir / "stderr").string();
    pid_t pid = ::fork();
    // The child sends its output to the two files before execv, because open descriptors survive
    // the exec. If execv fails, _exit(127) ends the child at once, without running the test
    // program's exit handlers a second time.
    if (pid == 0) {
        ::dup2(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        ::dup2(::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        // execv needs an array of mutable C strings that ends with a null pointer. The pointers
        // refer to the child's copy of argv, which must stay unchanged until the exec.
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    // A code of -1 means "not finished": a normal exit gives 0 to 255 and a signal gives 128 plus
    // its number, so SIGTERM (15) reads as 143.
    int status = 0, code = -1;
    for (int i = 0; i < 1200 && code == -1; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The second waitpid reaps the killed child so that no zombie is left. The code stays -1,
    // which the caller sees as a failure.
    if (code == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    out = ReadAll(outFile);
    err = ReadAll(errFile);
    return code;
}

TEST(MountainDownload, AFreshGameDownloadsTheMapDrivesItAndComesBack) {
    // The bundles folder is a sibling of the program folder: for /b/bin it is /b/bundles.
    const fs::path bundles = fs::path(VORNIK_BIN_DIR).parent_path() / "bundles";
    if (!fs::exists(httptest::ServerProcess::Binary()) || !fs::exists(bundles / "chalosmap.vbundle"))
        GTEST_SKIP() << "vornik-server or the packed bundle is not built";
    testsupport::TempFolder dir("vornik-mountain-app");
    // copy_file does not create parent folders, so the content folder has to exist first.
    fs::create_directories(dir.path() / "content");
    for (const char* file : {"chalosmap.vbundle", "chalosmap.version"})
        fs::copy_file(bundles / file, dir.path() / "content" / file);
    httptest::ServerProcess server({"--database", "sqlite:" + (dir.path() / "server.db").string(),
                                    "--content-dir", (dir.path() / "content").string()});
    ASSERT_NE(server.port(), 0);

    // Nine of the commands print one line each: the two interactable, two text and two pref
    // commands, then scene, speed and active. The others act or wait in silence. The indices of
    // got below follow this order, so a printing command added here shifts the ones after it.
    const fs::path script = dir.path() / "mountain.vscript";
    std::ofstream(script) << "waitscene Garage 20\n"
                             "click Canvas/GarageUI/DownPanel/StartGame\n"
                             "frames 2\n"
                             "interactable Canvas/GarageUI/Maps/LoadChalos\n"
                             "text Canvas/GarageUI/Maps/DownloadPanel/ProgressText\n"
                             "click Canvas/GarageUI/Maps/DownloadPanel/DownloadBtn\n"
                             "wait 2\n"
                             "text Canvas/GarageUI/Maps/DownloadPanel/ProgressText\n"
                             "interactable Canvas/GarageUI/Maps/LoadChalos\n"
                             "pref bool chalosmap_Active\n"
                             "pref int chalosmap_Bundle\n"
                             "click Canvas/GarageUI/Maps/LoadChalos\n"
                             "waitscene chalosmap 30\n"
                             "scene\n"
                             "wait 2.5\n"
                             "drive gas 1\n"
                             "wait 6\n"
                             "speed\n"
                             "drive gas 0\n"
                             "call StopGame.LoadGarage\n"
                             "waitscene Garage 20\n"
                             "active Canvas/GarageUI\n";
    // Both the bundle and its version file are fetched from the local server, through the two
    // settings overridden below.
    const std::string base = server.Url("/content/");
    std::string out, err;
    const int code =
        RunGame(dir.path(),
                {"--headless", "--realtime", "--data-dir", (dir.path() / "data").string(), "--set",
                 "bundle_url=" + base + "chalosmap.vbundle", "--set",
                 "bundle_version_url=" + base + "chalosmap.version", "--script", script.string()},
                out, err);
    ASSERT_EQ(code, 0) << err << out;
    std::istringstream lines(out);
    std::vector<std::string> got;
    // getline keeps empty lines, which matters because the second printed line, the progress text
    // before the download, is expected to be empty.
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // (Every frame's progress text, "0 %" to "100 %", is checked in the game's own tests.)
    ASSERT_EQ(got.size(), 9u) << out;
    EXPECT_EQ(got[0], "0");  // locked before the download
    EXPECT_EQ(got[1], "");
    EXPECT_EQ(got[2], "100 %");
    EXPECT_EQ(got[3], "1");  // unlocked
    EXPECT_EQ(got[4], "True");
    EXPECT_EQ(got[5], "1");
    EXPECT_EQ(got[6], "chalosmap");
    EXPECT_GT(std::stof(got[7]), 20.0f);  // driving on the mountain road
    EXPECT_EQ(got[8], "1");               // back in the garage with its interface
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "persistent" / "AssetData" / "chalosmap.vbundle"));
}

}  // namespace
