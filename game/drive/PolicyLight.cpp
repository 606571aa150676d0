#include "game/drive/PolicyLight.h"

#include "engine/core/GameObject.h"

namespace game {

void PolicyLight::Show(bool red, bool blue) {
    if (RedFlare) RedFlare->SetActive(red);
    if (BlueFlare) BlueFlare->SetActive(blue);
}

void PolicyLight::ActiveAndDeactiveLight() {
    // One flashing routine at most: switching on again restarts it instead of adding a second.
    StopCoroutine(flashing_);
    flashing_ = {};
    if (IsActive) {
        IsActive = false;
        Show(false, false);
        return;
    }
    IsActive = true;
    Show(true, true);
    // A hidden bar does not flash; it starts again when it is switched on while shown.
    if (gameObject()->activeInHierarchy()) flashing_ = StartCoroutine(Flash());
}

engine::Routine PolicyLight::Flash() {
    for (;;) {
        co_await engine::WaitForSeconds(FlashSeconds);
        if (!IsActive) co_return;
        Show(true, false);
        co_await engine::WaitForSeconds(FlashSeconds);
        if (!IsActive) co_return;
        Show(false, true);
    }
}

void PolicyLight::Reflect(engine::TypeBuilder<PolicyLight>& t) {
    VORNIK_FIELDS(t, BlueFlare, RedFlare, IsActive);
    t.Op("ActiveAndDeactiveLight", &PolicyLight::ActiveAndDeactiveLight);
}

}  // namespace game
