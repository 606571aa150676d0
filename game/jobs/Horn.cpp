/*
 * Start reads the saved horn choice and effect volume once and wires the button, and PlauHorn
 * turns that choice into a clip at each click.
 */
#include "game/jobs/Horn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void Horn::Start() {
    DATA& data = GameData::Of(engine());
    index = data.GetInt(data.SelectedCarKey(DATA::Option_Horn));
    if (auto* source = GetComponent<engine::AudioSource>())
        source->volume = data.GetFloat(StoreKeys::EffectVol);
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a Ref instead of a bare this, so a click that comes after the
        // component is gone does nothing.
        engine::Ref<Horn> self(this);
        button->onClick.AddListener([self] {
            if (self) self->PlauHorn();
        });
    }
}

void Horn::PlauHorn() {
    auto* source = GetComponent<engine::AudioSource>();
    // This check must come first: the fallback below reads entry 0, which only a non-empty list
    // has.
    if (!source || Horns.empty()) return;
    // A choice past the list (a record from a build with more horns) plays the first horn.
    const size_t i = index >= 0 && static_cast<size_t>(index) < Horns.size() ? static_cast<size_t>(index) : 0;
    source->clip = engine::AudioClip(Horns[i]);
    source->Play();
}

}  // namespace game
