#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace game {

/// A pay-out control: PayAmount adds the amount written in `LevelNameParser` (thousands commas
/// allowed, e.g. "1,500") to "Bank". A text that is not such an amount pays nothing.
class PDD : public engine::Component {
    VORNIK_COMPONENT(PDD)
public:
    std::string LevelNameParser;
    /// True when it paid.
    bool PayAmount();
    static void Reflect(engine::TypeBuilder<PDD>& t) {
        VORNIK_FIELDS(t, LevelNameParser);
        t.Op("PayAmount", &PDD::PayAmount);
    }
};

}  // namespace game
