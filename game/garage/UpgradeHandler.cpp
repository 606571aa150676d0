/*
 * Runs the garage's upgrade purchases from a table of rows, each pointing at the members that
 * belong to one upgrade. CallUpgrade records the item and the car and asks the question; YES leads
 * to ConfirmUpgrade, which charges and stores the new level. The store holds the real levels,
 * while the flags, next-price indices, image looks and Price are derived from it by Refresh, so a
 * refresh has to follow each change of car or level.
 */
#include "game/garage/UpgradeHandler.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/UpgradeProsess.h"
#include "game/garage/UpgradeRow.h"
#include "game/settings/EffectSounds.h"

namespace game {
namespace {

// A null object is skipped, so a panel left unset does not stop the others from switching.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// In a build without asserts an unreadable text falls back to white instead of stopping.
engine::Color Look(const char* html) {
    std::optional<engine::Color> colour = engine::Color::ParseHtml(html);
    assert(colour && "the level images' looks are valid colour texts");
    return colour.value_or(engine::Color::White());
}

}  // namespace

std::string_view UpgradeHandler::Question(int item) {
    const UpgradeRow* row = Upgrades::Find(item);
    return row ? row->question : std::string_view();
}

std::string_view UpgradeHandler::LevelFragment(int item) {
    const UpgradeRow* row = Upgrades::Find(item);
    return row ? row->fragment : std::string_view();
}

int UpgradeHandler::MaxLevel(int item) {
    const UpgradeRow* row = Upgrades::Find(item);
    return row ? row->maxLevel : 0;
}

void UpgradeHandler::Start() {
    // Both looks must be parsed before the refresh at the end, which paints the level images with
    // them.
    normalLook_ = Look(NormalColorText);
    activeLook_ = Look(ActiveColorText);
    CarInx = GameData::Of(engine()).GetInt(CarSelectionV3::SelectedKey);
    // The listeners hold a Ref and test it on each click, so a button that outlives this component
    // calls nothing.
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

// Flags are cleared first because Refresh only ever raises them; one left from a car at its
// maximum would block the next car. CarInx is read again before the refresh, since the selection
// may have changed since Start.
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

// The order matters: the purchase writes the store, and only then do the performance values and
// level images read it. The question closes whether or not the charge goes through.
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
    for (const UpgradeRow* row : Upgrades::All) this->*row->cantUpgrade = false;
}

void UpgradeHandler::OpenPanel() {
    SetShown(UpgradePanel, true);
    SetShown(VornikCloudAndMore, false);
    SetShown(DownPanel, false);
}

// Mirrors OpenPanel; an object hidden in one has to be shown in the other. Both bars come back
// even if they were hidden before the panel opened.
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
int UpgradeHandler::Level(const UpgradeRow& row) const {
    // With a maximum of 4, a stored 9 counts as 4 and a stored -2 as 0, which keeps the index
    // taken from it within the steps.
    const int level = GameData::Of(engine()).GetInt(DATA::CarKey(CarInx, row.fragment));
    return std::clamp(level, 0, row.maxLevel);
}

void UpgradeHandler::UpdateAllUpgradesLevel(int item) {
    if (item == AllItems) {
        // The rows share one Price text, so after this loop it shows the last row that had a price
        // to give.
        for (const UpgradeRow* row : Upgrades::All) Refresh(*row);
        return;
    }
    if (const UpgradeRow* row = Upgrades::Find(item)) Refresh(*row);
}

// Steps 1 to the level get the bought look, the rest the normal one. At the maximum the
// can't-upgrade flag is set and Price left as it is; otherwise Price shows the next level's price.
void UpgradeHandler::Refresh(const UpgradeRow& row) {
    // For example, level 2 of 4 gives the first two images the bought look and the other two the
    // normal one, sets the index to 2 and shows entry 2, the price from level 2 to 3.
    const int level = Level(row);
    for (int step = 0; step < row.maxLevel; ++step) {
        engine::Image* image = this->*row.images[static_cast<size_t>(step)];
        if (step < level)
            ActiveUpgrade(image);
        else
            NormalUpgrade(image);
    }
    if (level >= row.maxLevel) {
        this->*row.cantUpgrade = true;
        return;
    }
    // The index must be stored before NextPrice, which reads it to pick the entry. At the maximum
    // it keeps its former value.
    if (row.nextIndex) this->*row.nextIndex = level;
    if (const std::string* price = NextPrice(row); price && Price) Price->text = *price;
}

// A row has either a single price or a step list; one with a list also needs nextIndex, which is
// read here unchecked. A list shorter than the index gives nullptr. The pointer refers to this
// component's own strings and lasts only while they are unchanged.
const std::string* UpgradeHandler::NextPrice(const UpgradeRow& row) const {
    if (row.price) return &(this->*row.price);
    const std::vector<std::string>& prices = this->*row.stepPrices;
    const int index = this->*row.nextIndex;
    return index >= 0 && static_cast<size_t>(index) < prices.size() ? &prices[static_cast<size_t>(index)]
                                                                    : nullptr;
}

void UpgradeHandler::CallUpgrade(int item) {
    const UpgradeRow* row = Upgrades::Find(item);
    if (!row) return;
    ItemIndex = item;
    CarInx = GameData::Of(engine()).GetInt(CarSelectionV3::SelectedKey);
    // Refreshing this item alone puts its own price into Price and brings its flag up to date
    // before the flag decides whether to ask.
    UpdateAllUpgradesLevel(item);
    if (AskQuestion) AskQuestion->text = std::string(row->question);
    if (!(this->*row->cantUpgrade)) SetShown(ConfirmUpgradePanel, true);
}

void UpgradeHandler::ConfirmUpgrade() {
    const UpgradeRow* row = Upgrades::Find(ItemIndex);
    if (!row) return;
    DATA& data = GameData::Of(engine());
    const std::string key = DATA::CarKey(CarInx, row->fragment);
    // This is the raw stored level, not the clamped one. CarInx is still the car set by
    // CallUpgrade or the last opening, so the charge goes to that car.
    const int level = data.GetInt(key);
    const std::string* price = NextPrice(*row);
    // A late answer for an upgrade already at its maximum charges nothing.
    Purchase::Charge(price ? std::string_view(*price) : std::string_view())
        .By("UpgradeHandler: " + std::string(row->name) + " level " + std::to_string(level + 1))
        .OwnedWhen(level >= row->maxLevel)
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .OnApply([this, &data, &key, level, row] {
            // A negative stored level counts as 0, so -3 becomes 1. The key is a local captured by
            // reference, so this step may run only while ConfirmUpgrade has not returned.
            data.SetInt(key, std::max(level, 0) + 1);
            PlaySound(*row);
        })
        .Run(engine());
}

// Kept out of the purchase's apply lambda: GCC 12 (-O0, sanitizers) miscompiles a call through a
// member pointer made inside a lambda that captures `this` (it reads a wrong stack slot).
void UpgradeHandler::PlaySound(const UpgradeRow& row) {
    if (Effects && row.sound) (Effects->*row.sound)();
}

void UpgradeHandler::Reflect(engine::TypeBuilder<UpgradeHandler>& t) {
    using U = UpgradeHandler;
    VORNIK_FIELDS(t, Effects, UpgradePros, Dollars, NotEnough, OpenUpgradePanel, CloseUpgrade, UpgradePanel,
                  VornikCloudAndMore, DownPanel, Performance, ItemIndex, ConfirmUpgradePanel, AskQuestion,
                  Price, YES, NO, NitroLevel, BackfireLevel, MotorLevel1, MotorLevel2, MotorLevel3,
                  MotorLevel4, GearboxLevel1, GearboxLevel2, GearboxLevel3, GearboxLevel4, BrakeLevel1,
                  BrakeLevel2, BrakeLevel3, BrakeLevel4, NitroPrice, BackfirePrice, MotorPrices,
                  GearboxPrices, BrakePrices, CantUpgardeNitro, CantUpgardeBackfire, CantUpgardeMotor,
                  CantUpgardeGearbox, CantUpgardeBrake);
    // OpenPanel and ClosePanel called as operations only switch the objects; clearing flags and
    // reading the car again happen in OnOpen and OnClose, reached through the buttons.
    t.Op("CallUpgrade", &U::CallUpgrade)
        .Op("UpdateAllUpgradesLevel", &U::UpdateAllUpgradesLevel)
        .Op("OpenPanel", &U::OpenPanel)
        .Op("ClosePanel", &U::ClosePanel)
        .Op("ConfirmUpgrade", &U::ConfirmUpgrade);
}

}  // namespace game
