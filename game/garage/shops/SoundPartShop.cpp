/*
 * Plays the clip of the shown variant through one audio source on the shop's own object, which
 * PreviewSource finds or adds on first need. Playing and stopping both go through it, so a new
 * preview replaces the last.
 */
#include "game/garage/shops/SoundPartShop.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"
#include "game/settings/EffectSounds.h"

namespace game {

void SoundPartShop::BindExtraButtons(BindSlot slot) {
    if (slot == BindSlot::AfterBuy) BindButton(PlayHorn, "PlayPreview");
}

// A source already on the object is returned as it is; the menu volume is read only when a source
// is added.
engine::AudioSource& SoundPartShop::PreviewSource() {
    if (auto* source = GetComponent<engine::AudioSource>()) return *source;
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // Garage sounds follow the menu volume, as the effect sounds do.
    source->volume = ClampVolume(GameData::Of(engine()).GetFloat(StoreKeys::MenuVol));
    return *source;
}

void SoundPartShop::PlayPreview() {
    if (index < 0 || static_cast<size_t>(index) >= Horns.size())
        throw std::out_of_range(std::string(row().className) + ": variant " + std::to_string(index) +
                                " has no clip");
    engine::AudioSource& source = PreviewSource();
    source.clip = engine::AudioClip(Horns[static_cast<size_t>(index)]);
    // An empty clip has to stop the source, or the previous variant's sound could run on.
    if (source.clip)
        source.Play();
    else
        source.Stop();
}

void SoundPartShop::StopPreview() {
    engine::AudioSource& source = PreviewSource();
    source.clip = {};
    source.Stop();
}

}  // namespace game
