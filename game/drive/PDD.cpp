/*
 * Turns the text into an amount and runs it as a pay-out; a text that ParsePrice refuses is logged
 * and nothing is run.
 */
#include "game/drive/PDD.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/boot/Price.h"
#include "game/boot/Purchase.h"

namespace game {

bool PDD::PayAmount() {
    std::optional<int32_t> amount = ParsePrice(LevelNameParser);
    if (!amount) {
        engine().log().Write("PDD: '" + LevelNameParser + "' is not an amount; nothing paid");
        return false;
    }
    Purchase::PayOut(*amount).By("PDD").Run(engine());
    return true;
}

}  // namespace game
