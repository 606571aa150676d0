/*
 * Registers one controls-update hook per engine that zeroes the nitro and boost inputs while the
 * lock on the same object is set.
 */
#include "game/challenges/DragNitroLock.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/VehicleSettings.h"

namespace game {

namespace {
struct DragNitroLockInstalled : engine::EngineSystem {};
}  // namespace

void InstallDragNitroLock(engine::Engine& engine) {
    if (engine.GetSystem<DragNitroLockInstalled>()) return;
    engine.AddSystem<DragNitroLockInstalled>();
    engine::GetVehicleSettings(engine).controlsUpdateHooks.push_back([](engine::DrivingControls& controls) {
        // Looked up on every update, so controls without a lock keep their inputs and a change of
        // the flag counts from the next update.
        auto* lock = controls.gameObject()->GetComponent<DragNitroLock>();
        if (!lock || !lock->IsDraging) return;
        controls.inputs.nitro = 0.0f;
        controls.inputs.boost = 0.0f;
    });
}

}  // namespace game
