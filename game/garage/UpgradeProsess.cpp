/*
 * Works out the shown car's speed and engine values with its stored upgrades and puts them on two
 * sliders. SetValues takes the base values from the model, then GetUpgradeProsess adds the steps
 * for a car index, so the first has to run whenever the shown model changes.
 */
#include "game/garage/UpgradeProsess.h"

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/UpgradeCar.h"
#include "game/garage/UpgradeRow.h"

namespace game {

void UpgradeProsess::SetValues() {
    // Without a car or a model the earlier values and sliders stay as they are.
    if (!car) return;
    engine::GameObject* shown = car->shownCar();
    auto* model = shown ? shown->GetComponentInChildren<engine::CarController>(true) : nullptr;
    if (!model) return;
    OriginalSpeed = TempSpeed = model->maxspeed;
    OriginalEngine = TempEngine = model->engineTorque;
    GetUpgradeProsess(car->selectedIndex);
}

void UpgradeProsess::GetUpgradeProsess(int index) {
    DATA& data = GameData::Of(engine());
    // Starting from the saved originals keeps repeated calls from stacking steps on an earlier
    // result.
    TempSpeed = OriginalSpeed;
    TempEngine = OriginalEngine;
    // Without the game's rules installed (a bare test scene) the bars show the model's values.
    if (const UpgradeSteps* steps = InstalledUpgradeSteps(engine())) {
        const auto level = [&](const UpgradeRow& row) {
            return data.GetInt(DATA::CarKey(index, row.fragment));
        };
        TempSpeed = steps->Apply(Upgrades::Motor, level(Upgrades::Motor), OriginalSpeed);
        // The gearbox level drives the engine torque, which is shown on the handling slider.
        TempEngine = steps->Apply(Upgrades::Gearbox, level(Upgrades::Gearbox), OriginalEngine);
    }
    if (!car) return;
    if (car->HandlingPerformance) car->HandlingPerformance->SetValueWithoutNotify(TempEngine);
    if (car->SpeedPerformance) car->SpeedPerformance->SetValueWithoutNotify(TempSpeed);
}

void UpgradeProsess::Reflect(engine::TypeBuilder<UpgradeProsess>& t) {
    VORNIK_FIELDS(t, car);
    t.Op("SetValues", &UpgradeProsess::SetValues).Op("GetUpgradeProsess", &UpgradeProsess::GetUpgradeProsess);
}

}  // namespace game
