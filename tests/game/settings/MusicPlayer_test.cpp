/*
 * Tests how the music player finds a folder, loads its MP3 files and moves through them, and
 * covers the helpers below it: folder search, file listing and stream probing. The player tests
 * write short generated tracks into a temporary folder, call Make() and then Load(), and read the
 * state off the player and its audio source. Settings and environment variables have to be in
 * place before Make(), because the player starts on the frames that follow. The helper tests need
 * no player and call the functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "game/boot/BuildSettings.h"
#include "game/settings/DeviceStorage.h"
#include "game/settings/Mp3Probe.h"
#include "game/settings/MusicFolder.h"
#include "game/settings/MusicPlayer.h"
#include "tests/game/settings/SettingsWorld.h"

namespace settingstest {
namespace {

/// A music player on its own object with a volume slider, its music folder in "music_dir".
struct PlayerWorld : World {
    TempFolder music;
    // These stay null until Make(), which puts all three on one object that belongs to the engine.
    game::MusicPlayer* player = nullptr;
    engine::Slider* slider = nullptr;
    engine::AudioSource* source = nullptr;

    // Points the search at the temporary folder, so music on the machine running the test plays no
    // part.
    PlayerWorld() { EXPECT_TRUE(buildSettings.Set("music_dir", music.path().string())); }

    void AddTrack(const std::string& name, int frames = 40) {
        WriteBytes(music.path() / name, Mp3Frames(frames));
    }

    /// Makes the player; it starts and loads at the next frames.
    void Make(int maxMusic = 100, bool autoNext = false) {
        engine::GameObject* object = engine.CreateGameObject("MusicPlayer");
        source = object->AddComponent<engine::AudioSource>();
        // Keeps the source from starting by itself, so that `playCount` counts only what the
        // player starts.
        source->playOnAwake = false;
        slider = object->AddComponent<engine::Slider>();
        player = object->AddComponent<game::MusicPlayer>();
        // These fields are set before the next frame, when the player starts and reads them.
        player->Volom = slider;
        player->MaxMusic = maxMusic;
        player->State = autoNext;
    }
    /// Runs until the load is done.
    void Load() {
        // The first frame always runs, since loading() can still be false before the player has
        // started. After that the wait ends with the load, or after 200 frames.
        for (int i = 0; i < 200 && (i == 0 || player->loading()); ++i) Frames(1);
        ASSERT_FALSE(player->loading());
    }
    // The clip name is the full path of the file; the tests compare only its last part.
    std::string Playing() const { return std::filesystem::path(source->clip.name).filename().string(); }
};

TEST(MusicPlayer, LoadsTheMp3FilesOfTheMusicFolderInNameOrder) {
    PlayerWorld w;
    w.AddTrack("b.mp3");
    // The capital extension must be accepted like the small one.
    w.AddTrack("A.MP3");
    w.AddTrack("c.mp3");
    WriteBytes(w.music.path() / "notes.txt", "hello");
    // A folder with a matching name must be left out: only files count as tracks.
    std::filesystem::create_directory(w.music.path() / "folder.mp3");
    w.Make();
    w.Load();
    EXPECT_EQ(w.player->Path, w.music.path().string());
    EXPECT_EQ(w.player->MusicFullName, (std::vector<std::string>{"A.MP3", "b.mp3", "c.mp3"}));
    ASSERT_EQ(w.player->audioClip.size(), 3u);
    EXPECT_EQ(w.player->audioClip[0].name, (w.music.path() / "A.MP3").string());
    // 40 frames at about 26 ms each come to roughly 1.04 s.
    EXPECT_NEAR(w.player->audioClip[0].length, 40 * kFrameSeconds, 1e-4);
    EXPECT_EQ(w.player->Max, 3);
    EXPECT_EQ(w.Playing(), "A.MP3");
    EXPECT_FALSE(w.source->isPlaying());  // put on the source, not played
}

TEST(MusicPlayer, SkipsAFileThatIsNoMp3WithALogLine) {
    PlayerWorld w;
    w.AddTrack("1.mp3");
    // The name fits but the content starts like a wave file, so only a look inside the file can
    // reject it.
    WriteBytes(w.music.path() / "2.mp3", "RIFF....WAVEfmt ");
    w.AddTrack("3.mp3");
    w.Make();
    w.Load();
    EXPECT_EQ(w.player->MusicFullName, (std::vector<std::string>{"1.mp3", "3.mp3"}));
    EXPECT_EQ(w.player->Max, 2);
    EXPECT_TRUE(w.Logged("skipped " + (w.music.path() / "2.mp3").string()));
    // The skipped file leaves no gap in the list: the next track after 1.mp3 is 3.mp3, and the one
    // after that is 1.mp3 again.
    w.player->NextMusic();
    EXPECT_EQ(w.Playing(), "3.mp3");
    w.player->NextMusic();
    EXPECT_EQ(w.Playing(), "1.mp3");
}

TEST(MusicPlayer, LoadsAtMostMaxMusicAndWrapsBothWays) {
    PlayerWorld w;
    // Writes tracka.mp3 to trackl.mp3. With a limit of 5 the first five in name order stay, so the
    // last one loaded is tracke.mp3.
    for (int i = 0; i < 12; ++i) w.AddTrack("track" + std::string(1, static_cast<char>('a' + i)) + ".mp3");
    w.Make(5);
    w.Load();
    ASSERT_EQ(w.player->Max, 5);
    EXPECT_EQ(w.player->MusicFullName.back(), "tracke.mp3");
    // Going back from index 0 wraps to Max - 1, which is 4 here, among the loaded tracks and not
    // the twelve in the folder.
    w.player->PrevMusic();  // from the first to the last loaded
    EXPECT_EQ(w.player->MusicNumber, 4);
    EXPECT_EQ(w.Playing(), "tracke.mp3");
    EXPECT_TRUE(w.source->isPlaying());
    w.player->NextMusic();  // from the fifth to the first
    EXPECT_EQ(w.player->MusicNumber, 0);
    EXPECT_EQ(w.Playing(), "tracka.mp3");
    w.player->NextMusic();
    EXPECT_EQ(w.Playing(), "trackb.mp3");
    w.player->PrevMusic();
    EXPECT_EQ(w.Playing(), "tracka.mp3");
}

TEST(MusicPlayer, PausesAndResumes) {
    PlayerWorld w;
    w.AddTrack("a.mp3");
    w.AddTrack("b.mp3");
    w.Make();
    w.Load();
    w.player->Play();
    EXPECT_TRUE(w.source->isPlaying());
    EXPECT_EQ(w.Playing(), "a.mp3");
    w.player->Stop();
    EXPECT_TRUE(w.source->isPaused());
    // Separates resuming from restarting: both leave the source playing, but only a restart raises
    // the count.
    const int plays = w.source->playCount;
    w.player->Play();
    EXPECT_TRUE(w.source->isPlaying());
    EXPECT_EQ(w.source->playCount, plays);  // resumed, not restarted
    w.player->Play();
    EXPECT_EQ(w.source->playCount, plays);  // already playing: nothing
}

// The player's own tracks play instead of the loader's menu loop once chosen, until the player goes.
TEST(MusicPlayer, AChosenTrackPlaysInsteadOfTheMenuLoop) {
    PlayerWorld w;
    w.AddTrack("a.mp3");
    engine::GameObject* loaderObject = w.engine.CreateGameObject("LoadingScript");
    auto* menuLoop = loaderObject->AddComponent<engine::AudioSource>();
    menuLoop->clip = engine::AudioClip("gen:menu-loop");
    menuLoop->loop = true;
    auto* loader = loaderObject->AddComponent<game::LoadingScript>();
    // This reference tells the player which source carries the menu loop it has to silence.
    loader->Audio = menuLoop;
    loader->SetEnabled(false);
    menuLoop->Play();
    w.Make();
    w.Load();
    EXPECT_TRUE(menuLoop->isPlaying()) << "not chosen yet";
    w.player->Play();
    EXPECT_TRUE(w.source->isPlaying());
    EXPECT_EQ(w.source->clip.name, (w.music.path() / "a.mp3").string());
    EXPECT_FALSE(menuLoop->isPlaying());
    // Pausing the chosen track does not bring the loop back; only the end of the player does that.
    w.player->Stop();
    EXPECT_FALSE(menuLoop->isPlaying()) << "paused by the player: quiet";
    w.engine.Destroy(w.player->gameObject());
    w.Frames(1);
    EXPECT_TRUE(menuLoop->isPlaying()) << "the garage left: the loop is back";
}

TEST(MusicPlayer, VolumeComesFromMusicVolAndTheSlider) {
    PlayerWorld w;
    w.data().SetFloat("MusicVol", 0.6f);
    w.Make();
    w.Load();
    EXPECT_FLOAT_EQ(w.slider->value(), 0.6f);
    EXPECT_FLOAT_EQ(w.source->volume, 0.6f);
    // Moves the slider without a change event, so the new volume can only come from the Volome()
    // call that follows.
    w.slider->SetValueWithoutNotify(0.25f);
    w.player->Volome(0.9f);  // the slider's value counts, not the argument
    EXPECT_FLOAT_EQ(w.source->volume, 0.25f);
}

TEST(MusicPlayer, StoredVolumeOutsideTheRangeIsClamped) {
    PlayerWorld w;
    w.data().SetFloat("MusicVol", 4.0f);
    w.Make();
    // With the slider gone, the limit to 1.0 must come from the player and not from the slider's
    // own range.
    w.player->Volom = nullptr;
    w.Load();
    EXPECT_FLOAT_EQ(w.source->volume, 1.0f);
}

TEST(MusicPlayer, OnceStartedMovesOnByItselfWithinThreeSecondsOfTheEndUnlessPaused) {
    PlayerWorld w;
    w.AddTrack("a.mp3", 40);  // about 1.04 s
    // At about 10.4 s this track cannot end by itself in the 3.2 s stretch that checks the move to
    // it.
    w.AddTrack("b.mp3", 400);
    w.Make(100, true);
    w.Load();
    // Longer than the first track and than two three-second spans, so automatic advance would have
    // shown itself if it ran without Play().
    w.engine.RunFor(7.0f);
    EXPECT_EQ(w.source->playCount, 0);  // nothing starts before the player asks for music
    w.player->Play();
    const float length = w.player->audioClip[0].length;
    // Stops 0.1 s short of the end, where the first track must still be the current one.
    w.engine.RunFor(length - 0.1f);
    EXPECT_EQ(w.player->MusicNumber, 0);
    // Reaches 3.1 s past the end of the first track, just over the three seconds allowed for
    // moving on.
    w.engine.RunFor(3.2f);
    EXPECT_EQ(w.player->MusicNumber, 1);
    EXPECT_TRUE(w.source->isPlaying());
    w.player->Stop();
    w.engine.RunFor(7.0f);
    EXPECT_EQ(w.player->MusicNumber, 1);  // a paused track stays paused
    EXPECT_TRUE(w.source->isPaused());
}

TEST(MusicPlayer, ReloadStartsOverWithTheFolderAsItIsNow) {
    PlayerWorld w;
    w.AddTrack("b.mp3");
    w.Make();
    w.Load();
    // With one track the step wraps onto the same file and starts it. The source is therefore
    // playing when the reload comes, and must be playing again after it.
    w.player->NextMusic();
    // Sorts ahead of b.mp3, so starting over at index 0 must give a different file than before.
    w.AddTrack("a.mp3");
    w.player->LoadMusicMa();
    w.Load();
    EXPECT_EQ(w.player->MusicFullName, (std::vector<std::string>{"a.mp3", "b.mp3"}));
    // The second load replaces the lists; appending would leave b.mp3 in them twice.
    EXPECT_EQ(w.player->audioClip.size(), 2u);
    EXPECT_EQ(w.player->MusicNumber, 0);
    EXPECT_EQ(w.Playing(), "a.mp3");
    EXPECT_TRUE(w.source->isPlaying());
}

TEST(MusicPlayer, WithoutAnyMusicFolderNothingLoadsOrPlays) {
    TempFolder home;
    // With both XDG variables unset the search falls back to Music under this empty home, which
    // does not exist.
    ScopedEnv homeEnv("HOME", home.path().string());
    ScopedEnv xdgMusic("XDG_MUSIC_DIR", std::nullopt);
    ScopedEnv xdgConfig("XDG_CONFIG_HOME", std::nullopt);
    PlayerWorld w;
    // Undoes the folder that the PlayerWorld constructor has set.
    ASSERT_TRUE(w.buildSettings.Set("music_dir", ""));
    w.Make(100, true);
    w.Load();
    // "NULL" is an ordinary string that stands for no folder. The check on the file system below
    // makes sure it is not used as a relative path and created.
    EXPECT_EQ(w.player->Path, "NULL");
    EXPECT_EQ(w.player->Max, 0);
    EXPECT_TRUE(w.Logged("no music folder found"));
    EXPECT_FALSE(std::filesystem::exists("NULL"));
    // With Max at 0 there is no index to wrap to, so stepping must leave the empty list alone.
    w.player->NextMusic();
    w.player->PrevMusic();
    w.player->Play();
    w.engine.RunFor(4.0f);
    EXPECT_EQ(w.source->playCount, 0);
}

TEST(MusicPlayer, ControlsBeforeAnyTrackIsLoadedDoNothing) {
    PlayerWorld w;
    w.AddTrack("a.mp3");
    w.Make();
    // No frame has run since Make(), so the track list is still empty although the folder holds a
    // file.
    w.player->NextMusic();
    w.player->PrevMusic();
    EXPECT_EQ(w.source->playCount, 0);
}

// ---- The music folder ----

TEST(MusicFolder, UserFolderFollowsTheSettingThenXdgThenHome) {
    TempFolder home;
    const std::string h = home.path().string();
    // With XDG_CONFIG_HOME unset, user-dirs.dirs is looked for in .config under the home folder.
    std::filesystem::create_directories(home.path() / ".config");
    ScopedEnv homeEnv("HOME", h);
    ScopedEnv xdgConfig("XDG_CONFIG_HOME", std::nullopt);
    struct Case {
        const char* what;
        std::string setting;
        std::optional<std::string> env;
        std::optional<std::string> dirsFile;
        std::string expected;
    };
    // Each row removes the source that won before it: the setting beats the environment, which
    // beats user-dirs.dirs, which beats Music under the home folder. A relative path in the
    // environment does not count, and an entry equal to the home folder means that no music folder
    // is set.
    const std::vector<Case> cases = {
        {"setting first", "/srv/tunes", "/env/music", "XDG_MUSIC_DIR=\"$HOME/Songs\"\n", "/srv/tunes"},
        {"environment", "", "/env/music", "XDG_MUSIC_DIR=\"$HOME/Songs\"\n", "/env/music"},
        {"user-dirs.dirs", "", std::nullopt, "# comment\nXDG_MUSIC_DIR=\"$HOME/Songs\"\n", h + "/Songs"},
        {"absolute entry", "", std::nullopt, "XDG_MUSIC_DIR=\"/data/music\"\n", "/data/music"},
        {"relative env ignored", "", "music", std::nullopt, h + "/Music"},
        {"home itself means none", "", std::nullopt, "XDG_MUSIC_DIR=\"$HOME/\"\n", h + "/Music"},
        {"nothing set", "", std::nullopt, std::nullopt, h + "/Music"},
    };
    for (const Case& c : cases) {
        // Lives for one round only, so the variable of one case does not reach the next.
        ScopedEnv music("XDG_MUSIC_DIR", c.env);
        // Clears away the file of the previous case; remove() reports a missing file by returning
        // false, so the first round is no problem.
        std::filesystem::remove(home.path() / ".config" / "user-dirs.dirs");
        if (c.dirsFile) WriteBytes(home.path() / ".config" / "user-dirs.dirs", *c.dirsFile);
        EXPECT_EQ(game::MusicFolder::UserFolder(c.setting).string(), c.expected) << c.what;
    }
}

TEST(MusicFolder, TheFirstExistingFolderWins) {
    TempFolder root;
    std::filesystem::create_directories(root.path() / "emulated/0/Music");
    std::filesystem::create_directories(root.path() / "sdcard1/Music");
    WriteBytes(root.path() / "file", "not a folder");
    const std::vector<std::string> folders = {
        (root.path() / "Music").string(), (root.path() / "file").string(),
        (root.path() / "emulated/0/Music").string(), (root.path() / "sdcard1/Music").string()};
    // The first entry does not exist and the second is a plain file, so the third wins, ahead of
    // the fourth, which exists too.
    EXPECT_EQ(game::MusicFolder::FirstExisting(folders), folders[2]);
    EXPECT_EQ(game::MusicFolder::FirstExisting({folders[0]}), "NULL");
}

TEST(MusicFolder, SearchesTheUserFolderBeforeTheDeviceFolders) {
    World w;
    ASSERT_TRUE(w.buildSettings.Set("music_dir", "/somewhere/music"));
    // With "/" as the storage root the device folders appear under their real paths. Together with
    // the user's own folder in front they make seven.
    ASSERT_TRUE(w.buildSettings.Set("device_storage", "/"));
    auto candidates = game::MusicFolder::Candidates(w.engine);
    ASSERT_EQ(candidates.size(), 7u);
    EXPECT_EQ(candidates[0], "/somewhere/music");
    EXPECT_EQ(candidates[3], "/storage/emulated/0/Music");
}

TEST(MusicFolder, OffTheDevicePlatformThereIsNone) {
    TempFolder music;
    testsupport::HeadlessWorld w(testsupport::WorldOptions{}.WithSettings().OnDesktop());
    game::RegisterBuildSettings(w.buildSettings);
    // The folder exists and is configured, so only the platform can be the reason for "NULL".
    ASSERT_TRUE(w.buildSettings.Set("music_dir", music.path().string()));
    EXPECT_EQ(game::MusicFolder::Find(w.engine), "NULL");
}

TEST(MusicFolder, TheDeviceFoldersAreSearchedUnderTheDeviceStorageOnly) {
    World w;
    ASSERT_TRUE(w.buildSettings.Set("music_dir", "/somewhere/music"));
    // A plain desktop: only this machine's music folder is searched.
    EXPECT_EQ(game::MusicFolder::Candidates(w.engine), std::vector<std::string>{"/somewhere/music"});

    // A stand-in for the device's storage in which only the third device folder exists.
    TempFolder storage;
    // Matches candidate 3. Find() has to pass over the user's folder and two device folders before
    // it gets there.
    std::filesystem::create_directories(storage.path() / "storage/emulated/0/Music");
    ASSERT_TRUE(w.buildSettings.Set("device_storage", storage.path().string()));
    auto candidates = game::MusicFolder::Candidates(w.engine);
    ASSERT_EQ(candidates.size(), 7u);
    EXPECT_EQ(candidates[1], (storage.path() / "storage/Music").string());
    EXPECT_EQ(candidates[6], (storage.path() / "storage/sdcard1/Music").string());
    EXPECT_EQ(game::MusicFolder::Find(w.engine), (storage.path() / "storage/emulated/0/Music").string());
}

TEST(MusicPlayer, WithoutAMusicFolderTheLogNamesWhatWasSearchedOnThisMachine) {
    TempFolder home;
    ScopedEnv homeEnv("HOME", home.path().string());
    ScopedEnv xdgMusic("XDG_MUSIC_DIR", std::nullopt);
    ScopedEnv xdgConfig("XDG_CONFIG_HOME", std::nullopt);
    PlayerWorld w;
    ASSERT_TRUE(w.buildSettings.Set("music_dir", ""));
    w.Make();
    w.Load();
    // The log must name the folder derived from the temporary home, the only place searched here.
    EXPECT_TRUE(w.Logged("no music folder found; looked in " + (home.path() / "Music").string()))
        << (w.log.History().empty() ? "" : w.log.History().back());
    // No device storage is set, so the device paths are not searched and must not appear in the
    // log.
    EXPECT_FALSE(w.Logged("/storage/"));
    EXPECT_FALSE(w.Logged("/sdcard/"));
}

TEST(DeviceStorage, ListingAMissingFolderIsAnError) {
    TempFolder root;
    auto listed = game::ListFiles(root.path() / "missing", ".mp3");
    ASSERT_FALSE(listed);
    EXPECT_NE(listed.error().find("cannot list"), std::string::npos);
    // The parent "a" does not exist yet, so it has to be created along the way.
    auto made = game::CreateFolder(root.path() / "a/b");
    EXPECT_TRUE(made) << made.error();
    EXPECT_TRUE(game::FolderExists(root.path() / "a/b"));
    WriteBytes(root.path() / "f", "x");
    // A plain file already has this name, which makes creating the folder an error and not a
    // silent success.
    auto blocked = game::CreateFolder(root.path() / "f");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.error().find("cannot create"), std::string::npos) << blocked.error();
}

// ---- Recognising MP3 streams ----

std::vector<uint8_t> Bytes(const std::string& s) {
    // Converting to uint8_t keeps the bit pattern, so bytes such as 0xFF survive even where char
    // is signed.
    return {s.begin(), s.end()};
}

std::string Id3Tag(size_t bodySize) {
    std::string tag = "ID3";
    tag += '\x04';
    tag += '\x00';
    tag += '\x00';
    // The tag stores its size in four bytes of seven bits each, highest first. For 300 they are 0,
    // 0, 2 and 44, since 2 * 128 + 44 = 300. Plain eight-bit bytes would give a wrong length, and
    // the probe would look for frames in the wrong place.
    for (int shift : {21, 14, 7, 0}) tag += static_cast<char>((bodySize >> shift) & 0x7F);
    return tag + std::string(bodySize, '\0');
}

TEST(Mp3Probe, AcceptsATagOrAFrameAtTheStartAndMeasuresTheFrames) {
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
        int frames;
    };
    // Only whole frames count. The cut-off case keeps 417 * 3 + 100 bytes, which is three frames
    // and 100 bytes of a fourth, so it measures 3. A tag alone is accepted with no frames and zero
    // length. The last two rows give their length of 4 explicitly, because the header ends in a
    // zero byte that would otherwise end the string early.
    const std::vector<Case> cases = {
        {"frames", Mp3Frames(10), true, 10},
        {"tag then frames", Id3Tag(300) + Mp3Frames(5), true, 5},
        {"tag, padding, frames", Id3Tag(20) + std::string(100, '\0') + Mp3Frames(3), true, 3},
        {"tag alone", Id3Tag(50), true, 0},
        {"cut-off last frame", Mp3Frames(4).substr(0, 417 * 3 + 100), true, 3},
        {"frames then a trailing tag", Mp3Frames(2) + "TAG" + std::string(125, ' '), true, 2},
        {"wave file", "RIFF\x24\x00\x00\x00WAVEfmt ", false, 0},
        {"text", "hello, this is not music", false, 0},
        {"empty", "", false, 0},
        {"bad bitrate", std::string("\xFF\xFB\xF0\x00", 4) + std::string(500, '\0'), false, 0},
        {"reserved version", std::string("\xFF\xEB\x90\x00", 4) + std::string(500, '\0'), false, 0},
    };
    for (const Case& c : cases) {
        auto info = game::ProbeMp3(Bytes(c.bytes));
        EXPECT_EQ(info.ok(), c.accepted) << c.what;
        // The frame data is read only when the probe succeeded; a refused stream has none.
        if (info.ok() && c.accepted) {
            EXPECT_EQ(info->frames, c.frames) << c.what;
            EXPECT_NEAR(info->seconds, c.frames * kFrameSeconds, 1e-4) << c.what;
        }
    }
}

TEST(Mp3Probe, RefusesAFileItCannotReadOrThatIsTooLarge) {
    TempFolder root;
    EXPECT_FALSE(game::ProbeMp3File(root.path() / "missing.mp3"));
    WriteBytes(root.path() / "big.mp3", Mp3Frames(10));
    // Ten frames take about 4170 bytes, well over the limit of 1000. The same file passes with the
    // default limit on the next line, so its size was the reason for the refusal.
    EXPECT_FALSE(game::ProbeMp3File(root.path() / "big.mp3", 1000));
    EXPECT_TRUE(game::ProbeMp3File(root.path() / "big.mp3"));
}

}  // namespace
}  // namespace settingstest
