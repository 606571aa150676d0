#include "game/garage/UpgradeProsess.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/CarSelectionV3.h"

namespace game {
namespace {

constexpr std::array<float, 5> kSpeedSteps{-40.0f, -30.0f, -20.0f, -10.0f, 0.0f};
constexpr std::array<float, 5> kTorqueSteps{-700.0f, -600.0f, -500.0f, -300.0f, 0.0f};

float Step(const std::array<float, 5>& steps, int level) {
    return level >= 0 && static_cast<size_t>(level) < steps.size() ? steps[static_cast<size_t>(level)] : 0.0f;
}

}  // namespace

float UpgradeProsess::SpeedStep(int motorLevel) {
    return Step(kSpeedSteps, motorLevel);
}

float UpgradeProsess::TorqueStep(int gearboxLevel) {
    return Step(kTorqueSteps, gearboxLevel);
}

void UpgradeProsess::SetValues() {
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
    TempSpeed = OriginalSpeed + SpeedStep(data.GetInt(DATA::CarKey(index, DATA::MotorLevel)));
    TempEngine = OriginalEngine + TorqueStep(data.GetInt(DATA::CarKey(index, DATA::GearboxLevel)));
    if (!car) return;
    if (car->HandlingPerformance) car->HandlingPerformance->SetValueWithoutNotify(TempEngine);
    if (car->SpeedPerformance) car->SpeedPerformance->SetValueWithoutNotify(TempSpeed);
}

void UpgradeProsess::Reflect(engine::TypeBuilder<UpgradeProsess>& t) {
    t.Field("car", &UpgradeProsess::car)
        .Op("SetValues", &UpgradeProsess::SetValues)
        .Op("GetUpgradeProsess", &UpgradeProsess::GetUpgradeProsess);
}

}  // namespace game
