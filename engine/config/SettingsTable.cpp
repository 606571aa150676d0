/*
 * Holds one table of setting rows, each with a name, a type, a default and a description, and
 * hands it out by const reference. A default is stored as text whatever its type, so the type
 * column decides how the text must read: "60" is an Int for headless_fps and a Float for
 * http_stall_timeout. Readers look rows up by name, so a name may appear only once, and renaming a
 * row breaks the code and config files that still use the old name.
 */
#include "engine/config/Settings.h"

namespace engine {

// Every build setting of the game and the engine, declared once. Add new ones here.
const std::vector<SettingDef>& SettingsTable() {
    // The static is built on the first call, once even if several threads arrive together, so
    // static initialisers elsewhere can use the table without depending on initialisation order.
    // The rows keep views into string literals and copy no text; a string built at run time would
    // leave a dangling view here unless it lived as long as the table.
    static const std::vector<SettingDef> table = {
        // Game
        {"keypad", SettingType::String, "Kvq81Zp?mW~tLx2=bN;",
         "pass phrase of the preference store's cipher; every installation and cloud save must share it"},
        {"server", SettingType::String, "https://api.vornik.example",
         "game server base address (scheme and host), used by every account, save, gift and presence "
         "request"},
        {"bundle_version_url", SettingType::String, "https://api.vornik.example/content/mountain.version",
         "address of the mountain map's version file"},
        {"bundle_url", SettingType::String, "https://api.vornik.example/content/mountain.bundle",
         "address of the mountain map's bundle file"},
        {"ad_app_id", SettingType::String, "vornik-desktop", "rewarded-video advertising application id"},
        {"ad_placement", SettingType::String, "rewardedVideo", "rewarded-video placement id"},
        {"link_messenger", SettingType::String, "https://t.me/vornik_game", "the studio's messaging channel"},
        {"link_photos", SettingType::String, "https://instagram.com/vornik_game",
         "the studio's photo channel"},
        {"link_email", SettingType::String, "mailto:support@vornik.example", "the studio's e-mail address"},
        {"store_package", SettingType::String, "com.vornik.game", "store package id of the game"},
        {"build_code", SettingType::Int, "1", "build code of this release"},
        {"version", SettingType::String, "0.1.0", "version shown on the loading screen"},
        // Engine
        {"headless_fps", SettingType::Int, "60", "frames per game second of the headless loop (also --fps)"},
        {"seed", SettingType::Int, "0",
         "seed of every random draw; 0 picks one from the clock (also --seed)"},
        {"http_stall_timeout", SettingType::Float, "60",
         "seconds without a received byte after which an HTTP request ends as a connection error"},
        {"http_ca_file", SettingType::String, "", "extra CA certificate file for a self-hosted https server"},
        {"music_dir", SettingType::String, "",
         "folder searched first for the player's MP3 files (empty: XDG_MUSIC_DIR, else ~/Music)"},
        {"window_width", SettingType::Int, "1280", "window width at start"},
        {"window_height", SettingType::Int, "720", "window height at start"},
        {"fullscreen", SettingType::Bool, "false", "start in fullscreen"},
        {"vsync", SettingType::Bool, "true", "wait for the display's refresh"},
        {"render_profile", SettingType::Bool, "false",
         "time every drawing pass (waiting for the GPU after each; slower) and log the split per scene"},
        {"lan_port", SettingType::Int, "7777", "UDP port of local-network multiplayer (host and join)"},
        {"lan_discovery_port", SettingType::Int, "7778",
         "UDP port on which hosts announce themselves to the LAN"},
        {"lan_discovery_address", SettingType::String, "255.255.255.255",
         "where a host sends its announcements (the LAN's broadcast address; tests use 127.0.0.1)"},
        {"lan_timeout_ms", SettingType::Int, "5000",
         "milliseconds after which a silent multiplayer peer is gone"},
        {"lan_bad_message_limit", SettingType::Int, "32",
         "malformed or unknown messages a multiplayer peer may send before the host disconnects it"},
    };
    // Each call returns the same vector, so references to it and to its rows stay valid until
    // static destruction. It is const because it holds defaults only; current values belong in the
    // Settings object, which keeps them in a separate list.
    return table;
}

}  // namespace engine
