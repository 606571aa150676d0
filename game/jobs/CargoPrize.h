#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class CarController;
class Text;
}  // namespace engine

namespace game {

/// The prize panel of the cargo jobs: ClaimPrize pays RccPlayerName into "Bank", gives the car back,
/// counts the delivery ("TCC", up to 20) and closes the panel. The delivery point prices the run
/// first (PriceRun): PrizeBase plus PrizePerKm for every kilometre from the pickup, shown in Amount.
class CargoPrize : public engine::Component {
    VORNIK_COMPONENT(CargoPrize)
public:
    static constexpr const char* DeliveriesKey = StoreKeys::TCC;
    static constexpr int DeliveriesGoal = 20;

    engine::Ref<engine::CarController> PlayerCar;
    /// The prize, thousands commas.
    std::string RccPlayerName;
    int PrizeBase = 0;
    int PrizePerKm = 0;
    /// Where the prize is shown (may be null).
    engine::Text* Amount = nullptr;

    void OnEnable() override;
    void PriceRun(float metres);
    void ClaimPrize();

    static void Reflect(engine::TypeBuilder<CargoPrize>& t);
};

}  // namespace game
