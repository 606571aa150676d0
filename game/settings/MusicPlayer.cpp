/*
 * Runs the player's music as coroutines over one audio source. Start launches Run, which finds the
 * folder, sets the volume, awaits a first silent LoadTracks and then polls for a finished track;
 * LoadMusicMa replaces that load with one that plays. The track buttons choose an index and go
 * through PlayTrack, with TrackCount limiting them to tracks already loaded. started_ keeps
 * automatic advance off until music was first played, and menuLoop_ remembers the loader's loop so
 * that OnDisable can resume it.
 */
#include "game/settings/MusicPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/StoreKeys.h"
#include "game/settings/DeviceStorage.h"
#include "game/settings/EffectSounds.h"
#include "game/settings/Mp3Probe.h"
#include "game/settings/MusicFolder.h"

namespace game {

void MusicPlayer::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void MusicPlayer::Start() {
    StartCoroutine(Run());
}

void MusicPlayer::OnDisable() {
    // A loop that is no longer paused is left alone; clearing the reference lets a later track
    // claim it again.
    if (menuLoop_ && menuLoop_->isPaused()) menuLoop_->UnPause();
    menuLoop_ = {};
}

void MusicPlayer::QuietMenuLoop() {
    if (menuLoop_) return;
    auto* loader = FindObjectOfType<LoadingScript>(true);
    engine::AudioSource* loop = loader ? loader->Audio : nullptr;
    // A silent loop is not claimed, so OnDisable does not start music that was not playing. The
    // check against audioSource keeps the player from pausing its own track.
    if (!loop || loop == audioSource || !loop->isPlaying()) return;
    loop->Pause();
    menuLoop_ = loop;
}

std::string MusicPlayer::GetAndroidInternalFilesDir() {
    return MusicFolder::Find(engine());
}

engine::AudioSource& MusicPlayer::source() {
    if (!audioSource) throw std::runtime_error("MusicPlayer: audioSource is not set");
    return *audioSource;
}

bool MusicPlayer::loading() const {
    return IsRunning(load_);
}

engine::Routine MusicPlayer::Run() {
    Path = GetAndroidInternalFilesDir();
    const float stored = GameData::Of(engine()).GetFloat(StoreKeys::MusicVol);
    if (Volom) Volom->SetValueWithoutNotify(stored);
    // Setting the slider without notifying keeps its listeners from running; the volume is then
    // read back from it, as in Volome.
    source().volume = ClampVolume(Volom ? Volom->value() : stored);
    if (Path == MusicFolder::None) {
        std::string searched;
        for (const std::string& f : MusicFolder::Candidates(engine()))
            searched += (searched.empty() ? "" : ", ") + f;
        engine().log().Write("MusicPlayer: no music folder found; looked in " + searched);
    } else if (!FolderExists(Path)) {
        if (auto made = CreateFolder(Path); !made) engine().log().Write("MusicPlayer: " + made.error());
    }
    load_ = StartCoroutine(LoadTracks(false));
    co_await load_;
    while (true) {
        co_await engine::WaitForSeconds(3.0f);
        // Neither playing nor paused is taken as a finished track; before started_ is set, silence
        // is left as it is.
        if (State && started_ && !source().isPlaying() && !source().isPaused()) NextMusic();
    }
}

void MusicPlayer::LoadMusicMa() {
    // The old load must stop before the lists are cleared, or it would go on appending its tracks
    // among the new ones.
    StopCoroutine(load_);
    MusicFullName.clear();
    audioClip.clear();
    MusicNumber = 0;
    load_ = StartCoroutine(LoadTracks(true));
}

engine::Routine MusicPlayer::LoadTracks(bool playWhenDone) {
    std::vector<std::filesystem::path> files;
    if (Path != MusicFolder::None) {
        auto listed = ListFiles(Path, ".mp3");
        if (listed)
            files = std::move(*listed);
        else
            engine().log().Write("MusicPlayer: " + listed.error());
    }
    // An upper bound while loading: MaxMusic 100 with 30 files gives 30, a negative MaxMusic gives
    // 0. Skipped files do not count towards it, so later files take their place.
    Max = std::clamp(MaxMusic, 0, static_cast<int>(files.size()));
    int loaded = 0;
    for (size_t i = 0; i < files.size() && loaded < Max; ++i) {
        const std::filesystem::path& file = files[i];
        auto probe = ProbeMp3File(file);
        if (!probe) {
            engine().log().Write("MusicPlayer: skipped " + file.string() + ": " + probe.error());
            continue;
        }
        MusicFullName.push_back(file.filename().string());
        audioClip.emplace_back(file.string(), probe->seconds);
        ++loaded;
        co_await engine::NextFrame{};  // one track per frame, as a streamed load would
    }
    Max = loaded;
    if (audioClip.empty()) co_return;
    source().clip = audioClip[0];
    if (!playWhenDone) co_return;
    source().Play();
    started_ = true;
    QuietMenuLoop();
}

int MusicPlayer::TrackCount() const {
    return std::min(Max, static_cast<int>(audioClip.size()));
}

void MusicPlayer::PlayTrack(int index) {
    // The index must be that of a loaded track; callers check it against TrackCount.
    MusicNumber = index;
    started_ = true;
    engine::AudioSource& s = source();
    s.Stop();
    s.clip = audioClip[static_cast<size_t>(index)];
    s.Play();
    QuietMenuLoop();
}

void MusicPlayer::NextMusic() {
    const int count = TrackCount();
    if (count <= 0) return;
    PlayTrack(MusicNumber >= 0 && MusicNumber < count - 1 ? MusicNumber + 1 : 0);
}

void MusicPlayer::PrevMusic() {
    const int count = TrackCount();
    if (count <= 0) return;
    // With three tracks, 2 goes to 1, 0 wraps to 2, and an out-of-range 7 also gives 2.
    PlayTrack(MusicNumber > 0 && MusicNumber <= count ? MusicNumber - 1 : count - 1);
}

void MusicPlayer::Stop() {
    source().Pause();
}

void MusicPlayer::Play() {
    engine::AudioSource& s = source();
    // Paused is tested first, so Play resumes at the paused position instead of restarting the
    // track.
    if (s.isPaused()) {
        s.UnPause();
        QuietMenuLoop();
        return;
    }
    if (s.isPlaying()) return;
    const int count = TrackCount();
    if (count <= 0) return;
    PlayTrack(MusicNumber >= 0 && MusicNumber < count ? MusicNumber : 0);
}

void MusicPlayer::Volome(float value) {
    source().volume = ClampVolume(Volom ? Volom->value() : value);
}

void MusicPlayer::Reflect(engine::TypeBuilder<MusicPlayer>& t) {
    VORNIK_FIELDS(t, MusicFullName, Path, MaxMusic, Max, Volom, audioSource, MusicNumber, State);
    t.Op("NextMusic", &MusicPlayer::NextMusic)
        .Op("PrevMusic", &MusicPlayer::PrevMusic)
        .Op("Stop", &MusicPlayer::Stop)
        .Op("Play", &MusicPlayer::Play)
        .Op("Volome", &MusicPlayer::Volome)
        .Op("LoadMusicMa", &MusicPlayer::LoadMusicMa);
}

}  // namespace game
