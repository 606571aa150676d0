#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content {

/// What the car list's rows show besides the name: the car's price, or the owned mark once the car is
/// the player's (an owned car never shows its price). The row's texts are kept readable on the row's
/// tint (the chosen row is light, the others dark). Runs while the list is open.
class CarListRows : public engine::Component {
    VORNIK_COMPONENT(CarListRows)
public:
    /// Per row, by catalogue index.
    std::vector<engine::Button*> rows;
    std::vector<engine::Text*> names;
    std::vector<engine::Text*> prices;
    std::vector<std::string> priceTexts;
    /// Shown instead of the price for an owned car.
    std::string ownedText;

    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<CarListRows>& t) {
        t.Field("ownedText", &CarListRows::ownedText);
    }

private:
    void Refresh();
};

}  // namespace content
