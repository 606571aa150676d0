/*
 * Plays named sound effects through a single audio source, which is why a new effect replaces the
 * current one. Awake settles which source is used, Start gives it the stored menu volume, and
 * UpdateVol changes that volume later; both volume paths go through ClampVolume. The play methods
 * hand their clip name to PlayEffect, which reaches the source through source().
 */
#include "game/settings/EffectSounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

float ClampVolume(float volume) {
    // Tested first because std::clamp would hand NaN back: its comparisons are false for NaN.
    // Other values are limited, so -0.5 gives 0 and 1.7 gives 1.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

// A source set with the scene wins; the lookup on this object is only the fallback.
void EffectSounds::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void EffectSounds::Start() {
    source().volume = ClampVolume(GameData::Of(engine()).GetFloat(StoreKeys::MenuVol));
}

void EffectSounds::UpdateVol(float vol) {
    source().volume = ClampVolume(vol);
}

// The single access point to the source: it throws if neither the scene nor Awake supplied one, so
// callers need no null check.
engine::AudioSource& EffectSounds::source() {
    if (!audioSource) throw std::runtime_error("EffectSounds: no audio source to play on");
    return *audioSource;
}

void EffectSounds::PlayEffect(const std::string& clip) {
    // Returns before source() is called, so an unset clip neither interrupts the sound now playing
    // nor throws when there is no source.
    if (clip.empty()) return;
    engine::AudioSource& s = source();
    s.Stop();
    s.clip = engine::AudioClip(clip);
    s.Play();
}

void EffectSounds::Reflect(engine::TypeBuilder<EffectSounds>& t) {
    VORNIK_FIELDS(t, audioSource, SprayRim, SprayBody, ChangeRing, ButtonClick, Fixer, Decal, NewCarUnlocked,
                  InstallNitro, InstallBackfire, UpgradeMotor, UpgradeGearbox, UpgradeBrake);
    // The operation names follow the methods, not the clip fields: "NewCarPlay" plays
    // NewCarUnlocked.
    t.Op("SprayRimPlay", &EffectSounds::SprayRimPlay)
        .Op("SprayBodyPlay", &EffectSounds::SprayBodyPlay)
        .Op("ChangeRingPlay", &EffectSounds::ChangeRingPlay)
        .Op("ButtonClickPlay", &EffectSounds::ButtonClickPlay)
        .Op("FixerPlay", &EffectSounds::FixerPlay)
        .Op("DecalPlay", &EffectSounds::DecalPlay)
        .Op("NewCarPlay", &EffectSounds::NewCarPlay)
        .Op("InstallNitroPlay", &EffectSounds::InstallNitroPlay)
        .Op("InstallBackfirePlay", &EffectSounds::InstallBackfirePlay)
        .Op("UpgradeMotorPlay", &EffectSounds::UpgradeMotorPlay)
        .Op("UpgradeGearboxPlay", &EffectSounds::UpgradeGearboxPlay)
        .Op("UpgradeBrakePlay", &EffectSounds::UpgradeBrakePlay)
        .Op("UpdateVol", &EffectSounds::UpdateVol);
}

}  // namespace game
