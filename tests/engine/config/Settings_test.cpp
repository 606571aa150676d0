/*
 * Checks how settings are declared, converted from text, read by type, and overridden first by a
 * file and then by name=value texts. GameSettings builds the object under test from the engine's
 * rows plus three game rows; tests change it through Set, Override or LoadFile and read it back
 * with the typed getters. Value checks and file mistakes run from parameter tables, with new
 * settings for each case. Tests that need a file share a fixture that makes a folder before the
 * test and removes it afterwards. Two tests change state of the whole process, the locale and the
 * environment variables.
 */
#include "engine/config/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Rows a game would register beside the engine's own (the game's real table is tested with the
// game).
const std::vector<SettingDef>& GameRows() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<SettingDef> rows = {
        {"keypad", SettingType::String, "pass", "pass phrase of a store"},
        {"server", SettingType::String, "https://api.vornik.example", "game server base address"},
        {"build_code", SettingType::Int, "1", "build code of this release"},
    };
    return rows;
}

// The engine's settings with the game's rows registered, as the program makes them.
Settings GameSettings() {
    Settings settings;
    settings.Register(GameRows());
    return settings;
}

// Wraps a result so that a failed EXPECT_TRUE or ASSERT_TRUE prints its error text instead of just
// "false".
testing::AssertionResult Ok(const Result<void>& result) {
    if (result) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.error();
}

// GoogleTest makes a new fixture object for each test, so settings starts at the defaults every
// time.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart. A parameterized test's name holds a slash, as
        // in MistakeIsNamedAndNothingIsApplied/Unknown, so the path can be two folders deep and
        // needs create_directories.
        dir = fs::path(testing::TempDir()) / ("settings-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces the file's content on each call; the stream is closed at the end of its statement,
    // so the path can be loaded right away.
    fs::path Write(const std::string& text) {
        fs::path file = dir / "settings.toml";
        std::ofstream(file) << text;
        return file;
    }

    Settings settings = GameSettings();
    fs::path dir;
};

TEST(SettingsTableTest, NamesAreUniqueAndDefaultsFitTheirTypes) {
    std::set<std::string_view> names;
    for (const SettingDef& def : EngineSettingRows()) {
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(def.name).second) << "duplicate " << def.name;
        EXPECT_FALSE(def.description.empty()) << def.name;
        // The default goes through Set on settings without game rows, so it must pass the same
        // check as a value given by a user.
        Settings engineOnly;
        EXPECT_TRUE(Ok(engineOnly.Set(def.name, def.defaultValue))) << def.name;
    }
}

TEST(SettingsTableTest, RegisteredRowsFollowTheEngineRows) {
    Settings settings;
    EXPECT_FALSE(settings.Has("server"));
    EXPECT_FALSE(settings.Set("server", "x"));  // not known before the game registers it
    settings.Register(GameRows());
    ASSERT_EQ(settings.rows().size(), EngineSettingRows().size() + GameRows().size());
    // Engine rows come first, so the index equal to their count is the first game row.
    EXPECT_EQ(settings.rows()[EngineSettingRows().size()].name, "keypad");
    EXPECT_TRUE(settings.Has("server"));
    EXPECT_EQ(settings.GetString("server"), "https://api.vornik.example");
    EXPECT_EQ(settings.GetInt("build_code"), 1);
}

TEST(SettingsTableTest, ARowDeclaredTwiceOrABadDefaultIsRefusedWhole) {
    Settings settings = GameSettings();
    const size_t known = settings.rows().size();
    // The valid row "fresh" stands before the duplicate on purpose: adding rows one by one until
    // the error would leave it behind, which the last two checks would notice.
    const std::vector<SettingDef> again = {{"fresh", SettingType::Int, "2", "a new row"},
                                           {"server", SettingType::String, "", "the same name again"}};
    EXPECT_THROW(settings.Register(again), std::logic_error);
    // Here neither name is known yet; the clash is within the table itself.
    const std::vector<SettingDef> twice = {{"twin", SettingType::Int, "2", "one"},
                                           {"twin", SettingType::Int, "3", "two"}};
    EXPECT_THROW(settings.Register(twice), std::logic_error);
    const std::vector<SettingDef> bad = {{"count", SettingType::Int, "many", "not a number"}};
    EXPECT_THROW(settings.Register(bad), std::logic_error);
    EXPECT_EQ(settings.rows().size(), known);  // nothing of a refused table was added
    EXPECT_FALSE(settings.Has("fresh"));
}

TEST(SettingsTest, StartsAtTheDefaults) {
    Settings settings = GameSettings();
    EXPECT_EQ(settings.GetString("server"), "https://api.vornik.example");
    EXPECT_EQ(settings.GetInt("window_width"), 1280);
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 60.0);
    EXPECT_TRUE(settings.GetBool("vsync"));
    EXPECT_FALSE(settings.GetBool("fullscreen"));
    // out_of_range derives from logic_error, so code that catches the wrong-type error catches an
    // unknown name as well.
    EXPECT_THROW(settings.GetString("no_such_setting"), std::out_of_range);
}

TEST(SettingsTest, ReadingAsAnotherTypeIsAProgrammingError) {
    Settings settings = GameSettings();
    EXPECT_THROW(settings.GetInt("server"), std::logic_error);
    // Widening goes one way: a whole number can be read as a float, but a float setting is not
    // readable as an int even when its value is 60.
    EXPECT_THROW(settings.GetInt("http_stall_timeout"), std::logic_error);
    EXPECT_THROW(settings.GetBool("build_code"), std::logic_error);
    EXPECT_THROW(settings.GetFloat("vsync"), std::logic_error);
    EXPECT_DOUBLE_EQ(settings.GetFloat("window_width"), 1280.0);  // a whole number is a number too
    EXPECT_EQ(settings.GetString("window_width"), "1280");        // and every value has a text form
}

// One text given to Set for the named setting, and whether the setting's type accepts it.
struct ValueCase {
    const char* name;
    const char* value;
    bool valid;
};

class SettingsValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(SettingsValueTest, ValueIsCheckedAgainstTheType) {
    const ValueCase& c = GetParam();
    Settings settings = GameSettings();
    auto set = settings.Set(c.name, c.value);
    EXPECT_EQ(set.ok(), c.valid) << c.name << " = '" << c.value << "': " << (set ? "accepted" : set.error());
    if (!set) {
        // The message must name both the setting and the refused value. For an empty value the
        // second check passes with any message, since an empty text is found everywhere.
        EXPECT_NE(set.error().find(c.name), std::string::npos) << set.error();
        EXPECT_NE(set.error().find(c.value), std::string::npos) << set.error();
    }
}

// 9223372036854775807 is the largest signed 64-bit number, and one more must be refused rather
// than wrapped. One leading sign is allowed, and the whole text has to be the number: no spaces,
// no decimal part, no hex prefix, no trailing letters.
INSTANTIATE_TEST_SUITE_P(
    Int, SettingsValueTest,
    testing::Values(ValueCase{"build_code", "42", true}, ValueCase{"build_code", "-7", true},
                    ValueCase{"build_code", "+7", true}, ValueCase{"build_code", "9223372036854775807", true},
                    ValueCase{"build_code", "9223372036854775808", false}, ValueCase{"build_code", "", false},
                    ValueCase{"build_code", "4.0", false}, ValueCase{"build_code", "12abc", false},
                    ValueCase{"build_code", "0x10", false}, ValueCase{"build_code", " 5", false},
                    ValueCase{"build_code", "+-5", false}));
// Whole numbers and exponents are fine, but "nan" and "inf" are refused although common number
// parsers accept them, so a float setting stays finite.
INSTANTIATE_TEST_SUITE_P(Float, SettingsValueTest,
                         testing::Values(ValueCase{"http_stall_timeout", "2.5", true},
                                         ValueCase{"http_stall_timeout", "30", true},
                                         ValueCase{"http_stall_timeout", "-1e3", true},
                                         ValueCase{"http_stall_timeout", "2,5", false},
                                         ValueCase{"http_stall_timeout", "nan", false},
                                         ValueCase{"http_stall_timeout", "inf", false},
                                         ValueCase{"http_stall_timeout", "fast", false},
                                         ValueCase{"http_stall_timeout", "", false}));
// Words are matched without regard to case, and of the numbers "0" passes while "2" does not.
INSTANTIATE_TEST_SUITE_P(Bool, SettingsValueTest,
                         testing::Values(ValueCase{"vsync", "true", true}, ValueCase{"vsync", "off", true},
                                         ValueCase{"vsync", "YES", true}, ValueCase{"vsync", "0", true},
                                         ValueCase{"vsync", "2", false}, ValueCase{"vsync", "enabled", false},
                                         ValueCase{"vsync", "", false}));

struct BoolCase {
    const char* text;
    bool value;
};

TEST(SettingsTest, BoolWordsMeanWhatTheySay) {
    for (BoolCase c :
         {BoolCase{"true", true}, BoolCase{"1", true}, BoolCase{"yes", true}, BoolCase{"On", true},
          BoolCase{"false", false}, BoolCase{"0", false}, BoolCase{"no", false}, BoolCase{"OFF", false}}) {
        // New settings for each word, so fullscreen starts at false and a word for true has to
        // change it.
        Settings settings = GameSettings();
        ASSERT_TRUE(Ok(settings.Set("fullscreen", c.text))) << c.text;
        EXPECT_EQ(settings.GetBool("fullscreen"), c.value) << c.text;
    }
}

TEST(SettingsTest, NumbersIgnoreTheLocale) {
    // A locale with a decimal comma, when the machine has one.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because later setlocale calls may overwrite the text that old points to.
    std::string saved = old ? old : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // setlocale returns null for a locale that is not installed and leaves the current one in
        // place, so the next name is tried.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    Settings settings = GameSettings();
    EXPECT_TRUE(Ok(settings.Set("http_stall_timeout", "0.5")));
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 0.5);
    // Even where the locale writes a decimal comma, the comma is refused.
    EXPECT_FALSE(settings.Set("http_stall_timeout", "0,5"));
    // The checks above are expectations, which do not leave the test, so the locale is put back
    // after a failure too. It must come before GTEST_SKIP, which returns.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed; checked in the C locale only";
}

TEST(SettingsTest, OverrideTakesNameEqualsValue) {
    Settings settings = GameSettings();
    // The text is split at the first '=', giving the name "keypad" and the value "a=b".
    EXPECT_TRUE(Ok(settings.Override("keypad=a=b")));  // the value may hold '='
    EXPECT_EQ(settings.GetString("keypad"), "a=b");
    // Nothing after '=' is a valid empty text, unlike for a number or a bool.
    EXPECT_TRUE(Ok(settings.Override("http_ca_file=")));
    EXPECT_EQ(settings.GetString("http_ca_file"), "");
    // Spaces around the name are dropped.
    EXPECT_TRUE(Ok(settings.Override(" seed =9")));
    EXPECT_EQ(settings.GetInt("seed"), 9);

    // In order: no '=', no name, no text at all, an unknown name, and a value that does not fit
    // the type.
    for (const char* bad : {"seed", "=5", "", "nosuch=1", "seed=many"}) {
        auto set = settings.Override(bad);
        ASSERT_FALSE(set) << bad;
        EXPECT_FALSE(set.error().empty());
    }
    EXPECT_NE(settings.Override("nosuch=1").error().find("unknown setting 'nosuch'"), std::string::npos);
    EXPECT_EQ(settings.GetInt("seed"), 9);  // a refused override changes nothing
}

TEST_F(SettingsFileTest, FileOverridesDefaultsAndCommandLineOverridesFile) {
    fs::path file = Write(
        "# a comment\n"
        "server = \"https://file.example\"\n"
        "window_width = 800\n"
        "http_stall_timeout = 2.5\n"
        "fullscreen = true\n");
    ASSERT_TRUE(Ok(settings.LoadFile(file)));
    // Applied after the file, so 800 from the file gives way to 1024.
    ASSERT_TRUE(Ok(settings.Override("window_width=1024")));
    EXPECT_EQ(settings.GetString("server"), "https://file.example");
    EXPECT_EQ(settings.GetInt("window_width"), 1024);
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 2.5);
    EXPECT_TRUE(settings.GetBool("fullscreen"));
    EXPECT_EQ(settings.GetInt("window_height"), 720);  // untouched
}

TEST_F(SettingsFileTest, MissingFileIsNoError) {
    // A settings file is optional: its absence counts as success and leaves the defaults.
    EXPECT_TRUE(Ok(settings.LoadFile(dir / "absent.toml")));
    EXPECT_EQ(settings.GetInt("window_width"), 1280);
}

TEST_F(SettingsFileTest, IntegerIsAcceptedForAFloatSetting) {
    ASSERT_TRUE(Ok(settings.LoadFile(Write("http_stall_timeout = 5\n"))));
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 5.0);
}

struct FileErrorCase {
    const char* name;
    const char* text;      // follows one valid line
    int line;              // where the message points
    const char* expected;  // part of the message
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SettingsFileErrorTest : public SettingsFileTest, public testing::WithParamInterface<FileErrorCase> {};

TEST_P(SettingsFileErrorTest, MistakeIsNamedAndNothingIsApplied) {
    // The first line is valid and would set 640. The last check still finds 1280, so a file is
    // applied whole or not at all.
    fs::path file = Write(std::string("window_width = 640\n") + GetParam().text);
    auto loaded = settings.LoadFile(file);
    ASSERT_FALSE(loaded);
    const std::string& error = loaded.error();
    // The message points at the spot as path:line:, the form compilers use.
    EXPECT_NE(error.find(file.string() + ":" + std::to_string(GetParam().line) + ":"), std::string::npos)
        << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    EXPECT_EQ(settings.GetInt("window_width"), 1280);
}

// A file is stricter than Set: the quoted "12" is no whole number and "yes" in quotes is no bool,
// though Set takes both words as text. A key inside a table is reported with its dotted name,
// http.stall. For broken TOML the expected part is empty, which matches any message, so just the
// file and line are checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileErrorTest,
    testing::Values(FileErrorCase{"Unknown", "windw_height = 5\n", 2, "unknown setting 'windw_height'"},
                    FileErrorCase{"UnknownInTable", "[http]\nstall = 5\n", 3, "unknown setting 'http.stall'"},
                    FileErrorCase{"TextForInt", "build_code = \"12\"\n", 2,
                                  "'build_code' must be a whole number"},
                    FileErrorCase{"FloatForInt", "seed = 1.5\n", 2, "'seed' must be a whole number"},
                    FileErrorCase{"NumberForText", "server = 5\n", 2, "'server' must be a text"},
                    FileErrorCase{"TextForBool", "vsync = \"yes\"\n", 2, "'vsync' must be true or false"},
                    FileErrorCase{"ArrayForText", "version = [1, 2]\n", 2, "'version' must be a text"},
                    FileErrorCase{"BadToml", "server = \"unterminated\n", 2, ""},
                    FileErrorCase{"BadTomlNoValue", "server =\n", 2, ""}),
    [](const testing::TestParamInfo<FileErrorCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, EveryMistakeOfAFileIsListed) {
    // Loading must not stop at the first unknown name; both belong in the one error.
    auto loaded = settings.LoadFile(Write("a = 1\nb = 2\n"));
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("'a'"), std::string::npos) << loaded.error();
    EXPECT_NE(loaded.error().find("'b'"), std::string::npos) << loaded.error();
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileIsAnError) {
    // Something exists at the path but cannot be read as a file, which differs from the absent
    // file that is accepted.
    fs::create_directories(dir / "settings.toml");
    EXPECT_FALSE(settings.LoadFile(dir / "settings.toml"));
}

TEST_F(SettingsFileTest, DescribeListsEverySettingAndLoadsBack) {
    // The value holds a quote, a backslash, an '=' and a tab, so Describe has to escape it for the
    // listing to load again.
    ASSERT_TRUE(Ok(settings.Override("keypad=q\"u\\o=te\tx")));
    ASSERT_TRUE(Ok(settings.Override("fullscreen=yes")));
    ASSERT_TRUE(Ok(settings.Override("http_stall_timeout=0.25")));
    std::string described = settings.Describe();
    for (const SettingDef& def : settings.rows()) {
        EXPECT_NE(described.find(std::string(def.name) + " = "), std::string::npos) << def.name;
        EXPECT_NE(described.find("  # " + std::string(def.description) + "\n"), std::string::npos)
            << def.name;
    }
    // "yes" was given, but the listing writes the bool as true, the form a settings file accepts.
    EXPECT_NE(described.find("fullscreen = true  # "), std::string::npos);
    EXPECT_NE(described.find("window_width = 1280  # "), std::string::npos);

    // The listing is itself a valid settings file with the same values.
    Settings reloaded = GameSettings();
    ASSERT_TRUE(Ok(reloaded.LoadFile(Write(described))));
    // Comparing the two listings compares the values of all rows at once.
    EXPECT_EQ(reloaded.Describe(), described);
    EXPECT_EQ(reloaded.GetString("keypad"), "q\"u\\o=te\tx");
}

TEST(SettingsTest, DefaultConfigFileFollowsXdgConfigHome) {
    // The values are copied because setenv and unsetenv may invalidate what getenv returned. An
    // unset variable is kept as an empty text.
    std::string oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/p", 1);
    setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(Settings::DefaultConfigFile(), fs::path("/xdg/config/vornik/settings.toml"));
    // Without XDG_CONFIG_HOME the path falls back to .config under HOME.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::DefaultConfigFile(), fs::path("/home/p/.config/vornik/settings.toml"));
    setenv("HOME", oldHome.c_str(), 1);
    if (!oldXdg.empty()) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
}

}  // namespace
}  // namespace engine
