#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

/// On a car: a traffic car (tagged "TrafficCar") it begins to collide with is switched off.
class TrafficContract : public engine::Component {
    VORNIK_COMPONENT(TrafficContract)
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
