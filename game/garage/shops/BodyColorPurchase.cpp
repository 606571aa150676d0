/*
 * Adds a reflection slider and a choice of two environments to the shared colour shop by shadowing
 * hooks of ColourPurchase. The base binds the extras in Start, loads them before the colour,
 * applies them after the colour, and stores them as part of a purchase.
 */
#include "game/garage/shops/BodyColorPurchase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/boot/DATA.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

void BodyColorPurchase::ChooseCube(int cube) {
    CubeInx = cube == 1 ? 1 : 0;
}

void BodyColorPurchase::BindExtras() {
    if (Cube0) Cube0->onClick.AddListener([this] { ChooseCube(0); });
    if (Cube1) Cube1->onClick.AddListener([this] { ChooseCube(1); });
}

void BodyColorPurchase::LoadExtras(DATA& data) {
    const float strength = data.GetFloat(data.SelectedCarKey(DATA::Option_BodyReflectValue));
    // Set without notifying, so that loading does not look like a move of the slider to its
    // listeners.
    if (SliderReflect) SliderReflect->SetValueWithoutNotify(strength == 0.0f ? DefaultReflect : strength);
    ChooseCube(data.GetInt(data.SelectedCarKey(DATA::Option_BodyCubeValue)));
}

void BodyColorPurchase::ApplyExtras(Customizeation_V3& car) {
    car.ChangeBodyReflect(CubeInx, ReflectStrength());
}

// The caller reads the car name once and passes it in, so these values land under the same car as
// the colour.
void BodyColorPurchase::StoreExtras(DATA& data, const std::string& car) {
    data.SetFloat(DATA::CAR + car + DATA::Option_BodyReflectValue, ReflectStrength());
    data.SetInt(DATA::CAR + car + DATA::Option_BodyCubeValue, CubeInx);
}

float BodyColorPurchase::ReflectStrength() const {
    return SliderReflect ? SliderReflect->value() : DefaultReflect;
}

void BodyColorPurchase::Reflect(engine::TypeBuilder<BodyColorPurchase>& t) {
    ReflectShop(t);
    VORNIK_FIELDS(t, SliderReflect, Cube0, Cube1, CubeInx);
    t.Op("ChooseCube", &BodyColorPurchase::ChooseCube);
}

}  // namespace game
