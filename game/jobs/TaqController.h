#pragma once

#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace game {

/// The accessory roof bar of the one car that has it: shown or hidden by the garage's toggle
/// ("NissanBar") and, at the start, as stored.
class TaqController : public engine::Component {
    VORNIK_COMPONENT(TaqController)
public:
    static constexpr const char* BarKey = StoreKeys::NissanBar;
    engine::GameObject* Taq = nullptr;

    void Start() override;
    void Bar(bool flag);

    static void Reflect(engine::TypeBuilder<TaqController>& t) {
        t.Field("Taq", &TaqController::Taq).Op("Bar", &TaqController::Bar);
    }
};

}  // namespace game
