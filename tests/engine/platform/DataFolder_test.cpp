/*
 * Checks the paths DataFolder derives from its root, the choice of the default root, and the
 * creation of its folders on disk. The default depends on two environment variables, so the
 * parameterised test swaps them through ScopedEnv objects, which put the old values back when they
 * go out of scope. The last test works on the real file system, below the test temp folder.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets, for nullopt) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because a later setenv may invalidate the buffer
        // getenv points to. old_ stays empty when the variable was not set, and the destructor
        // then unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, FilesLiveBelowTheRoot) {
    DataFolder folder{"/data/vornik"};
    EXPECT_EQ(folder.PrefsFile(), fs::path("/data/vornik/prefs.db"));
    EXPECT_EQ(folder.PersistentDataPath(), fs::path("/data/vornik/persistent"));
    EXPECT_EQ(folder.LogFile(), fs::path("/data/vornik/log.txt"));
}

struct DefaultCase {
    std::optional<std::string> xdgDataHome;
    std::string home;
    fs::path expected;
};

class DataFolderDefaultTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DataFolderDefaultTest, FollowsXdgDataHome) {
    const DefaultCase& c = GetParam();
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::Default(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderDefaultTest,
                         testing::Values(DefaultCase{"/xdg/data", "/home/p", "/xdg/data/vornik"},
                                         DefaultCase{std::nullopt, "/home/p", "/home/p/.local/share/vornik"},
                                         DefaultCase{"", "/home/p", "/home/p/.local/share/vornik"},
                                         // The XDG rules ignore a relative value.
                                         DefaultCase{"relative/data", "/home/p",
                                                     "/home/p/.local/share/vornik"}));

TEST(DataFolderTest, CreateMakesRootAndPersistentFolder) {
    fs::path base = fs::path(testing::TempDir()) / "datafolder-create";
    // Folders left by an aborted run would let the checks below pass even if Create did nothing.
    fs::remove_all(base);
    DataFolder folder{base / "a" / "b"};
    folder.Create();
    EXPECT_TRUE(fs::is_directory(folder.root));
    EXPECT_TRUE(fs::is_directory(folder.PersistentDataPath()));
    folder.Create();  // again: nothing to do, no error
    fs::remove_all(base);
}

}  // namespace
}  // namespace engine
