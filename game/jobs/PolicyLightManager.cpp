/*
 * Turns one button press into a change of tint, siren sound and light bar. Start loads the
 * selected car's stored choices, then either hides the button or connects it to PolicyCall, which
 * flips isOn and lets the tint and the sound follow it. The bar is only told to switch, not which
 * state to take, so isOn and the lights keep in step only while both change together.
 */
#include "game/jobs/PolicyLightManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"
#include "game/drive/FindPlayer.h"
#include "game/drive/PolicyLight.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

void PolicyLightManager::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    DATA& data = GameData::Of(engine());
    PolicyActived = data.GetInt(data.SelectedCarKey(DATA::Option_PolicyLight));
    if (auto* source = GetComponent<engine::AudioSource>()) {
        const int siren = data.GetInt(data.SelectedCarKey(DATA::Option_PolicySiren));
        // An index outside the list leaves the source's own clip in place: with three entries, 0
        // to 2 are accepted and 3 is not.
        if (siren >= 0 && static_cast<size_t>(siren) < PolicySiren.size())
            source->clip = engine::AudioClip(PolicySiren[static_cast<size_t>(siren)]);
        source->volume = data.GetFloat(StoreKeys::EffectVol);
    }
    Paint(false);
    // Returning here also means that no click listener is added for choice 0.
    if (PolicyActived == 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<PolicyLightManager> self(this);
        button->onClick.AddListener([self] {
            // A click that arrives after the component is gone finds an empty reference and does
            // nothing.
            if (self) self->PolicyCall();
        });
    }
}

void PolicyLightManager::Paint(bool red) {
    const engine::Color colour =
        red ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (auto* image = GetComponent<engine::Image>()) image->color = colour;
    if (gameObject()->childCount() > 0)
        if (auto* image = gameObject()->GetChild(0)->GetComponent<engine::Image>()) image->color = colour;
}

void PolicyLightManager::Toggle(int bar) {
    auto* dress = PlayerCar ? PlayerCar->GetComponent<Customizeation_V3>() : nullptr;
    engine::GameObject* lights = dress ? dress->PolicyChild(bar) : nullptr;
    if (auto* light = lights ? lights->GetComponentInChildren<PolicyLight>(true) : nullptr)
        light->ActiveAndDeactiveLight();
}

void PolicyLightManager::PolicyCall() {
    auto* source = GetComponent<engine::AudioSource>();
    isOn = !isOn;
    Paint(isOn);
    if (source) isOn ? source->Play() : source->Pause();
    // Choice 2 switches bar 2 alone, choice 4 bar 4 alone, and choice 6 bars 1, 2 and 3.
    if (PolicyActived >= 1 && PolicyActived <= 4) {
        Toggle(PolicyActived);
    } else if (PolicyActived >= 5) {
        for (int bar : {1, 2, 3}) Toggle(bar);
    }
}

void PolicyLightManager::Reflect(engine::TypeBuilder<PolicyLightManager>& t) {
    t.Field("PolicyActived", &PolicyLightManager::PolicyActived).Field("isOn", &PolicyLightManager::isOn);
    t.Field("PolicySiren", &PolicyLightManager::PolicySiren)
        .Op("PolicyCall", &PolicyLightManager::PolicyCall);
}

}  // namespace game
