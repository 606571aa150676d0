#pragma once

#include <string>

#include "game/garage/shops/ColourPurchase.h"

namespace engine {
class Slider;
}

namespace game {

/// The body paint shop (free; spray sound): besides the colour, the strength of the paint's
/// reflection (`SliderReflect`) and the reflected environment (`Cube0` / `Cube1`), stored with it.
class BodyColorPurchase : public ColourPurchase<BodyColorPurchase> {
    VORNIK_COMPONENT(BodyColorPurchase)
public:
    static const ColourShop Shop;
    /// Shown for a car whose stored reflection strength reads 0.
    static constexpr float DefaultReflect = 0.3f;

    engine::Slider* SliderReflect = nullptr;
    engine::Button* Cube0 = nullptr;
    engine::Button* Cube1 = nullptr;

    /// The handlers of Cube0 and Cube1: the environment 0 or 1 (anything else reads as 0).
    void ChooseCube(int cube);
    int cubeInx() const { return CubeInx; }

    static void Reflect(engine::TypeBuilder<BodyColorPurchase>& t);

private:
    friend class ColourPurchase<BodyColorPurchase>;
    void BindExtras();
    void LoadExtras(DATA& data);
    void ApplyExtras(Customizeation_V3& car);
    void StoreExtras(DATA& data, const std::string& car);
    float ReflectStrength() const;

    int CubeInx = 0;
};

}  // namespace game
