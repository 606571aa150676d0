#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeysPerFrame = 50;

// The child: writes frame after frame ("frame" and every "k<i>" set to the frame number),
// commits each, then reports the committed frame number through the pipe. Never returns.
[[noreturn]] void WriteFramesForever(const fs::path& file, int reportFd) {
    auto prefs = PlayerPrefs::Open(file);
    for (int32_t frame = prefs->GetInt("frame") + 1;; ++frame) {
        prefs->SetInt("frame", frame);
        for (int k = 0; k < kKeysPerFrame; ++k) prefs->SetInt("k" + std::to_string(k), frame);
        if (!prefs->Commit()) _exit(3);
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

// Starts the writer, lets it commit at least `minFrames` frames, waits a random moment (so the
// kill lands anywhere in a commit) and kills it. Returns the last frame it reported.
int32_t RunAndKill(const fs::path& file, int minFrames, std::mt19937& random) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteFramesForever(file, fds[1]);
    }
    close(fds[1]);
    int32_t last = 0;
    int32_t frame = 0;
    for (int seen = 0; seen < minFrames && read(fds[0], &frame, sizeof frame) == sizeof frame; ++seen)
        last = frame;
    usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    kill(pid, SIGKILL);
    // Frames reported between the decision and the kill still count.
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) last = frame;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "writer ended on its own, status " << status;
    return last;
}

TEST(PlayerPrefsDurabilityTest, KilledWriterLeavesTheLastCommittedFrameWhole) {
    fs::path dir = fs::path(testing::TempDir()) / ("prefs-durability-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::path file = dir / "prefs.db";
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int32_t reported = RunAndKill(file, std::uniform_int_distribution<int>(1, 60)(random), random);
        ASSERT_GT(reported, 0);

        auto prefs = PlayerPrefs::Open(file);
        ASSERT_EQ(prefs->error(), "");
        int32_t frame = prefs->GetInt("frame", -1);
        // A commit may have finished just before the kill without being reported.
        EXPECT_TRUE(frame == reported || frame == reported + 1)
            << "frame " << frame << ", reported " << reported;
        for (int k = 0; k < kKeysPerFrame; ++k) {
            ASSERT_EQ(prefs->GetInt("k" + std::to_string(k), -1), frame) << "key k" << k;
        }
        EXPECT_EQ(prefs->Keys().size(), kKeysPerFrame + 1u);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
