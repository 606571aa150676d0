/*
 * Checks the key and gamepad bindings: the defaults, the round trip through TOML text, partial
 * overrides, faulty input and the file on disk. Parsing starts from the defaults and puts the
 * file's entries over them, collecting problems in a list instead of failing. The tests therefore
 * look at two things after each parse: the reported problems and the bindings that remain.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/input/Bindings.h"

namespace frontend {
namespace {

// An action may have several keys, so this looks for one among them whatever its position.
bool HasKey(const Bindings& b, Action a, SDL_Scancode code) {
    const auto& keys = b.Keys(a);
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

TEST(Bindings, DefaultsDriveWithArrowsAndWasd) {
    Bindings b = Bindings::Defaults();
    EXPECT_TRUE(HasKey(b, Action::SteerLeft, SDL_SCANCODE_LEFT));
    EXPECT_TRUE(HasKey(b, Action::SteerLeft, SDL_SCANCODE_A));
    EXPECT_TRUE(HasKey(b, Action::Gas, SDL_SCANCODE_W));
    EXPECT_TRUE(HasKey(b, Action::Brake, SDL_SCANCODE_DOWN));
    EXPECT_TRUE(HasKey(b, Action::Handbrake, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(HasKey(b, Action::Nitro, SDL_SCANCODE_LSHIFT));
    EXPECT_TRUE(HasKey(b, Action::Escape, SDL_SCANCODE_ESCAPE));
}

TEST(Bindings, WrittenDefaultsReadBackTheSame) {
    Bindings b = Bindings::Defaults();
    std::vector<std::string> problems;
    Bindings again = Bindings::Parse(b.ToToml(), problems);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (int i = 0; i < static_cast<int>(Action::Count); ++i) {
        EXPECT_EQ(again.keys[i], b.keys[i]) << ActionName(static_cast<Action>(i));
        // Stops the test on a difference in size, because the loop below indexes both lists by the
        // length of the first.
        ASSERT_EQ(again.pad[i].size(), b.pad[i].size()) << ActionName(static_cast<Action>(i));
        for (std::size_t k = 0; k < b.pad[i].size(); ++k) {
            EXPECT_EQ(again.pad[i][k].isAxis, b.pad[i][k].isAxis);
            EXPECT_EQ(again.pad[i][k].index, b.pad[i][k].index);
            EXPECT_EQ(again.pad[i][k].negative, b.pad[i][k].negative);
        }
    }
}

TEST(Bindings, FileOverridesOnlyWhatItNames) {
    std::vector<std::string> problems;
    Bindings b =
        Bindings::Parse("[keyboard]\ngas = \"K\"\n[gamepad]\nnitro = [\"y\"]\ndeadzone = 0.3\n", problems);
    EXPECT_TRUE(problems.empty());
    // An entry replaces the action's whole list, so K is now the only key for gas. A single text
    // and a list in brackets are both accepted.
    EXPECT_EQ(b.Keys(Action::Gas), std::vector<SDL_Scancode>{SDL_SCANCODE_K});
    EXPECT_TRUE(HasKey(b, Action::Brake, SDL_SCANCODE_S));  // untouched default
    ASSERT_EQ(b.Pad(Action::Nitro).size(), 1u);
    EXPECT_EQ(b.Pad(Action::Nitro)[0].index, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_FLOAT_EQ(b.deadzone, 0.3f);
}

// One faulty text and a fragment expected in the first problem reported for it.
struct BadBinding {
    const char* text;
    const char* problemContains;
};

class BindingsProblems : public testing::TestWithParam<BadBinding> {};

TEST_P(BindingsProblems, AreReportedAndTheRestStillLoads) {
    std::vector<std::string> problems;
    Bindings b = Bindings::Parse(GetParam().text, problems);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find(GetParam().problemContains), std::string::npos) << problems.front();
    // Holds for each row, even the last, where the broken table header makes the whole text
    // unreadable and the message names the line instead of an entry.
    EXPECT_TRUE(HasKey(b, Action::SteerRight, SDL_SCANCODE_RIGHT));
}

INSTANTIATE_TEST_SUITE_P(Table, BindingsProblems,
                         testing::Values(BadBinding{"[keyboard]\ngas = [\"NoSuchKey\"]\n", "unknown key"},
                                         BadBinding{"[keyboard]\nfly = [\"F\"]\n", "unknown action"},
                                         BadBinding{"[keyboard]\ngas = 5\n", "expected a text"},
                                         BadBinding{"[gamepad]\ngas = [\"-a\"]\n", "unknown control"},
                                         BadBinding{"[gamepad]\ndeadzone = 2\n", "deadzone"},
                                         BadBinding{"[keyboard\ngas = \"W\"\n", "line 1"}));

TEST(Bindings, MissingFileIsWrittenWithTheDefaults) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "vornik_bindings_test";
    // Clears what an earlier run may have left. Load then has to create the folders as well as the
    // file.
    std::filesystem::remove_all(dir);
    std::filesystem::path file = dir / "vornik" / "bindings.toml";
    std::vector<std::string> problems;
    Bindings::Load(file, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    // Appended to the file just written, which already has its own [keyboard] table.
    std::ofstream(file, std::ios::app) << "\n[keyboard]\nhorn = [\"J\"]\n";
    // A second [keyboard] table is a TOML error: reported, defaults used, the file left as the player wrote
    // it.
    Bindings b = Bindings::Load(file, problems);
    EXPECT_FALSE(problems.empty());
    EXPECT_TRUE(HasKey(b, Action::Horn, SDL_SCANCODE_H));
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace frontend
