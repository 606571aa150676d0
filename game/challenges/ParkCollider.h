#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

class ParkManager;

/// The bay of a parking level (a trigger volume): the car's body inside it, at a speed below 1,
/// counts as parked; leaving it does not.
class ParkCollider : public engine::Component {
    VORNIK_COMPONENT(ParkCollider)
public:
    ParkManager* ParkMng = nullptr;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void Reflect(engine::TypeBuilder<ParkCollider>& t) { VORNIK_FIELDS(t, ParkMng); }
};

}  // namespace game
