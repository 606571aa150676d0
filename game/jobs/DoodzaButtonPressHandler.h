#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}

namespace game {

/// The smoke button: shown only when the selected car has the smoke device installed; held, the
/// car's smoke (its customisation's Doodza) plays.
class DoodzaButtonPressHandler : public engine::Component {
    VORNIK_COMPONENT(DoodzaButtonPressHandler)
public:
    engine::Ref<engine::CarController> PlayerCar;

    void Start() override;
    void Pressed();
    void Released();

    static void Reflect(engine::TypeBuilder<DoodzaButtonPressHandler>& t) {
        t.Op("Pressed", &DoodzaButtonPressHandler::Pressed)
            .Op("Released", &DoodzaButtonPressHandler::Released);
    }
};

}  // namespace game
