#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

class ParkManager;

/// An obstacle of a parking level: the first collision with a car costs one touch and plays the
/// accident sound; later ones cost nothing.
class IntersectObj : public engine::Component {
    VORNIK_COMPONENT(IntersectObj)
public:
    ParkManager* ParkMng = nullptr;
    bool Chekedd = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Reflect(engine::TypeBuilder<IntersectObj>& t) { VORNIK_FIELDS(t, ParkMng, Chekedd); }
};

}  // namespace game
