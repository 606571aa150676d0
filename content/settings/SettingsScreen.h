#pragma once

namespace engine {
class GameObject;
}

namespace game {
class EffectSounds;
class MusicPlayer;
class Settings;
}  // namespace game

namespace content {

/// What BuildSettingsScreen made.
struct SettingsScreen {
    /// The screen's root, "Settings": tab bar and the six panels (the garage shows and hides it).
    engine::GameObject* root = nullptr;
    game::Settings* settings = nullptr;
    /// On their own objects beside the screen, so that closing the screen does not stop them.
    game::EffectSounds* effects = nullptr;
    game::MusicPlayer* music = nullptr;
};

/// Builds the settings screen under a canvas: the tab buttons, the six panels with their option
/// buttons and sliders, each object named like the Settings field that holds it; the garage's
/// effect player ("EffectSounds") and the music player ("MusicPlayer", its controls on the sound
/// panel). Sliders and music controls are bound to their operations by name; the Settings
/// component binds its buttons itself when it starts. An object named "GarageSun" that exists
/// already becomes the screen's sun.
SettingsScreen BuildSettingsScreen(engine::GameObject& canvas);

}  // namespace content
