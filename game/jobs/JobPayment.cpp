#include "game/jobs/JobPayment.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"

namespace game {
namespace {

// The scene's wallet label, when it shows one.
Dollar* WalletLabel(engine::Engine& engine) {
    for (Dollar* label : engine.FindObjectsOfType<Dollar>())
        if (label->MoneyText) return label;
    return nullptr;
}

// Runs the purchase; a bad amount is logged and refused here instead of ending the caller's
// operation, so that a panel that holds the car still gives it back.
JobPayment::Outcome Run(engine::Engine& engine, const Purchase& purchase) {
    PurchaseCheck check = purchase.Check(GameData::Of(engine));
    if (check.refused(PurchaseRefusal::BadPrice)) {
        engine.log().Write(check.reason);
        return JobPayment::Outcome::BadPrice;
    }
    check = purchase.Run(engine);
    if (check.refused(PurchaseRefusal::NotEnoughMoney)) return JobPayment::Outcome::NotEnoughMoney;
    return JobPayment::Outcome::Done;
}

}  // namespace

JobPayment::Outcome JobPayment::Charge(engine::Engine& engine, std::string_view priceText,
                                       std::string_view what) {
    return Run(engine, Purchase::Charge(priceText).By(what).Label(WalletLabel(engine)).NotEnoughNotice());
}

bool JobPayment::PayOut(engine::Engine& engine, std::string_view amountText, std::string_view what) {
    return Run(engine, Purchase::PayOut(amountText).By(what).Label(WalletLabel(engine))) == Outcome::Done;
}

}  // namespace game
