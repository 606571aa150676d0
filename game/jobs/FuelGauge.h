#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class Image;
}

namespace game {

/// The fuel gauge of the driving screen: the bar's fill follows the player car's tank.
class FuelGauge : public engine::Component {
    VORNIK_COMPONENT(FuelGauge)
public:
    engine::Image* Bar = nullptr;

    void Update() override;
    static void Reflect(engine::TypeBuilder<FuelGauge>& t) { t.Field("Bar", &FuelGauge::Bar); }
};

}  // namespace game
