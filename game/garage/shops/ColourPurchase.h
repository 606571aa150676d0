#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/garage/TuningShop.h"

namespace engine {
class Button;
class ColorPicker;
class Image;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Customizeation_V3;
class DATA;
class Dollar;
class EffectSounds;

/// What sets one colour shop apart from the other eight.
struct ColourShop {
    /// "CAR_" + car + flagFragment: true once a colour was bought.
    const char* flagFragment;
    /// "CAR_" + car + colourFragment + "R"/"G"/"B"/"A": the bought colour.
    const char* colourFragment;
    /// Shown while the car has no bought colour.
    engine::Color startColour;
    /// Puts a colour on the car.
    void (Customizeation_V3::*apply)(const engine::Color&);
    /// The text on the buy button; also the price of a paid colour.
    const char* priceText;
    /// A free colour costs 0 whatever its price text reads.
    bool free;
    const char* purchaseKey;
    /// Played after a purchase; null for none.
    void (EffectSounds::*sound)();
};

/// The colour shop of the tuning screen, written once for all nine members: the picker starts at
/// the chosen car's bought colour (or the member's starting colour), the car on screen follows
/// the picker every frame while the panel is shown, and buying stores the picked colour for the
/// chosen car. `Member` is the registered class (CRTP); it supplies `static constexpr ColourShop
/// Shop` and may shadow the hooks below for its extra controls.
///
/// The component sits on its panel object: Start is the first opening, Update the per-frame step.
template <class Member>
class ColourPurchase : public engine::Component, public Seller, public TuningShop {
public:
    /// Reflected only by the members that play a purchase sound.
    EffectSounds* Effects = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    CarSelectionV3* CarSelection = nullptr;
    /// The buy button; its child text shows the price.
    engine::Button* BuyOption = nullptr;
    /// The picker's swatch: holds the colour being picked.
    engine::Image* Result = nullptr;
    engine::ColorPicker* CUI = nullptr;

    /// First opening: binds the buy button (and the member's own controls), then loads the colour.
    void Start() override;
    /// The car on screen follows the picker.
    void Update() override;

    /// Loads the chosen car's colour into the swatch and the picker and shows it on the car.
    void CurrentItemChosed() override;
    /// Writes the price text on the buy button.
    void UpdateUI();
    /// Buys the picked colour for the chosen car (the not-enough panel when "Bank" is short).
    void ConfirmBuy() override;
    /// The buy button: asks the purchase question for the member's key.
    void AskToBuy();

    /// The price charged: 0 for a free colour, else the parsed price text.
    static int PriceOf();

protected:
    // Hooks for the members with extra controls: a member shadows the ones it needs (and befriends
    // this template so that it can call them).
    void BindExtras() {}
    /// Before the colour is loaded.
    void LoadExtras(DATA&) {}
    /// After the colour is loaded into the swatch: `bought` says whether it came from the store.
    void LoadedColour(bool /*bought*/) {}
    /// The colour put on the car and stored: the swatch's, by default.
    engine::Color PickedColour() const;
    /// After the colour is applied to the car (a preview or the loaded one).
    void ApplyExtras(Customizeation_V3&) {}
    /// After the colour is stored.
    void StoreExtras(DATA&, const std::string& car) {}

    /// Lists the common fields and operations, in declaration order.
    static void ReflectShop(engine::TypeBuilder<Member>& t);

private:
    Member& self() { return static_cast<Member&>(*this); }
    const Member& self() const { return static_cast<const Member&>(*this); }
    // The car on screen (throws when the dealer or the car is missing).
    Customizeation_V3& ShownCar() const;
    Customizeation_V3* ShownCarOrNull() const;
    void ApplyToCar(Customizeation_V3& car);
    // The apply step of a purchase: stores the colour (and the member's extras), refreshes, plays.
    void StoreBought();
};

}  // namespace game
