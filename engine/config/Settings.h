#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SettingType { String, Int, Float, Bool };

/// One build setting: declared once in the settings table (SettingsTable.cpp).
struct SettingDef {
    std::string_view name;
    SettingType type;
    std::string_view defaultValue;
    std::string_view description;
};

/// The table of every build setting (server address, bundle addresses, store pass phrase,
/// ad ids, link targets, build code, engine knobs), in the order `vornik --settings` lists them.
const std::vector<SettingDef>& SettingsTable();

/// Current values of the build settings: defaults, overridden by a TOML config file, overridden
/// by `--set NAME=VALUE`. Passed around through the Engine context, never global.
class Settings {
public:
    /// All settings at their defaults.
    Settings();

    /// Reads a TOML file of `name = value` pairs (flat, or with dotted names as tables).
    /// A missing file is not an error. Returns an error message for an unknown name, a value of
    /// the wrong type or a file that does not parse.
    std::optional<std::string> LoadFile(const std::filesystem::path& file);
    /// Applies one "NAME=VALUE" override; returns an error message when it is not valid.
    std::optional<std::string> Override(std::string_view assignment);
    /// Sets one value by name (validated against its type).
    std::optional<std::string> Set(std::string_view name, std::string_view value);

    /// Typed reads; the name must be in the table (an unknown name is a programming error and
    /// throws std::out_of_range).
    const std::string& GetString(std::string_view name) const;
    long long GetInt(std::string_view name) const;
    double GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// "name = value  # description" lines for `vornik --settings`.
    std::string Describe() const;

    /// Default config file: $XDG_CONFIG_HOME/vornik/settings.toml (~/.config when unset).
    static std::filesystem::path DefaultConfigFile();

private:
    std::vector<std::string> values_;  // indexed like SettingsTable()
    size_t IndexOf(std::string_view name) const;
    // The stored text of a setting whose type is `a` or `b`; throws for any other (a
    // programming error, like an unknown name).
    const std::string& Checked(std::string_view name, SettingType a, SettingType b) const;
};

}  // namespace engine
