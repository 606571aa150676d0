#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// The police car's lights and siren: red and blue flash in turn every 0.1 s for the car's life, and
/// the siren switches between its two clips every 15 s, at the sound-effect volume ("EffectVol").
class Police_AI_siren : public engine::Component {
    VORNIK_COMPONENT(Police_AI_siren)
public:
    static constexpr float FlashSeconds = 0.1f;
    static constexpr float SirenSeconds = 15.0f;

    engine::GameObject* BlueFlares = nullptr;
    engine::GameObject* RedFlares = nullptr;
    engine::AudioClip Siren1;
    engine::AudioClip Siren2;

    void Start() override;
    /// Starts one more flashing cycle.
    void ActivePoliceAiFlare();

    static void Reflect(engine::TypeBuilder<Police_AI_siren>& t);

private:
    engine::Routine Flash();
    engine::Routine Sirens();
};

}  // namespace game
