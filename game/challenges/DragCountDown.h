#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}

namespace game {

/// The drag race's count-down, each time its panel is shown: "3" at once, "3", "2", "1" a second
/// apart, "GO !" four seconds in, and the panel closes half a second later.
class DragCountDown : public engine::Component {
    VORNIK_COMPONENT(DragCountDown)
public:
    engine::Text* Counter = nullptr;
    void OnEnable() override;
    static void Reflect(engine::TypeBuilder<DragCountDown>&) {}

private:
    engine::Routine Count();
};

}  // namespace game
