/*
 * Checks that the game's build-setting rows register beside the engine's without name clashes and
 * take values both from a TOML file and from name=value overrides. ValueFor and TomlFor derive a
 * sample value from a row's type, so the round-trip test picks up new rows without being edited.
 * Wherever an engine::Settings is used, the game rows are registered on it before it is listed,
 * loaded or overridden.
 */
#include "game/boot/BuildSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

// A text that fits a row of this type.
std::string ValueFor(const engine::SettingDef& row) {
    // These texts are compared unchanged with what GetString returns, so they must be written the
    // way a setting of that type reads back.
    switch (row.type) {
        case engine::SettingType::Int:
            return "7";
        case engine::SettingType::Float:
            return "0.5";
        case engine::SettingType::Bool:
            return "true";
        case engine::SettingType::String:
            break;
    }
    // The name makes string values distinct ("server" gives "set-server"), so a value that landed
    // in another string row would show.
    return "set-" + std::string(row.name);
}

// In a TOML file.
std::string TomlFor(const engine::SettingDef& row) {
    // TOML needs quotes around strings; a quoted 7 or true would be a string there, not a number
    // or a boolean.
    return row.type == engine::SettingType::String ? "\"" + ValueFor(row) + "\"" : ValueFor(row);
}

TEST(BuildSettings, TheGameRowsAreListedBesideTheEngineRows) {
    engine::Settings settings;
    game::RegisterBuildSettings(settings);
    EXPECT_EQ(settings.rows().size(), engine::EngineSettingRows().size() + game::BuildSettingRows().size());
    const std::string listed = settings.Describe();
    std::set<std::string_view> names;
    for (const engine::SettingDef& row : game::BuildSettingRows()) {
        // The set holds views, so the row names' text must outlive this loop.
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << row.name;
        EXPECT_FALSE(row.description.empty()) << row.name;
        EXPECT_NE(listed.find(std::string(row.name) + " = "), std::string::npos) << row.name;
        EXPECT_NE(listed.find("  # " + std::string(row.description) + "\n"), std::string::npos) << row.name;
    }
    // The loop above sees just the rows that exist; this list catches one that was removed or
    // renamed.
    for (const char* name :
         {"keypad", "server", "bundle_version_url", "bundle_url", "ad_app_id", "ad_placement",
          "link_messenger", "link_photos", "link_email", "store_package", "build_code"})
        EXPECT_TRUE(names.count(name)) << name;
    for (const engine::SettingDef& row : engine::EngineSettingRows())
        EXPECT_FALSE(names.count(row.name)) << row.name << " is the engine's";
}

TEST(BuildSettings, EveryGameRowCanBeSetOnTheCommandLineAndInTheFile) {
    testsupport::TempFolder folder("vornik-build-settings");
    std::string file;
    for (const engine::SettingDef& row : game::BuildSettingRows())
        file += std::string(row.name) + " = " + TomlFor(row) + "\n";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadFile reads it.
    std::ofstream(folder.path() / "settings.toml") << file;

    engine::Settings fromFile;
    game::RegisterBuildSettings(fromFile);
    auto loaded = fromFile.LoadFile(folder.path() / "settings.toml");
    ASSERT_TRUE(loaded) << loaded.error();
    for (const engine::SettingDef& row : game::BuildSettingRows()) {
        // A fresh Settings per row keeps one override from hiding the failure of another.
        engine::Settings fromLine;
        game::RegisterBuildSettings(fromLine);
        auto set = fromLine.Override(std::string(row.name) + "=" + ValueFor(row));
        ASSERT_TRUE(set) << row.name << ": " << set.error();
        EXPECT_EQ(fromLine.GetString(row.name), ValueFor(row)) << row.name;
        EXPECT_EQ(fromFile.GetString(row.name), ValueFor(row)) << row.name;
    }
}

TEST(BuildSettings, TheGameReadsTheOverrideAndWithoutSettingsTheDefault) {
    testsupport::HeadlessWorld bare;
    // Without settings in the world the row's default answers; an unknown name has no row to fall
    // back on and throws.
    EXPECT_EQ(game::BuildSetting(bare.engine, "server"), "https://api.vornik.example");
    EXPECT_EQ(game::BuildSetting(bare.engine, "store_package"), "com.vornik.game");
    EXPECT_THROW(game::BuildSetting(bare.engine, "no_such_setting"), std::out_of_range);

    testsupport::HeadlessWorld w(testsupport::WorldOptions{}.WithSettings());
    game::RegisterBuildSettings(w.buildSettings);
    ASSERT_TRUE(w.buildSettings.Override("server=http://127.0.0.1:8089"));
    EXPECT_EQ(game::BuildSetting(w.engine, "server"), "http://127.0.0.1:8089");
    // Index 0 stands for the keypad row here, so reordering the table means changing this line.
    EXPECT_EQ(game::BuildSetting(w.engine, "keypad"), std::string(game::BuildSettingRows()[0].defaultValue));
}

}  // namespace
