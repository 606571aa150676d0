#include "engine/config/Settings.h"

namespace engine {

// The engine's own knobs, declared once. The game's settings are the game's table
// (game/boot/BuildSettings.cpp), registered at start.
const std::vector<SettingDef>& EngineSettingRows() {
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
    };
    return table;
}

}  // namespace engine
