#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// The police car's own look: at the start (after the customisation's random look of a computer
/// car) it is painted in the police colours with stock parts.
class PoliceLivery : public engine::Component {
    VORNIK_COMPONENT(PoliceLivery)
public:
    engine::Color Body{0.95f, 0.95f, 0.97f, 1.0f};
    engine::Color Windows{0.05f, 0.05f, 0.1f, 0.8f};
    engine::Color Rims{0.15f, 0.15f, 0.2f, 1.0f};

    void Start() override;
    static void Reflect(engine::TypeBuilder<PoliceLivery>& t) {
        t.Field("Body", &PoliceLivery::Body)
            .Field("Windows", &PoliceLivery::Windows)
            .Field("Rims", &PoliceLivery::Rims);
    }
};

}  // namespace game
