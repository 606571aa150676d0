#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class Engine;
}

namespace game {

/// The drag race's hold on nitro, on the driving controls' object: while `IsDraging` is set the
/// nitro control neither boosts nor is handed to the car.
class DragNitroLock : public engine::Component {
    VORNIK_COMPONENT(DragNitroLock)
public:
    bool IsDraging = false;
    void onOrOffDragingNos(bool flag) { IsDraging = flag; }
    static void Reflect(engine::TypeBuilder<DragNitroLock>& t) {
        t.Field("IsDraging", &DragNitroLock::IsDraging)
            .Op("onOrOffDragingNos", &DragNitroLock::onOrOffDragingNos);
    }
};

/// Adds the lock to the driving controls' update hooks of this engine (once).
void InstallDragNitroLock(engine::Engine& engine);

}  // namespace game
