#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

/// The parking map's help box: hidden at start once it was acknowledged ("ParkingHelpBox");
/// Ok_I_Agreed remembers the acknowledgement (the box's own button hides it).
class ParkingHelpBox : public engine::Component {
    VORNIK_COMPONENT(ParkingHelpBox)
public:
    void Start() override;
    void Ok_I_Agreed();
    static void Reflect(engine::TypeBuilder<ParkingHelpBox>& t) {
        t.Op("Ok_I_Agreed", &ParkingHelpBox::Ok_I_Agreed);
    }
};

}  // namespace game
