#pragma once

#include <memory>
#include <utility>

#include "content/boot/BootScenes.h"
#include "content/drive/DriveScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"

namespace benchsupport {

/// What the City benches measure: a headless game over an in-memory store in the City with `traffic`
/// traffic cars, the player's car driving one of the north-south roads on the computer driver at up to
/// 70 km/h. `car` is null when the City has no player car or no such road.
struct CityDrive {
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit CityDrive(int traffic) : prefs(engine::PlayerPrefs::OpenInMemory()), engine(Options(*this)) {
        content::RegisterBootScenes(engine);
        content::RegisterDriveScenes(engine);
        game::DATA& data = game::GameData::Of(engine);
        data.SetInt("TrafficState", 1);
        data.SetInt("TrafficMuch", traffic);
        data.SetInt("TrafficDis", 150);
        engine.sceneManager().LoadScene("City");
        for (int i = 0; i < 5; ++i) engine.Tick(kFrame);
        engine::CarController* player = engine::PlayerVehicleManager::Of(engine).activePlayerVehicle();
        engine::GameObject* route = engine.Find("TrafficLanes/LaneNS3");
        if (!player || !route) return;
        auto* driver = player->gameObject()->AddComponent<engine::AIDriver>();
        for (size_t i = 0; i < route->childCount(); ++i) driver->waypoints.push_back(route->GetChild(i));
        driver->maximumSpeed = 70.0f;
        car = player;
    }
    static engine::EngineOptions Options(CityDrive& self) {
        self.log.SetEchoToStderr(false);
        engine::EngineOptions options;
        options.log = &self.log;
        options.prefs = self.prefs.get();
        return options;
    }

    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    engine::Engine engine;
    engine::CarController* car = nullptr;
};

}  // namespace benchsupport
