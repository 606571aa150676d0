#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/boot/StoreKeys.h"

namespace game {

class Dollar;
class LoadingScript;

/// The airport map's button on the garage screen: sells the map once for the whole game
/// (price text `RccPlayerName`), then enters it, counting entries in "OAC" up to 100.
class PurchaseAirport : public engine::Component, public Seller {
    VORNIK_COMPONENT(PurchaseAirport)
public:
    static constexpr char PurchaseKey[] = "Buy_Airport";
    static constexpr auto& UnlockedKey = StoreKeys::AirportUnlocked;
    static constexpr auto& EntriesKey = StoreKeys::OAC;
    static constexpr int MaxEntries = 100;
    static constexpr char SceneName[] = "Airport";

    engine::GameObject* Citys = nullptr;
    /// The scene loader; found in the running game at start when not set.
    game::LoadingScript* LoadingScript = nullptr;
    /// The garage's menu, hidden when the map loads.
    engine::GameObject* GarageUI = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    /// The lock on the button, shown while the map is not bought.
    engine::GameObject* ImageLocked = nullptr;
    /// The map's price text.
    std::string RccPlayerName;

    /// Finds the loader and shows the lock when the map is not bought.
    void Start() override;

    /// The button: the purchase question while locked; otherwise counts the entry, hides the
    /// garage menu and loads the map.
    void EnterAirport();
    /// Unlocks the map when "Bank" covers the price, and enters it.
    void ConfirmBuy() override;

    static void Reflect(engine::TypeBuilder<PurchaseAirport>& t);
};

}  // namespace game
