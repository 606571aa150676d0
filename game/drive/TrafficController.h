#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class TrafficSpawner;
}

namespace game {

/// Applies the traffic settings to the map's spawner at start and on respawnTraffic: "TrafficState"
/// 0 switches traffic off; otherwise the spawner keeps "TrafficMuch" cars within "TrafficDis" metres.
class TrafficController : public engine::Component {
    VORNIK_COMPONENT(TrafficController)
public:
    engine::TrafficSpawner* TrafficSpawner = nullptr;

    void Start() override;
    /// Applies the settings again (bound to a control of the map).
    void respawnTraffic();

    static void Reflect(engine::TypeBuilder<TrafficController>& t);
};

}  // namespace game
