#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class MapItem;
}

namespace game {

/// The police car's minimap marker flashes pure blue and pure red, 0.4 s each.
class MinimapPoliceColored : public engine::Component {
    VORNIK_COMPONENT(MinimapPoliceColored)
public:
    static constexpr float FlashSeconds = 0.4f;
    engine::MapItem* Item = nullptr;

    void Start() override;
    static void Reflect(engine::TypeBuilder<MinimapPoliceColored>& t) {
        t.Field("Item", &MinimapPoliceColored::Item);
    }

private:
    engine::Routine Flash();
};

}  // namespace game
