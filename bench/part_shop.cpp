// The part shops on the garage's car: opening a shop (CurrentItemChosed) on a car whose whole
// customisation record and every owned flag are stored, and one page forward (ShowNextItem).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "content/cars/CarTemplates.h"
#include "content/garage/PartShopPanels.h"
#include "content/garage/PartShopPrices.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/shops/PartShop.h"

namespace {

using game::DATA;

/// A garage scene with one real car on the dealer's turntable (car 3, the chosen car) and the
/// fifteen part-shop panels.
struct Garage {
    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    // The engine holds raw pointers to log and prefs, so it is declared after both and destroyed
    // before them.
    std::unique_ptr<engine::Engine> engine;
    std::vector<content::ShopPanel> panels;

    Garage() {
        log.SetEchoToStderr(false);
        engine::EngineOptions options;
        options.log = &log;
        options.prefs = prefs.get();
        engine = std::make_unique<engine::Engine>(std::move(options));
        // The scene's builder is empty: everything in this garage is created by hand below.
        engine->sceneManager().Register("Garage", [](engine::Scene&) {});
        engine->sceneManager().LoadScene("Garage");
        engine->Tick(1.0f / 60.0f);

        content::CarSheet sheet;
        sheet.index = 3;
        engine::GameObject* car = engine->Instantiate(content::MakeCarTemplate(sheet, "3", true));
        engine::GameObject* dealerObject = engine->CreateGameObject("CarSelection");
        // Switched off before the dealer component is added and not switched on again here; its
        // fields are filled in directly instead.
        dealerObject->SetActive(false);
        auto* dealer = dealerObject->AddComponent<game::CarSelectionV3>();
        // The car's place in the list is its index, so slots 0 to 2 stay null. The sheet's index,
        // this slot, selectedIndex and the stored SelectedKey must all agree on 3.
        dealer->spawnedVehicles = {nullptr, nullptr, nullptr, car};
        dealer->selectedIndex = 3;

        DATA& data = game::GameData::Of(*engine);
        data.SetInt(game::CarSelectionV3::SelectedKey, 3);
        // Stored before the panels are built, so the shops have the full record from the start.
        StoreFullRecord(data, 3);
        auto prices = content::LoadPartShopPrices(content::PartShopPricesFile());
        // Prices that fail to load end the run with their error, so no shop is timed without them.
        if (!prices) throw std::runtime_error(prices.error());
        engine::GameObject* ui = engine->CreateGameObject("Canvas");
        panels = content::BuildPartShopPanels(*ui, content::ShopContext{dealer}, *prices);
        engine->Tick(1.0f / 60.0f);
    }

    // Every part worn at variant 2 and every variant owned.
    static void StoreFullRecord(DATA& data, int c) {
        // CarKey without a number holds the worn variant, and with a number the owned flag of that
        // variant. A row with 4 variants thus stores five values: the 2, and true for 0 to 3.
        for (const game::PartShopRow* row : game::partshops::All) {
            data.SetInt(DATA::CarKey(c, row->fragment), 2);
            for (int n = 0; n < row->variants; ++n) data.SetBool(DATA::CarKey(c, row->fragment, n), true);
        }
    }

    // Finds a panel by its exact option name and throws when there is none. The shop belongs to
    // the garage's scene, so the reference must not outlive the Garage.
    game::PartShop& Shop(std::string_view option) {
        for (const auto& p : panels)
            if (p.option == option) return *dynamic_cast<game::PartShop*>(p.shop);
        throw std::runtime_error("no panel " + std::string(option));
    }
};

void BM_RingCurrentItemChosed(benchmark::State& state) {
    Garage garage;
    game::PartShop& shop = garage.Shop("Ring");
    // The same shop is opened again and again without a change to the record, so all but the first
    // iteration measure a reopening.
    for (auto _ : state) shop.CurrentItemChosed();
}
BENCHMARK(BM_RingCurrentItemChosed)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_EveryShopCurrentItemChosed(benchmark::State& state) {
    Garage garage;
    // One iteration opens all the panels in turn, so the reported time is the sum over the shops,
    // not the cost of one.
    for (auto _ : state)
        for (const auto& p : garage.panels) p.shop->CurrentItemChosed();
}
BENCHMARK(BM_EveryShopCurrentItemChosed)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RingShowNextItem(benchmark::State& state) {
    Garage garage;
    game::PartShop& shop = garage.Shop("Ring");
    // Opened once outside the loop, so that only the page turns are timed.
    shop.CurrentItemChosed();
    // The page is not reset between iterations: each call goes on from where the last one stopped,
    // and the result averages over the pages reached.
    for (auto _ : state) shop.ShowNextItem();
}
// Five repetitions, each with a new Garage, are reported only as aggregates such as mean and
// median.
BENCHMARK(BM_RingShowNextItem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
