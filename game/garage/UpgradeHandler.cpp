#include "game/garage/UpgradeHandler.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/UpgradeProsess.h"
#include "game/settings/EffectSounds.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Color Look(const char* html) {
    std::optional<engine::Color> colour = engine::Color::ParseHtml(html);
    assert(colour && "the level images' looks are valid colour texts");
    return colour.value_or(engine::Color::White());
}

}  // namespace

const char* UpgradeHandler::Question(int item) {
    switch (item) {
        case 1:
            return "؟ ﻦﯿﺷﺎﻣ ﯼﻭﺭ ﻭﺮﺘﯿﻧ ﺐﺼﻧ";
        case 2:
            return "؟ ﻦﯿﺷﺎﻣ ﯼﻭﺭ ﺮﯾﺎﻓ ﮏﺑ ﺐﺼﻧ";
        case 3:
            return "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﺭﻮﺗﻮﻣ ﺀﺎﻘﺗﺭﺍ";
        case 4:
            return "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﻩﺪﻧﺩ ﻪﺒﻌﺟ ﺀﺎﻘﺗﺭﺍ";
        case 5:
            return "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﺰﻣﺮﺗ ﺀﺎﻘﺗﺭﺍ";
        default:
            return "";
    }
}

const char* UpgradeHandler::LevelFragment(int item) {
    switch (item) {
        case Nitro:
            return DATA::NitroLevel;
        case Backfire:
            return DATA::BackFireLevel;
        case Motor:
            return DATA::MotorLevel;
        case Gearbox:
            return DATA::GearboxLevel;
        case Brake:
            return DATA::BrakeLevel;
        default:
            return nullptr;
    }
}

int UpgradeHandler::MaxLevel(int item) {
    return item == Nitro || item == Backfire ? 1 : MaxSteps;
}

void UpgradeHandler::Start() {
    normalLook_ = Look(NormalColorText);
    activeLook_ = Look(ActiveColorText);
    CarInx = GameData::Of(engine()).GetInt(CarSelectionV3::SelectedKey);
    engine::Ref<UpgradeHandler> self(this);
    auto bind = [&](engine::Button* button, void (UpgradeHandler::*call)()) {
        if (button)
            button->onClick.AddListener([self, call] {
                if (self) (self.get()->*call)();
            });
    };
    bind(OpenUpgradePanel, &UpgradeHandler::OnOpen);
    bind(CloseUpgrade, &UpgradeHandler::OnClose);
    bind(YES, &UpgradeHandler::OnYes);
    bind(NO, &UpgradeHandler::OnNo);
    UpdateAllUpgradesLevel(AllItems);
}

void UpgradeHandler::OnOpen() {
    ClearFlags();
    OpenPanel();
    CarInx = GameData::Of(engine()).GetInt(CarSelectionV3::SelectedKey);
    UpdateAllUpgradesLevel(AllItems);
}

void UpgradeHandler::OnClose() {
    ClosePanel();
    ClearFlags();
}

void UpgradeHandler::OnYes() {
    SetShown(ConfirmUpgradePanel, false);
    ConfirmUpgrade();
    if (UpgradePros) UpgradePros->SetValues();
    UpdateAllUpgradesLevel(AllItems);
}

void UpgradeHandler::OnNo() {
    SetShown(ConfirmUpgradePanel, false);
    UpdateAllUpgradesLevel(AllItems);
}

void UpgradeHandler::ClearFlags() {
    CantUpgardeNitro = CantUpgardeBackfire = CantUpgardeMotor = CantUpgardeGearbox = CantUpgardeBrake = false;
}

void UpgradeHandler::OpenPanel() {
    SetShown(UpgradePanel, true);
    SetShown(VornikCloudAndMore, false);
    SetShown(DownPanel, false);
}

void UpgradeHandler::ClosePanel() {
    SetShown(UpgradePanel, false);
    SetShown(VornikCloudAndMore, true);
    SetShown(DownPanel, true);
}

void UpgradeHandler::NormalUpgrade(engine::Image* image) {
    if (image) image->color = normalLook_;
}

void UpgradeHandler::ActiveUpgrade(engine::Image* image) {
    if (image) image->color = activeLook_;
}

// A level outside the range a purchase can reach (an edited store) counts as the nearest end.
int UpgradeHandler::Level(int item) const {
    const int level = GameData::Of(engine()).GetInt(DATA::CarKey(CarInx, LevelFragment(item)));
    return std::clamp(level, 0, MaxLevel(item));
}

bool& UpgradeHandler::CantUpgrade(int item) {
    switch (item) {
        case Nitro:
            return CantUpgardeNitro;
        case Backfire:
            return CantUpgardeBackfire;
        case Motor:
            return CantUpgardeMotor;
        case Gearbox:
            return CantUpgardeGearbox;
        default:
            assert(item == Brake);
            return CantUpgardeBrake;
    }
}

void UpgradeHandler::UpdateAllUpgradesLevel(int item) {
    if (item == AllItems) {
        for (int i = Nitro; i <= Brake; ++i) UpdateAllUpgradesLevel(i);
        return;
    }
    if (item == Nitro || item == Backfire)
        RefreshInstall(item);
    else if (item >= Motor && item <= Brake)
        RefreshSteps(item);
}

void UpgradeHandler::RefreshInstall(int item) {
    engine::Image* image = item == Nitro ? NitroLevel : BackfireLevel;
    if (Level(item) != 0) {
        ActiveUpgrade(image);
        CantUpgrade(item) = true;
        return;
    }
    NormalUpgrade(image);
    if (Price) Price->text = item == Nitro ? NitroPrice : BackfirePrice;
}

void UpgradeHandler::RefreshSteps(int item) {
    const std::array<engine::Image*, MaxSteps> images =
        item == Motor     ? std::array{MotorLevel1, MotorLevel2, MotorLevel3, MotorLevel4}
        : item == Gearbox ? std::array{GearboxLevel1, GearboxLevel2, GearboxLevel3, GearboxLevel4}
                          : std::array{BrakeLevel1, BrakeLevel2, BrakeLevel3, BrakeLevel4};
    const int level = Level(item);
    for (int step = 0; step < MaxSteps; ++step) {
        if (step < level)
            ActiveUpgrade(images[static_cast<size_t>(step)]);
        else
            NormalUpgrade(images[static_cast<size_t>(step)]);
    }
    if (level >= MaxSteps) {
        CantUpgrade(item) = true;
        return;
    }
    (item == Motor ? motorINX : item == Gearbox ? gearboxINX : brakeINX) = level;
    if (const std::string* price = NextPrice(item); price && Price) Price->text = *price;
}

const std::string* UpgradeHandler::NextPrice(int item) const {
    switch (item) {
        case Nitro:
            return &NitroPrice;
        case Backfire:
            return &BackfirePrice;
        default:
            break;
    }
    const std::vector<std::string>& prices = item == Motor     ? MotorPrices
                                             : item == Gearbox ? GearboxPrices
                                                               : BrakePrices;
    const int index = item == Motor ? motorINX : item == Gearbox ? gearboxINX : brakeINX;
    return index >= 0 && static_cast<size_t>(index) < prices.size() ? &prices[static_cast<size_t>(index)]
                                                                    : nullptr;
}

void UpgradeHandler::CallUpgrade(int item) {
    if (item < Nitro || item > Brake) return;
    ItemIndex = item;
    CarInx = GameData::Of(engine()).GetInt(CarSelectionV3::SelectedKey);
    UpdateAllUpgradesLevel(item);
    if (AskQuestion) AskQuestion->text = Question(item);
    if (!CantUpgrade(item)) SetShown(ConfirmUpgradePanel, true);
}

void UpgradeHandler::ConfirmUpgrade() {
    const int item = ItemIndex;
    const char* fragment = LevelFragment(item);
    if (!fragment) return;
    DATA& data = GameData::Of(engine());
    const std::string key = DATA::CarKey(CarInx, fragment);
    const int level = data.GetInt(key);
    // A late answer for an upgrade already at its maximum charges nothing.
    if (level >= MaxLevel(item)) return;
    const std::string* price = NextPrice(item);
    const bool charged = Purchase::Charge(price ? std::string_view(*price) : std::string_view())
                             .By("UpgradeHandler: item " + std::to_string(item))
                             .Label(Dollars)
                             .NotEnoughPanel(NotEnough)
                             .OnApply([&] { data.SetInt(key, std::max(level, 0) + 1); })
                             .Run(engine())
                             .ok();
    if (!charged) return;
    if (!Effects) return;
    switch (item) {
        case Nitro:
            Effects->InstallNitroPlay();
            break;
        case Backfire:
            Effects->InstallBackfirePlay();
            break;
        case Motor:
            Effects->UpgradeMotorPlay();
            break;
        case Gearbox:
            Effects->UpgradeGearboxPlay();
            break;
        default:
            Effects->UpgradeBrakePlay();
            break;
    }
}

void UpgradeHandler::Reflect(engine::TypeBuilder<UpgradeHandler>& t) {
    using U = UpgradeHandler;
    t.Field("Effects", &U::Effects)
        .Field("UpgradePros", &U::UpgradePros)
        .Field("Dollars", &U::Dollars)
        .Field("NotEnough", &U::NotEnough)
        .Field("OpenUpgradePanel", &U::OpenUpgradePanel)
        .Field("CloseUpgrade", &U::CloseUpgrade)
        .Field("UpgradePanel", &U::UpgradePanel)
        .Field("VornikCloudAndMore", &U::VornikCloudAndMore)
        .Field("DownPanel", &U::DownPanel)
        .Field("Performance", &U::Performance)
        .Field("ItemIndex", &U::ItemIndex)
        .Field("ConfirmUpgradePanel", &U::ConfirmUpgradePanel)
        .Field("AskQuestion", &U::AskQuestion)
        .Field("Price", &U::Price)
        .Field("YES", &U::YES)
        .Field("NO", &U::NO)
        .Field("NitroLevel", &U::NitroLevel)
        .Field("BackfireLevel", &U::BackfireLevel)
        .Field("MotorLevel1", &U::MotorLevel1)
        .Field("MotorLevel2", &U::MotorLevel2)
        .Field("MotorLevel3", &U::MotorLevel3)
        .Field("MotorLevel4", &U::MotorLevel4)
        .Field("GearboxLevel1", &U::GearboxLevel1)
        .Field("GearboxLevel2", &U::GearboxLevel2)
        .Field("GearboxLevel3", &U::GearboxLevel3)
        .Field("GearboxLevel4", &U::GearboxLevel4)
        .Field("BrakeLevel1", &U::BrakeLevel1)
        .Field("BrakeLevel2", &U::BrakeLevel2)
        .Field("BrakeLevel3", &U::BrakeLevel3)
        .Field("BrakeLevel4", &U::BrakeLevel4)
        .Field("NitroPrice", &U::NitroPrice)
        .Field("BackfirePrice", &U::BackfirePrice)
        .Field("MotorPrices", &U::MotorPrices)
        .Field("GearboxPrices", &U::GearboxPrices)
        .Field("BrakePrices", &U::BrakePrices)
        .Field("CantUpgardeNitro", &U::CantUpgardeNitro)
        .Field("CantUpgardeBackfire", &U::CantUpgardeBackfire)
        .Field("CantUpgardeMotor", &U::CantUpgardeMotor)
        .Field("CantUpgardeGearbox", &U::CantUpgardeGearbox)
        .Field("CantUpgardeBrake", &U::CantUpgardeBrake)
        .Op("CallUpgrade", &U::CallUpgrade)
        .Op("UpdateAllUpgradesLevel", &U::UpdateAllUpgradesLevel)
        .Op("OpenPanel", &U::OpenPanel)
        .Op("ClosePanel", &U::ClosePanel)
        .Op("ConfirmUpgrade", &U::ConfirmUpgrade);
}

}  // namespace game
