#include "game/drive/TrafficController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void TrafficController::Start() {
    respawnTraffic();
}

void TrafficController::respawnTraffic() {
    if (!TrafficSpawner) throw std::runtime_error("TrafficController: TrafficSpawner is not set");
    DATA& data = GameData::Of(engine());
    if (data.GetInt(StoreKeys::TrafficState) == 0) {
        TrafficSpawner->SetEnabled(false);
        return;
    }
    // A negative count or distance from an edited store means no cars rather than a broken spawner.
    TrafficSpawner->numberOfCars = std::max(0, data.GetInt(StoreKeys::TrafficMuch));
    TrafficSpawner->maximumSpawnDistance =
        static_cast<float>(std::max(0, data.GetInt(StoreKeys::TrafficDis)));
    // Settings switched back on since the last time bring the traffic back.
    TrafficSpawner->SetEnabled(true);
}

void TrafficController::Reflect(engine::TypeBuilder<TrafficController>& t) {
    VORNIK_FIELDS(t, TrafficSpawner);
    t.Op("respawnTraffic", &TrafficController::respawnTraffic);
}

}  // namespace game
