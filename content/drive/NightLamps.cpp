/*
 * Switches a map between its day look and its night look. Refresh combines the real-time setting
 * with the hour and passes the answer to ShowNight, which sets the lamps, the night-only objects,
 * the sun and the main camera's background. The first ShowNight call keeps the day values it
 * finds, so the sun and camera must already have their day look by then.
 */
#include "content/drive/NightLamps.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace content {
namespace {

const engine::Color kMoonlight(0.45f, 0.55f, 0.85f, 1.0f);
const engine::Color kNightSky(0.02f, 0.03f, 0.08f, 1.0f);

}  // namespace

bool NightLamps::IsNight(int realTimeSetting, int hour) {
    // The range wraps past midnight, hence the or: 23 and 5 are night, 6 and 18 are day.
    return realTimeSetting == 1 && (hour >= 19 || hour < 6);
}

int NightLamps::LocalHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

void NightLamps::Start() {
    Refresh();
}

void NightLamps::Refresh() {
    const int setting = game::GameData::Of(engine()).GetInt(game::StoreKeys::LRealTime);
    // The clock is read only when the setting asks for it.
    ShowNight(setting == 1 && IsNight(setting, clockHour ? clockHour() : LocalHour()));
}

void NightLamps::ShowNight(bool night) {
    engine::Camera* camera = engine::Camera::main(engine());
    // Kept once, before anything is overwritten; keeping it again at night would store moonlight
    // as the day colour.
    if (!dayKept_) {
        dayKept_ = true;
        if (Sun) {
            daySunColor_ = Sun->color;
            daySunIntensity_ = Sun->intensity;
        }
        if (camera) dayBackground_ = camera->backgroundColor;
    }
    isNight = night;
    for (engine::Light* lamp : Lamps)
        if (lamp) lamp->SetEnabled(night);
    for (engine::GameObject* object : NightOnly)
        if (object) object->SetActive(night);
    if (Sun) {
        Sun->color = night ? kMoonlight : daySunColor_;
        Sun->intensity = night ? 0.25f : daySunIntensity_;
    }
    if (camera) camera->backgroundColor = night ? kNightSky : dayBackground_;
}

}  // namespace content
