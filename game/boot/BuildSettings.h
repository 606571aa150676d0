#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/config/Settings.h"

namespace engine {
class Engine;
}

namespace game {

/// The game's settings of the build: store pass phrase, game-server address, bundle addresses,
/// ad ids, the studio's links, store package, build code, music folder. One row each, with its
/// default and description; the engine's own knobs are the engine's table.
const std::vector<engine::SettingDef>& BuildSettingRows();

/// Adds the game's rows to `settings`. The program calls it before the config file and the
/// `--set` overrides are read, so that every row can be set both ways.
void RegisterBuildSettings(engine::Settings& settings);

/// The text value of one of the game's rows: the engine's settings when it was given them (and
/// they hold the row), else the row's default (an engine made without settings, as in tests).
/// An unknown name is a programming error (std::out_of_range).
std::string BuildSetting(engine::Engine& engine, std::string_view name);

}  // namespace game
