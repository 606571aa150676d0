#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

/// Holds a drag opponent on the line: `Delay` seconds after it is made (the count-down's "GO !"),
/// it enables the AI driver and the car controller on its object.
class DragRacerStart : public engine::Component {
    VORNIK_COMPONENT(DragRacerStart)
public:
    float Delay = 4.0f;
    void Start() override;
    static void Reflect(engine::TypeBuilder<DragRacerStart>& t) { VORNIK_FIELDS(t, Delay); }

private:
    engine::Routine Go();
};

}  // namespace game
