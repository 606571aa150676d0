/*
 * Applies a fixed look in one pass through the car's Customizeation_V3; a car without that
 * component is left as it is.
 */
#include "game/jobs/PoliceLivery.h"

#include "engine/core/Engine.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

void PoliceLivery::Start() {
    auto* dress = GetComponent<Customizeation_V3>();
    if (!dress) return;
    dress->ChangeBodyColor(Body);
    dress->ChangeDecal(0);
    // The decal colour follows Body, so changing that one field recolours both.
    dress->ChangeDecalsColor(Body);
    dress->ChangeBodyReflect(0, 0.3f);
    dress->ChangeWindowColor(Windows);
    dress->ChangeRing(0);
    dress->ChangeRimColor(Rims);
    // These setters share one signature, a single part index, so one loop can give entry 0 to each
    // of them.
    for (auto change : {&Customizeation_V3::ChangeSpoiler, &Customizeation_V3::ChangeHood,
                        &Customizeation_V3::ChangeRoof, &Customizeation_V3::ChangeEgzoz,
                        &Customizeation_V3::ChangeBokselBand, &Customizeation_V3::ChangeBehindWindowSprite})
        (dress->*change)(0);
    dress->ChangeFrontSuspension(0.3f);
    dress->ChangeRearSuspension(0.3f);
}

}  // namespace game
