/*
 * Keeps a column of price texts in step with the stored upgrade levels of the selected car.
 * OnEnable and Update both run Refresh, which reads the levels again, so a purchase or a change of
 * car shows at the next update without any notification.
 */
#include "content/garage/UpgradePriceLabels.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/UpgradeHandler.h"
#include "game/garage/UpgradeRow.h"

namespace content {

void UpgradePriceLabels::OnEnable() {
    Refresh();
}

void UpgradePriceLabels::Update() {
    Refresh();
}

void UpgradePriceLabels::Refresh() {
    if (!handler) return;
    game::DATA& data = game::GameData::Of(engine());
    const int car = data.GetInt(game::CarSelectionV3::SelectedKey);
    for (size_t i = 0; i < game::Upgrades::All.size() && i < labels.size(); ++i) {
        const game::UpgradeRow& row = *game::Upgrades::All[i];
        if (!labels[i]) continue;
        // The clamp keeps a stored level from indexing outside the prices: -1 counts as 0, and
        // level 2 shows steps[2], the price of going from 2 to 3.
        const int level = std::clamp(data.GetInt(game::DATA::CarKey(car, row.fragment)), 0, row.maxLevel);
        if (level >= row.maxLevel) {
            labels[i]->text = maxText;
        } else if (row.price) {
            labels[i]->text = handler->*row.price;
        } else {
            const std::vector<std::string>& steps = handler->*row.stepPrices;
            labels[i]->text =
                static_cast<size_t>(level) < steps.size() ? steps[static_cast<size_t>(level)] : "";
        }
    }
}

}  // namespace content
