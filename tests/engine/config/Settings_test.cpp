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

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("settings-" + std::to_string(getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& text) {
        fs::path file = dir / "settings.toml";
        std::ofstream(file) << text;
        return file;
    }

    Settings settings;
    fs::path dir;
};

TEST(SettingsTableTest, NamesAreUniqueAndDefaultsFitTheirTypes) {
    std::set<std::string_view> names;
    for (const SettingDef& def : SettingsTable()) {
        EXPECT_TRUE(names.insert(def.name).second) << "duplicate " << def.name;
        EXPECT_FALSE(def.description.empty()) << def.name;
        Settings settings;
        EXPECT_EQ(settings.Set(def.name, def.defaultValue), std::nullopt) << def.name;
    }
}

TEST(SettingsTest, StartsAtTheDefaults) {
    Settings settings;
    EXPECT_EQ(settings.GetString("server"), "https://api.vornik.example");
    EXPECT_EQ(settings.GetInt("window_width"), 1280);
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 60.0);
    EXPECT_TRUE(settings.GetBool("vsync"));
    EXPECT_FALSE(settings.GetBool("fullscreen"));
    EXPECT_THROW(settings.GetString("no_such_setting"), std::out_of_range);
}

TEST(SettingsTest, ReadingAsAnotherTypeIsAProgrammingError) {
    Settings settings;
    EXPECT_THROW(settings.GetInt("server"), std::logic_error);
    EXPECT_THROW(settings.GetInt("http_stall_timeout"), std::logic_error);
    EXPECT_THROW(settings.GetBool("build_code"), std::logic_error);
    EXPECT_THROW(settings.GetFloat("vsync"), std::logic_error);
    EXPECT_DOUBLE_EQ(settings.GetFloat("window_width"), 1280.0);  // a whole number is a number too
    EXPECT_EQ(settings.GetString("window_width"), "1280");        // and every value has a text form
}

struct ValueCase {
    const char* name;
    const char* value;
    bool valid;
};

class SettingsValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(SettingsValueTest, ValueIsCheckedAgainstTheType) {
    const ValueCase& c = GetParam();
    Settings settings;
    auto error = settings.Set(c.name, c.value);
    EXPECT_EQ(!error.has_value(), c.valid)
        << c.name << " = '" << c.value << "': " << error.value_or("accepted");
    if (error) {
        EXPECT_NE(error->find(c.name), std::string::npos) << *error;
        EXPECT_NE(error->find(c.value), std::string::npos) << *error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Int, SettingsValueTest,
    testing::Values(ValueCase{"build_code", "42", true}, ValueCase{"build_code", "-7", true},
                    ValueCase{"build_code", "+7", true}, ValueCase{"build_code", "9223372036854775807", true},
                    ValueCase{"build_code", "9223372036854775808", false}, ValueCase{"build_code", "", false},
                    ValueCase{"build_code", "4.0", false}, ValueCase{"build_code", "12abc", false},
                    ValueCase{"build_code", "0x10", false}, ValueCase{"build_code", " 5", false},
                    ValueCase{"build_code", "+-5", false}));
INSTANTIATE_TEST_SUITE_P(Float, SettingsValueTest,
                         testing::Values(ValueCase{"http_stall_timeout", "2.5", true},
                                         ValueCase{"http_stall_timeout", "30", true},
                                         ValueCase{"http_stall_timeout", "-1e3", true},
                                         ValueCase{"http_stall_timeout", "2,5", false},
                                         ValueCase{"http_stall_timeout", "nan", false},
                                         ValueCase{"http_stall_timeout", "inf", false},
                                         ValueCase{"http_stall_timeout", "fast", false},
                                         ValueCase{"http_stall_timeout", "", false}));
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
        Settings settings;
        ASSERT_EQ(settings.Set("fullscreen", c.text), std::nullopt) << c.text;
        EXPECT_EQ(settings.GetBool("fullscreen"), c.value) << c.text;
    }
}

TEST(SettingsTest, NumbersIgnoreTheLocale) {
    // A locale with a decimal comma, when the machine has one.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    Settings settings;
    EXPECT_EQ(settings.Set("http_stall_timeout", "0.5"), std::nullopt);
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 0.5);
    EXPECT_NE(settings.Set("http_stall_timeout", "0,5"), std::nullopt);
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed; checked in the C locale only";
}

TEST(SettingsTest, OverrideTakesNameEqualsValue) {
    Settings settings;
    EXPECT_EQ(settings.Override("keypad=a=b"), std::nullopt);  // the value may hold '='
    EXPECT_EQ(settings.GetString("keypad"), "a=b");
    EXPECT_EQ(settings.Override("http_ca_file="), std::nullopt);
    EXPECT_EQ(settings.GetString("http_ca_file"), "");
    EXPECT_EQ(settings.Override(" seed =9"), std::nullopt);
    EXPECT_EQ(settings.GetInt("seed"), 9);

    for (const char* bad : {"seed", "=5", "", "nosuch=1", "seed=many"}) {
        auto error = settings.Override(bad);
        ASSERT_TRUE(error.has_value()) << bad;
        EXPECT_FALSE(error->empty());
    }
    EXPECT_NE(settings.Override("nosuch=1")->find("unknown setting 'nosuch'"), std::string::npos);
    EXPECT_EQ(settings.GetInt("seed"), 9);  // a refused override changes nothing
}

TEST_F(SettingsFileTest, FileOverridesDefaultsAndCommandLineOverridesFile) {
    fs::path file = Write(
        "# a comment\n"
        "server = \"https://file.example\"\n"
        "window_width = 800\n"
        "http_stall_timeout = 2.5\n"
        "fullscreen = true\n");
    ASSERT_EQ(settings.LoadFile(file), std::nullopt);
    ASSERT_EQ(settings.Override("window_width=1024"), std::nullopt);
    EXPECT_EQ(settings.GetString("server"), "https://file.example");
    EXPECT_EQ(settings.GetInt("window_width"), 1024);
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 2.5);
    EXPECT_TRUE(settings.GetBool("fullscreen"));
    EXPECT_EQ(settings.GetInt("window_height"), 720);  // untouched
}

TEST_F(SettingsFileTest, MissingFileIsNoError) {
    EXPECT_EQ(settings.LoadFile(dir / "absent.toml"), std::nullopt);
    EXPECT_EQ(settings.GetInt("window_width"), 1280);
}

TEST_F(SettingsFileTest, IntegerIsAcceptedForAFloatSetting) {
    ASSERT_EQ(settings.LoadFile(Write("http_stall_timeout = 5\n")), std::nullopt);
    EXPECT_DOUBLE_EQ(settings.GetFloat("http_stall_timeout"), 5.0);
}

struct FileErrorCase {
    const char* name;
    const char* text;      // follows one valid line
    int line;              // where the message points
    const char* expected;  // part of the message
};

class SettingsFileErrorTest : public SettingsFileTest, public testing::WithParamInterface<FileErrorCase> {};

TEST_P(SettingsFileErrorTest, MistakeIsNamedAndNothingIsApplied) {
    fs::path file = Write(std::string("window_width = 640\n") + GetParam().text);
    auto error = settings.LoadFile(file);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(file.string() + ":" + std::to_string(GetParam().line) + ":"), std::string::npos)
        << *error;
    EXPECT_NE(error->find(GetParam().expected), std::string::npos) << *error;
    EXPECT_EQ(settings.GetInt("window_width"), 1280);
}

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
    auto error = settings.LoadFile(Write("a = 1\nb = 2\n"));
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("'a'"), std::string::npos) << *error;
    EXPECT_NE(error->find("'b'"), std::string::npos) << *error;
}

TEST_F(SettingsFileTest, FolderInPlaceOfTheFileIsAnError) {
    fs::create_directories(dir / "settings.toml");
    EXPECT_TRUE(settings.LoadFile(dir / "settings.toml").has_value());
}

TEST_F(SettingsFileTest, DescribeListsEverySettingAndLoadsBack) {
    ASSERT_EQ(settings.Override("keypad=q\"u\\o=te\tx"), std::nullopt);
    ASSERT_EQ(settings.Override("fullscreen=yes"), std::nullopt);
    ASSERT_EQ(settings.Override("http_stall_timeout=0.25"), std::nullopt);
    std::string described = settings.Describe();
    for (const SettingDef& def : SettingsTable()) {
        EXPECT_NE(described.find(std::string(def.name) + " = "), std::string::npos) << def.name;
        EXPECT_NE(described.find("  # " + std::string(def.description) + "\n"), std::string::npos)
            << def.name;
    }
    EXPECT_NE(described.find("fullscreen = true  # "), std::string::npos);
    EXPECT_NE(described.find("window_width = 1280  # "), std::string::npos);

    // The listing is itself a valid settings file with the same values.
    Settings reloaded;
    ASSERT_EQ(reloaded.LoadFile(Write(described)), std::nullopt);
    EXPECT_EQ(reloaded.Describe(), described);
    EXPECT_EQ(reloaded.GetString("keypad"), "q\"u\\o=te\tx");
}

TEST(SettingsTest, DefaultConfigFileFollowsXdgConfigHome) {
    std::string oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/p", 1);
    setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(Settings::DefaultConfigFile(), fs::path("/xdg/config/vornik/settings.toml"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::DefaultConfigFile(), fs::path("/home/p/.config/vornik/settings.toml"));
    setenv("HOME", oldHome.c_str(), 1);
    if (!oldXdg.empty()) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
}

}  // namespace
}  // namespace engine
