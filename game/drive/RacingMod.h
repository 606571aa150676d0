#pragma once

#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class Toggle;
}

namespace game {

/// The handling choice of the open maps (two toggles of one exclusive group), stored under
/// "RaceMode": 1 normal handling, 2 drift handling. When shown, both toggles' changes are bound to
/// NormalClicked and the stored choice is switched on.
class RacingMod : public engine::Component {
    VORNIK_COMPONENT(RacingMod)
public:
    static constexpr auto& Key = StoreKeys::RaceMode;
    engine::Toggle* Normal = nullptr;
    engine::Toggle* Drift = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    /// Stores 1 when `Normal` is on, else 2; the preset of the map in play follows at once.
    void NormalClicked();

    static void Reflect(engine::TypeBuilder<RacingMod>& t);

private:
    engine::Event<bool>::ListenerId normalListener_ = 0;
    engine::Event<bool>::ListenerId driftListener_ = 0;
};

}  // namespace game
