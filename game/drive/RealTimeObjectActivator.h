#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

/// Switches the real-time sun on at start when "LRealTime" is 1.
class RealTimeObjectActivator : public engine::Component {
    VORNIK_COMPONENT(RealTimeObjectActivator)
public:
    /// The real-time sun, inactive in the scene.
    engine::GameObject* Sun = nullptr;
    void Start() override;
    static void Reflect(engine::TypeBuilder<RealTimeObjectActivator>& t) { VORNIK_FIELDS(t, Sun); }
};

}  // namespace game
