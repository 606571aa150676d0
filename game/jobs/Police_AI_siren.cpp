/*
 * Two endless coroutines, both started in Start, run the lights and the sound independently: Flash
 * swaps the red and blue flares, and Sirens switches between two clips. The effect volume is read
 * once, at the start.
 */
#include "game/jobs/Police_AI_siren.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void Police_AI_siren::Start() {
    if (auto* source = GetComponent<engine::AudioSource>())
        source->volume = GameData::Of(engine()).GetFloat(StoreKeys::EffectVol);
    ActivePoliceAiFlare();
    StartCoroutine(Sirens());
}

void Police_AI_siren::ActivePoliceAiFlare() {
    StartCoroutine(Flash());
}

engine::Routine Police_AI_siren::Flash() {
    for (;;) {
        // The wait comes first, so the flares keep their initial state for one interval; a full
        // red and blue cycle then takes two.
        co_await engine::WaitForSeconds(FlashSeconds);
        if (RedFlares) RedFlares->SetActive(true);
        if (BlueFlares) BlueFlares->SetActive(false);
        co_await engine::WaitForSeconds(FlashSeconds);
        if (RedFlares) RedFlares->SetActive(false);
        if (BlueFlares) BlueFlares->SetActive(true);
    }
}

engine::Routine Police_AI_siren::Sirens() {
    for (;;) {
        // Siren2 plays first, after one SirenSeconds wait. The waits also hand control back to the
        // engine, without which this loop would never end.
        for (const engine::AudioClip* clip : {&Siren2, &Siren1}) {
            co_await engine::WaitForSeconds(SirenSeconds);
            // The source is looked up at each switch; while there is none, the loop goes on
            // without sound.
            if (auto* source = GetComponent<engine::AudioSource>()) {
                source->clip = *clip;
                source->Play();
            }
        }
    }
}

void Police_AI_siren::Reflect(engine::TypeBuilder<Police_AI_siren>& t) {
    t.Field("BlueFlares", &Police_AI_siren::BlueFlares).Field("RedFlares", &Police_AI_siren::RedFlares);
    t.Op("ActivePoliceAiFlare", &Police_AI_siren::ActivePoliceAiFlare);
}

}  // namespace game
