#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The garage's one-shot sound player: shops, the car dealer and the upgrade screen ask it for a
/// named effect. Each effect cuts off the one still playing. The garage's effects follow the menu
/// volume ("MenuVol"), which the settings screen passes on through UpdateVol.
class EffectSounds : public engine::Component {
    VORNIK_COMPONENT(EffectSounds)
public:
    /// The effect source; the one on this object when not set.
    engine::AudioSource* audioSource = nullptr;
    // Clip names (generated clip ids or content paths), set with the scene.
    std::string SprayRim;
    std::string SprayBody;
    std::string ChangeRing;
    std::string ButtonClick;
    std::string Fixer;
    std::string Decal;
    std::string NewCarUnlocked;
    std::string InstallNitro;
    std::string InstallBackfire;
    std::string UpgradeMotor;
    std::string UpgradeGearbox;
    std::string UpgradeBrake;

    void Awake() override;
    /// Source volume = "MenuVol" (clamped to 0..1).
    void Start() override;

    void SprayRimPlay() { PlayEffect(SprayRim); }
    void SprayBodyPlay() { PlayEffect(SprayBody); }
    void ChangeRingPlay() { PlayEffect(ChangeRing); }
    void ButtonClickPlay() { PlayEffect(ButtonClick); }
    void FixerPlay() { PlayEffect(Fixer); }
    void DecalPlay() { PlayEffect(Decal); }
    void NewCarPlay() { PlayEffect(NewCarUnlocked); }
    void InstallNitroPlay() { PlayEffect(InstallNitro); }
    void InstallBackfirePlay() { PlayEffect(InstallBackfire); }
    void UpgradeMotorPlay() { PlayEffect(UpgradeMotor); }
    void UpgradeGearboxPlay() { PlayEffect(UpgradeGearbox); }
    void UpgradeBrakePlay() { PlayEffect(UpgradeBrake); }

    /// Effect source volume = vol, clamped to 0..1 (NaN: 0).
    void UpdateVol(float vol);

    static void Reflect(engine::TypeBuilder<EffectSounds>& t);

private:
    // Puts the clip on the source and plays it from the start; an unset clip plays nothing.
    void PlayEffect(const std::string& clip);
    engine::AudioSource& source();
};

/// A volume as the audio sources take it: clamped to 0..1, NaN as 0.
float ClampVolume(float volume);

}  // namespace game
