#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

enum class SettingType { String, Int, Float, Bool };

/// One build setting: a row of the engine's table (EngineSettingRows.cpp) or of a table the game
/// registers. The texts are literals that live as long as the program.
struct SettingDef {
    std::string_view name;
    SettingType type;
    std::string_view defaultValue;
    std::string_view description;
};

/// The engine's own settings (frame rate of the headless loop, seed, HTTP, window): the rows
/// every Settings starts with.
const std::vector<SettingDef>& EngineSettingRows();

/// Current values of the build settings: defaults, overridden by a TOML config file, overridden
/// by `--set NAME=VALUE`. It starts with the engine's rows; the game registers its own (server
/// address, bundle addresses, store pass phrase, ad ids, link targets, build code) before the
/// file is loaded. Passed around through the Engine context, never global.
class Settings {
public:
    /// The engine's settings at their defaults.
    Settings();

    /// Adds rows at their defaults, listed after the rows already known. A name that is already
    /// known or a default that does not fit its type is a programming error (std::logic_error).
    void Register(const std::vector<SettingDef>& rows);
    /// Every known row, in the order `vornik --settings` lists them.
    const std::vector<SettingDef>& rows() const { return rows_; }
    /// Whether a row of this name is known.
    bool Has(std::string_view name) const { return IndexOf(name) != rows_.size(); }

    /// Reads a TOML file of `name = value` pairs (flat, or with dotted names as tables).
    /// A missing file is not an error. Fails for an unknown name, a value of the wrong type or a
    /// file that does not parse; a file with a mistake changes nothing.
    Result<void> LoadFile(const std::filesystem::path& file);
    /// Applies one "NAME=VALUE" override.
    Result<void> Override(std::string_view assignment);
    /// Sets one value by name (validated against its type).
    Result<void> Set(std::string_view name, std::string_view value);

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
    std::vector<SettingDef> rows_;
    std::vector<std::string> values_;  // indexed like rows_
    size_t IndexOf(std::string_view name) const;
    // The stored text of a setting whose type is `a` or `b`; throws for any other (a
    // programming error, like an unknown name).
    const std::string& Checked(std::string_view name, SettingType a, SettingType b) const;
};

}  // namespace engine
