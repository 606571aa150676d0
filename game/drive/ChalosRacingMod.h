#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class Toggle;
}

namespace game {

/// The mountain map's handling choice, stored under "ChalosRaceMode": 0 normal, 1 drift (absent
/// reads as normal). Same bindings as RacingMod.
class ChalosRacingMod : public engine::Component {
    VORNIK_COMPONENT(ChalosRacingMod)
public:
    static constexpr auto& Key = StoreKeys::ChalosRaceMode;
    engine::Toggle* Normal = nullptr;
    engine::Toggle* Drift = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    /// Stores 0 when `Normal` is on, else 1.
    void NormalClicked();

    static void Reflect(engine::TypeBuilder<ChalosRacingMod>& t);

private:
    engine::Event<bool>::ListenerId normalListener_ = 0;
    engine::Event<bool>::ListenerId driftListener_ = 0;
};

}  // namespace game
