#include "game/jobs/JobPayment.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/boot/Price.h"
#include "game/boot/Wallet.h"

namespace game {
namespace {

void RefreshWallets(engine::Engine& engine) {
    for (Dollar* label : engine.FindObjectsOfType<Dollar>())
        if (label->MoneyText) label->GetDollar();
}

}  // namespace

JobPayment::Outcome JobPayment::Charge(engine::Engine& engine, std::string_view priceText,
                                       std::string_view what) {
    Wallet wallet(GameData::Of(engine), &engine.log());
    switch (wallet.ChargeBank(priceText)) {
        case Wallet::Charge::Charged:
            RefreshWallets(engine);
            return Outcome::Done;
        case Wallet::Charge::NotEnoughMoney:
            if (NotEnoughMoneyDialog::Instance) NotEnoughMoneyDialog::Instance->Show();
            return Outcome::NotEnoughMoney;
        case Wallet::Charge::BadPrice:
            break;
    }
    engine.log().Write(std::string(what) + ": price '" + std::string(priceText) +
                       "' is not an amount; nothing charged");
    return Outcome::BadPrice;
}

bool JobPayment::PayOut(engine::Engine& engine, std::string_view amountText, std::string_view what) {
    const std::optional<int32_t> amount = ParsePrice(amountText);
    if (!amount) {
        engine.log().Write(std::string(what) + ": '" + std::string(amountText) +
                           "' is not an amount; nothing paid");
        return false;
    }
    Wallet(GameData::Of(engine), &engine.log()).PayIn(*amount);
    RefreshWallets(engine);
    return true;
}

}  // namespace game
