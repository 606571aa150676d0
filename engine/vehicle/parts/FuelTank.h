#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// The fuel tank: with consumption on, a running engine burns fuelConsumptionRate units a second
/// at full throttle (5 % of it at idle) until the tank is empty.
struct FuelTank {
    // ---- Description ----
    float fuelTankCapacity = 100.0f;
    bool useFuelConsumption = false;
    /// Tank units per second at full throttle.
    float fuelConsumptionRate = 0.1f;

    // ---- State ----
    float fuelTank = 100.0f;

    /// Whether an engine can start (always, without consumption).
    bool hasFuel() const { return !useFuelConsumption || fuelTank > 0.0f; }
    /// One step of burning `fuelInput` (0..1); true when the tank ran dry in it.
    bool Step(float dt, bool engineRunning, float fuelInput);

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using F = FuelTank;
        t.Field("fuelTank", &F::fuelTank).Field("fuelTankCapacity", &F::fuelTankCapacity);
        t.Field("useFuelConsumption", &F::useFuelConsumption)
            .Field("fuelConsumptionRate", &F::fuelConsumptionRate);
    }
};

}  // namespace engine
