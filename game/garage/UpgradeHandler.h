#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Dollar;
class EffectSounds;
class UpgradeProsess;
struct UpgradeRow;

/// The garage's upgrade panel: nitro and back-fire as one-time installs, engine, gearbox and brakes
/// in four steps each, kept per car in the store. It shows the levels as images, asks before each
/// purchase with the price of the next step and charges it from "Bank". What differs between the
/// five upgrades is their row (game/garage/UpgradeRow.h).
class UpgradeHandler : public engine::Component {
    VORNIK_COMPONENT(UpgradeHandler)
public:
    /// The item numbers of CallUpgrade and ItemIndex.
    static constexpr int Nitro = 1, Backfire = 2, Motor = 3, Gearbox = 4, Brake = 5;
    /// UpdateAllUpgradesLevel's "every upgrade".
    static constexpr int AllItems = 55;
    static constexpr int MaxSteps = 4;
    /// The level images' looks: a step not bought, and a step bought.
    static constexpr char NormalColorText[] = "#FFFFFF64";
    static constexpr char ActiveColorText[] = "#00A0FFFF";

    EffectSounds* Effects = nullptr;
    UpgradeProsess* UpgradePros = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    engine::Button* OpenUpgradePanel = nullptr;
    engine::Button* CloseUpgrade = nullptr;
    engine::GameObject* UpgradePanel = nullptr;
    /// The garage's top menu bar.
    engine::GameObject* VornikCloudAndMore = nullptr;
    engine::GameObject* DownPanel = nullptr;
    engine::GameObject* Performance = nullptr;
    /// The upgrade being asked about (1-5).
    int ItemIndex = 0;
    engine::GameObject* ConfirmUpgradePanel = nullptr;
    engine::Text* AskQuestion = nullptr;
    engine::Text* Price = nullptr;
    engine::Button* YES = nullptr;
    engine::Button* NO = nullptr;
    engine::Image* NitroLevel = nullptr;
    engine::Image* BackfireLevel = nullptr;
    engine::Image* MotorLevel1 = nullptr;
    engine::Image* MotorLevel2 = nullptr;
    engine::Image* MotorLevel3 = nullptr;
    engine::Image* MotorLevel4 = nullptr;
    engine::Image* GearboxLevel1 = nullptr;
    engine::Image* GearboxLevel2 = nullptr;
    engine::Image* GearboxLevel3 = nullptr;
    engine::Image* GearboxLevel4 = nullptr;
    engine::Image* BrakeLevel1 = nullptr;
    engine::Image* BrakeLevel2 = nullptr;
    engine::Image* BrakeLevel3 = nullptr;
    engine::Image* BrakeLevel4 = nullptr;
    /// Price texts with "," thousands marks; entry n of a step list is the price from level n to n + 1.
    std::string NitroPrice;
    std::string BackfirePrice;
    std::vector<std::string> MotorPrices;
    std::vector<std::string> GearboxPrices;
    std::vector<std::string> BrakePrices;
    /// True while that upgrade is at its maximum.
    bool CantUpgardeNitro = false;
    bool CantUpgardeBackfire = false;
    bool CantUpgardeMotor = false;
    bool CantUpgardeGearbox = false;
    bool CantUpgardeBrake = false;

    /// Binds the panel's buttons and shows the chosen car's levels.
    void Start() override;

    /// Asks whether to buy the next step of item 1-5 (nothing opens for one at its maximum).
    void CallUpgrade(int item);
    /// Refreshes the images of item 1-5, or of all five (1 to 5) for AllItems, and puts the price
    /// of the next step into Price.
    void UpdateAllUpgradesLevel(int item);
    void OpenPanel();
    void ClosePanel();
    void NormalUpgrade(engine::Image* image);
    void ActiveUpgrade(engine::Image* image);
    /// Charges the next step of ItemIndex and raises its level; NotEnough when "Bank" is short.
    void ConfirmUpgrade();

    /// The car being upgraded, and the next-price indices (the current levels, 0-3).
    int carIndex() const { return CarInx; }
    int motorIndex() const { return motorINX; }
    int gearboxIndex() const { return gearboxINX; }
    int brakeIndex() const { return brakeINX; }

    /// The question asked for item 1-5 ("" for another number).
    static std::string_view Question(int item);
    /// The store fragment of item 1-5 ("_NL", "_BFL", "_ML", "GL", "_BL"), or "" for another.
    static std::string_view LevelFragment(int item);
    /// The highest level of item 1-5 (1 for the installs, 4 for the steps).
    static int MaxLevel(int item);

    static void Reflect(engine::TypeBuilder<UpgradeHandler>& t);

private:
    friend struct Upgrades;  // the rows point at the panel's widgets and next-price indices

    void OnOpen();
    void OnClose();
    void OnYes();
    void OnNo();
    int Level(const UpgradeRow& row) const;
    void Refresh(const UpgradeRow& row);
    // The price text of the next level of `row`, or nullptr when there is none.
    const std::string* NextPrice(const UpgradeRow& row) const;
    void PlaySound(const UpgradeRow& row);
    void ClearFlags();

    int CarInx = 0;
    int motorINX = 0;
    int gearboxINX = 0;
    int brakeINX = 0;
    engine::Color normalLook_;
    engine::Color activeLook_;
};

}  // namespace game
