/*
 * Prices a cargo run and pays it out. PriceRun writes the amount as text into RccPlayerName and
 * ClaimPrize pays that same text, so a run must be priced before it is claimed unless the scene
 * sets a fixed prize.
 */
#include "game/jobs/CargoPrize.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/jobs/JobPayment.h"

namespace game {

void CargoPrize::OnEnable() {
    if (!PlayerCar) PlayerCar = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
}

void CargoPrize::PriceRun(float metres) {
    if (PrizeBase <= 0 && PrizePerKm <= 0) return;  // a fixed prize set in the scene
    // Rounded to a hundred.
    const double prize = PrizeBase + PrizePerKm * std::max(0.0, static_cast<double>(metres)) / 1000.0;
    // With PrizeBase 1000 and PrizePerKm 500, 2340 metres give 1000 + 1170 = 2170, which becomes
    // 2200.
    const long long rounded = std::llround(prize / 100.0) * 100;
    // The cap keeps the cast within int32_t, which ends at 2,147,483,647.
    RccPlayerName = Dollar::Format(static_cast<int32_t>(std::min<long long>(rounded, 2'000'000'000)));
    if (Amount) Amount->text = RccPlayerName;
}

void CargoPrize::ClaimPrize() {
    JobPayment::PayOut(engine(), RccPlayerName, "cargo prize");
    if (PlayerCar) engine::PlayerVehicleManager::SetControl(*PlayerCar, true);
    DATA& data = GameData::Of(engine());
    // A stored count of 19 becomes 20 and then stays there.
    if (data.GetInt(DeliveriesKey) != DeliveriesGoal)
        data.SetInt(DeliveriesKey, data.GetInt(DeliveriesKey) + 1);
    gameObject()->SetActive(false);
}

void CargoPrize::Reflect(engine::TypeBuilder<CargoPrize>& t) {
    t.Field("RccPlayerName", &CargoPrize::RccPlayerName).Field("PrizeBase", &CargoPrize::PrizeBase);
    t.Field("PrizePerKm", &CargoPrize::PrizePerKm).Field("Amount", &CargoPrize::Amount);
    t.Op("PriceRun", &CargoPrize::PriceRun).Op("ClaimPrize", &CargoPrize::ClaimPrize);
}

}  // namespace game
