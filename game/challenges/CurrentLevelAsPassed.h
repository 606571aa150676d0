#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace game {

/// The parking map's level caption: "( 60 of n ) level", n being "CurrentParkLevel" + 1, set on
/// the Text of its object when it starts.
class CurrentLevelAsPassed : public engine::Component {
    VORNIK_COMPONENT(CurrentLevelAsPassed)
public:
    void Start() override;
    /// The caption of level number n (1-based).
    static std::string Caption(int number);
    static void Reflect(engine::TypeBuilder<CurrentLevelAsPassed>&) {}
};

}  // namespace game
