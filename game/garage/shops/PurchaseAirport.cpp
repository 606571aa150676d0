#include "game/garage/shops/PurchaseAirport.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/Purchase.h"
#include "game/drive/MapExit.h"
#include "game/garage/shops/ColourPurchaseSupport.h"

namespace game {
namespace {
constexpr char kShop[] = "PurchaseAirport";
}  // namespace

void PurchaseAirport::Start() {
    // The loading screen lives on from the boot, switched off between loads.
    if (!LoadingScript) LoadingScript = FindLoader(engine());
    shopsupport::SetShown(ImageLocked, !GameData::Of(engine()).GetBool(UnlockedKey));
}

void PurchaseAirport::EnterAirport() {
    DATA& data = GameData::Of(engine());
    if (!data.GetBool(UnlockedKey)) {
        shopsupport::AskPurchase(PurchaseKey, kShop);
        return;
    }
    // Without a loader nothing changes: the garage menu stays and the entry is not counted.
    if (!LoadingScript) LoadingScript = FindLoader(engine());
    if (!LoadingScript) throw std::runtime_error(std::string(kShop) + ": no scene loader");
    const int entries = data.GetInt(EntriesKey);
    if (entries < MaxEntries) data.SetInt(EntriesKey, entries < 0 ? 1 : entries + 1);
    shopsupport::SetShown(GarageUI, false);
    LoadingScript->LoadLevel(SceneName);
}

void PurchaseAirport::ConfirmBuy() {
    DATA& data = GameData::Of(engine());
    // Bought means entered at once: without a loader nothing is charged.
    if (!LoadingScript) LoadingScript = FindLoader(engine());
    if (!LoadingScript) throw std::runtime_error(std::string(kShop) + ": no scene loader");
    // Owned already (a late second answer): nothing charged, the map is entered all the same.
    const PurchaseCheck sale = Purchase::Charge(RccPlayerName)
                                   .By(kShop)
                                   .OwnedWhen(data.GetBool(UnlockedKey))
                                   .Label(Dollars)
                                   .NotEnoughPanel(NotEnough)
                                   .DoneNotice()
                                   .OnApply([&] {
                                       data.SetBool(UnlockedKey, true);
                                       shopsupport::SetShown(ImageLocked, false);
                                   })
                                   .Run(engine());
    if (sale || sale.refused(PurchaseRefusal::AlreadyOwned)) EnterAirport();
}

void PurchaseAirport::Reflect(engine::TypeBuilder<PurchaseAirport>& t) {
    using A = PurchaseAirport;
    VORNIK_FIELDS(t, Citys, LoadingScript, GarageUI, Dollars, NotEnough, ImageLocked, RccPlayerName);
    t.Op("EnterAirport", &A::EnterAirport).Op("ConfirmBuy", &A::ConfirmBuy);
}

}  // namespace game
