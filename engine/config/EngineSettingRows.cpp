/*
 * Supplies the table of settings that the engine itself declares. The Settings constructor
 * registers these rows before others can be added, so their names are taken from then on and a
 * later table that repeats one is refused. The table is a function-local static, built on the
 * first call and returned by reference.
 */
#include "engine/config/Settings.h"

namespace engine {

// The engine's own knobs, declared once. The game's settings are the game's table
// (game/boot/BuildSettings.cpp), registered at start.
const std::vector<SettingDef>& EngineSettingRows() {
    // Defaults are texts and pass the same type check as user input when registered; one that does
    // not fit its type makes the Settings constructor throw. A whole number is fine for a Float
    // row: "60" is stored as "60". Names without a dot are top-level keys in the settings file.
    static const std::vector<SettingDef> table = {
        {"version", SettingType::String, "0.1.0", "version shown on the loading screen"},
        {"headless_fps", SettingType::Int, "60", "frames per game second of the headless loop (also --fps)"},
        {"seed", SettingType::Int, "0",
         "seed of every random draw; 0 picks one from the clock (also --seed)"},
        {"http_stall_timeout", SettingType::Float, "60",
         "seconds without a received byte after which an HTTP request ends as a connection error"},
        {"http_ca_file", SettingType::String, "", "extra CA certificate file for a self-hosted https server"},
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
    return table;
}

}  // namespace engine
