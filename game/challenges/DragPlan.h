#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

class DragRacingActivitor;

/// The finish of a drag strip: the first of the player's body and the opponent's body to enter
/// decides between the win and the loss panel; the opponent is removed and the finish closes.
class DragPlan : public engine::Component {
    VORNIK_COMPONENT(DragPlan)
public:
    DragRacingActivitor* DRA = nullptr;
    engine::GameObject* AII = nullptr;
    engine::GameObject* Woner = nullptr;
    engine::GameObject* Failure = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
    static void Reflect(engine::TypeBuilder<DragPlan>&) {}
};

}  // namespace game
