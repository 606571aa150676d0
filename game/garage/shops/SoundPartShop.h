#pragma once

#include <string>
#include <vector>

#include "game/garage/shops/PartShop.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A part shop that sells a sound rather than a part (horn, siren): paging leaves the car alone,
/// and `PlayHorn` plays the shown variant's clip on the shop's own audio source, owned or not.
class SoundPartShop : public PartShop {
public:
    explicit SoundPartShop(const PartShopRow& row) : PartShop(row) {}

    engine::Button* PlayHorn = nullptr;
    /// The clip of each variant (a clip id; empty: silence); at least one per variant.
    std::vector<std::string> Horns;

    /// The preview: the shown variant's clip from the start.
    void PlayPreview();
    /// Silences a preview that is playing.
    void StopPreview();

    /// The shop's audio source (the one on its object; added when there is none).
    engine::AudioSource& PreviewSource();

protected:
    void BindExtraButtons(BindSlot slot) override;
};

}  // namespace game
