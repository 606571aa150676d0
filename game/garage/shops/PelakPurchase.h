#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/garage/TuningShop.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Dollar;

/// The number-plate editor: eight characters (positions 1 and 2 digits, 3 a letter, 4 to 8
/// digits), each stepped forward by the button under it and shown on the car at once; buying
/// ("2,500") stores all eight for the chosen car.
class PelakPurchase : public engine::Component, public Seller, public TuningShop {
    VORNIK_COMPONENT(PelakPurchase)
public:
    static constexpr char Price[] = "2,500";
    static constexpr char PurchaseKey[] = "Buy_PelakNumber";
    static constexpr int Positions = 8;
    static constexpr int Digits = 10;
    static constexpr int Letters = 15;
    /// The plate position that holds a letter.
    static constexpr int LetterPosition = 3;

    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    CarSelectionV3* CarSelection = nullptr;
    engine::Button* BuyOption = nullptr;
    /// Digit sprites, by digit 0-9, and letter sprites, by letter 0-14.
    std::vector<std::string> PelakNumbers;
    std::vector<std::string> PelakAlphabets;
    engine::Image* img1 = nullptr;
    engine::Image* img2 = nullptr;
    engine::Image* img3 = nullptr;
    engine::Image* img4 = nullptr;
    engine::Image* img5 = nullptr;
    engine::Image* img6 = nullptr;
    engine::Image* img7 = nullptr;
    engine::Image* img8 = nullptr;
    engine::Button* Button1 = nullptr;
    engine::Button* Button2 = nullptr;
    engine::Button* Button3 = nullptr;
    engine::Button* Button4 = nullptr;
    engine::Button* Button5 = nullptr;
    engine::Button* Button6 = nullptr;
    engine::Button* Button7 = nullptr;
    engine::Button* Button8 = nullptr;

    /// First opening: loads the plate, binds the buttons, loads it again.
    void Start() override;

    /// Loads the chosen car's stored plate into the panel and onto the car.
    void CurrentItemChosed() override;
    /// The price on the buy button (always shown: a plate can be bought again).
    void UpdateUI();
    /// Stores all eight characters for the chosen car when "Bank" covers the price.
    void ConfirmBuy() override;
    /// The buy button: asks the purchase question.
    void AskToBuy();
    /// The handler of the button under position 1-8: the next character there (9 -> 0 for a
    /// digit, 14 -> 0 for the letter), shown in the panel and on the car.
    void StepCharacter(int position);

    /// Digit sprite `index` / letter sprite `index` in `image` (nothing for an index without a sprite).
    void ChangePelakNumbers(int index, engine::Image* image);
    void ChangePelakAlphabets(int index, engine::Image* image);

    /// The character at position 1-8.
    int Character(int position) const;

    static void Reflect(engine::TypeBuilder<PelakPurchase>& t);

private:
    // The character fields by position 1-8.
    static const std::array<int PelakPurchase::*, Positions>& Slots();
    int& Slot(int position);
    engine::Image* ImageAt(int position) const;
    engine::Button* ButtonAt(int position) const;
    void ShowCharacter(int position);
    void ApplyDigits();
    void ApplyLetter();

    int num1 = 0;
    int num2 = 0;
    int num8 = 0;
    int num3 = 0;
    int num4 = 0;
    int num5 = 0;
    int num6 = 0;
    int num7 = 0;
};

}  // namespace game
