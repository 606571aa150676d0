/*
 * Holds the game's configurable values in one table and reads them back as text. The same rows
 * serve two purposes: they are registered with the engine's settings, where they can be
 * overridden, and they supply the defaults when an engine has no settings or lacks the row. Adding
 * a row is therefore enough to make a setting both registrable and readable.
 */
#include "game/boot/BuildSettings.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace game {

using engine::SettingType;

// Every setting of the game's build, declared once. Add new ones here.
const std::vector<engine::SettingDef>& BuildSettingRows() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each row is name, type, default and description. Defaults are written as text
    // whatever the type, such as "1" for an Int and "false" for a Bool. Names must be unique,
    // because the fallback lookup stops at the first match.
    static const std::vector<engine::SettingDef> table = {
        {"keypad", SettingType::String, "Kvq81Zp?mW~tLx2=bN;",
         "pass phrase of the preference store's cipher; every installation and cloud save must share it"},
        {"server", SettingType::String, "https://api.vornik.example",
         "game server base address (scheme and host), used by every account, save, gift and presence "
         "request"},
        {"allow_plain_http_server", SettingType::Bool, "false",
         "accept an http:// server address that is not loopback (a test server on your own network)"},
        {"bundle_version_url", SettingType::String, "http://127.0.0.1:8080/content/chalosmap.version",
         "address of the mountain map's version file (default: a local vornik-server's content folder)"},
        {"bundle_url", SettingType::String, "http://127.0.0.1:8080/content/chalosmap.vbundle",
         "address of the mountain map's bundle file (default: a local vornik-server's content folder)"},
        {"bundle_extension", SettingType::String, ".vbundle",
         "file extension of downloaded map bundles; also ends the mountain map's name in the loader"},
        {"ad_app_id", SettingType::String, "5b8e2f14-7c3a-4d9e-a1f6-0e4c7b2d9a35",
         "rewarded-video advertising application id (GUID form, 36 characters)"},
        {"ad_placement", SettingType::String, "c2a7d9e0-4f1b-4e8c-9b3d-6a5f1e0c8d72",
         "rewarded-video placement id (GUID form, 36 characters)"},
        {"ad_provider", SettingType::String, "local",
         "advertising provider that serves the rewarded videos (local: an in-game card for a few seconds)"},
        {"link_messenger", SettingType::String, "https://t.me/vornik_game", "the studio's messaging channel"},
        {"link_photos", SettingType::String, "https://instagram.com/vornik_game",
         "the studio's photo channel"},
        {"link_email", SettingType::String, "mailto:support@vornik.example", "the studio's e-mail address"},
        {"store_package", SettingType::String, "com.vornik.game", "store package id of the game"},
        {"build_code", SettingType::Int, "1", "build code of this release"},
        {"fps_label", SettingType::Bool, "false",
         "draws the frame-rate label (\"FPS : n\", \"::PAUSE\" while paused) in the lower right corner"},
        {"music_dir", SettingType::String, "",
         "folder searched first for the player's MP3 files (empty: XDG_MUSIC_DIR, else ~/Music)"},
        {"device_storage", SettingType::String, "",
         "folder of this machine that stands in for the device's storage: the device's own music folders "
         "(/storage/Music, /sdcard/Music, ...) are looked for under it; empty: not searched"},
    };
    return table;
}

// Must run before anything reads an override; until then the settings object does not know these
// names.
void RegisterBuildSettings(engine::Settings& settings) {
    settings.Register(BuildSettingRows());
}

std::string BuildSetting(engine::Engine& engine, std::string_view name) {
    // hasSettings is tested first so that settings() is not asked for on an engine made without
    // them. The Has test also lets a settings object that was never given the game's rows fall
    // through to the defaults.
    if (engine.hasSettings() && engine.settings().Has(name)) return engine.settings().GetString(name);
    for (const engine::SettingDef& row : BuildSettingRows())
        if (row.name == name) return std::string(row.defaultValue);
    // Reached only when neither the settings nor the table knows the name, so a misspelt name
    // fails loudly instead of reading as an empty value.
    throw std::out_of_range("unknown setting '" + std::string(name) + "'");
}

}  // namespace game
