#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class AudioSource;
class Slider;
}  // namespace engine

namespace game {

/// The player's own music: finds the music folder, loads up to MaxMusic of its MP3 files (one per
/// frame, in name order, a file that is no MP3 stream skipped with a log line) and plays them on
/// one audio source with next, previous, pause, play and volume controls bound in the scene.
/// With State on it moves on to the next track by itself, checking every 3 s, once the player has
/// started the music and unless it is paused. Once the player has chosen a track, it plays instead
/// of the loader's menu music loop, which is paused until this player goes (leaving the garage).
class MusicPlayer : public engine::Component {
    VORNIK_COMPONENT(MusicPlayer)
public:
    /// File names of the loaded tracks, in load order.
    std::vector<std::string> MusicFullName;
    /// The loaded tracks (clip name: the file's full path), in the same order.
    std::vector<engine::AudioClip> audioClip;
    /// The music folder; replaced when the player starts.
    std::string Path = "/mnt/sdcard/Music";
    /// The most tracks to load.
    int MaxMusic = 100;
    /// The number of tracks the last load takes (the tracks loaded, once it is done).
    int Max = 0;
    engine::Slider* Volom = nullptr;
    engine::AudioSource* audioSource = nullptr;
    /// Index of the current track.
    int MusicNumber = 0;
    /// Move on to the next track by itself whenever nothing plays (not paused, and only after the
    /// player first started the music: the garage's own music loop is not talked over unasked).
    bool State = false;

    void Awake() override;
    /// Finds the folder, sets the volume from "MusicVol", loads the tracks (clip 0 is put on the
    /// source without playing), then checks every 3 s whether to move on.
    void Start() override;
    /// Gives the menu music loop back.
    void OnDisable() override;

    /// The next track, wrapping from the last loaded one to the first; nothing without tracks.
    void NextMusic();
    /// The previous track, wrapping from the first to the last loaded one; nothing without tracks.
    void PrevMusic();
    /// Pauses.
    void Stop();
    /// Resumes a paused track, or plays the current one; nothing while it plays already.
    void Play();
    /// Source volume = the slider's value (the argument is used only without a slider).
    void Volome(float value);
    /// Loads the folder again from scratch, then plays the first track.
    void LoadMusicMa();
    /// The music folder: see MusicFolder::Find.
    std::string GetAndroidInternalFilesDir();

    /// Whether a load is still running.
    bool loading() const;

    static void Reflect(engine::TypeBuilder<MusicPlayer>& t);

private:
    engine::Routine Run();
    engine::Routine LoadTracks(bool playWhenDone);
    // Tracks next and previous may choose from now (fewer than Max while a load runs).
    int TrackCount() const;
    void PlayTrack(int index);
    engine::AudioSource& source();
    void QuietMenuLoop();

    engine::RoutineHandle load_;
    bool started_ = false;                       // a track was played since the player started
    engine::Ref<engine::AudioSource> menuLoop_;  // the loader's music, while this player holds it paused
};

}  // namespace game
