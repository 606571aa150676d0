#include "engine/prefs/StoreLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs TryAcquire in a forked child and tells whether the child got the lock.
bool ChildCanAcquire(const fs::path& store) {
    pid_t pid = fork();
    if (pid == 0) _exit(StoreLock::TryAcquire(store) ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The lock as an optional, so that a test can let it go with reset().
std::optional<StoreLock> Acquire(const fs::path& store) {
    auto lock = StoreLock::TryAcquire(store);
    if (!lock) return std::nullopt;
    return std::move(*lock);
}

class StoreLockTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("storelock-" + std::to_string(getpid()));
        fs::remove_all(dir);
        store = dir / "nested" / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path store;
};

TEST_F(StoreLockTest, OtherProcessIsRefusedWhileHeldAndServedAfterRelease) {
    auto lock = Acquire(store);  // the folder is made when missing
    ASSERT_TRUE(lock.has_value());
    EXPECT_EQ(lock->file(), StoreLock::LockFileOf(store));
    EXPECT_FALSE(ChildCanAcquire(store));
    lock.reset();
    EXPECT_TRUE(ChildCanAcquire(store));
    // The lock file stays behind; that is harmless for the next holder.
    EXPECT_TRUE(StoreLock::TryAcquire(store).ok());
}

TEST_F(StoreLockTest, SecondHolderInTheSameProcessIsRefusedWithAReason) {
    auto first = StoreLock::TryAcquire(store);
    ASSERT_TRUE(first.ok()) << first.error();
    auto second = StoreLock::TryAcquire(store);
    EXPECT_FALSE(second.ok());
    EXPECT_NE(second.error().find("in use"), std::string::npos) << second.error();
    EXPECT_NE(second.error().find(store.string()), std::string::npos) << second.error();
}

TEST_F(StoreLockTest, MovingKeepsTheLockUntilTheLastOwnerGoes) {
    auto lock = Acquire(store);
    ASSERT_TRUE(lock.has_value());
    {
        StoreLock moved = std::move(*lock);
        lock.reset();  // the moved-from object must not release it
        EXPECT_FALSE(ChildCanAcquire(store));
        StoreLock assigned = std::move(moved);
        EXPECT_FALSE(ChildCanAcquire(store));
    }
    EXPECT_TRUE(ChildCanAcquire(store));
}

TEST_F(StoreLockTest, UnwritableLocationGivesTheSystemError) {
    fs::create_directories(dir);
    fs::create_directories(StoreLock::LockFileOf(dir / "prefs.db"));  // a folder in place of the lock file
    auto lock = StoreLock::TryAcquire(dir / "prefs.db");
    EXPECT_FALSE(lock.ok());
    EXPECT_NE(lock.error().find("cannot open lock file"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace engine
