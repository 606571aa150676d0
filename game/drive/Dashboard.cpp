/*
 * Copies the active car's state to the gauges each frame, skipping those not assigned. Without a
 * car it returns early and the gauges keep their last values.
 */
#include "game/drive/Dashboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/jobs/NosCharge.h"

namespace game {
namespace {

const engine::Color kRevs(0.95f, 0.95f, 0.95f, 1.0f);
const engine::Color kRedLine(0.95f, 0.2f, 0.15f, 1.0f);

}  // namespace

std::string Dashboard::GearLabel(const engine::CarController& car) {
    // Neutral is tested first and so wins over reverse. Gears count from 0, so currentGear 0 reads
    // "1".
    if (car.NGear) return "N";
    if (car.direction == -1) return "R";
    return std::to_string(car.currentGear + 1);
}

void Dashboard::Update() {
    const engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    if (!car) return;
    if (SpeedText)
        SpeedText->text = std::to_string(static_cast<int>(std::lround(std::max(car->speed, 0.0f))));
    if (GearText) GearText->text = GearLabel(*car);
    // A car with no maximum RPM shows an empty bar instead of dividing by zero.
    const float revs =
        car->maxEngineRPM > 0.0f ? std::clamp(car->engineRPM / car->maxEngineRPM, 0.0f, 1.0f) : 0.0f;
    if (RpmBar) {
        RpmBar->SetFillAmount(revs);
        RpmBar->color = revs >= redLine ? kRedLine : kRevs;
    }
    if (RpmText) {
        char buf[16];
        // Thousands of RPM with one decimal: 6200 reads "6.2".
        std::snprintf(buf, sizeof buf, "%.1f", std::max(car->engineRPM, 0.0f) / 1000.0f);
        RpmText->text = buf;
    }
    if (NitroBar) {
        if (!nosLooked_) {
            nos_ = FindObjectOfType<NosCharge>(true);
            // Set even when nothing was found, so the scene is searched once and a NosCharge that
            // appears later is not picked up.
            nosLooked_ = true;
        }
        NitroBar->SetFillAmount(car->useNOS && nos_ ? std::clamp(nos_->NosLeft, 0.0f, 1.0f) : 0.0f);
    }
}

void Dashboard::Reflect(engine::TypeBuilder<Dashboard>& t) {
    VORNIK_FIELDS(t, SpeedText, GearText, RpmText, RpmBar, NitroBar, redLine);
}

}  // namespace game
