#pragma once

namespace engine {
class CarController;
}

namespace game {

class Customizeation_V3;
class PenomaticHandler;

/// The load on the player's car during the cargo jobs: the cargo racks of its customisation and the
/// lowered rear while loaded. A car without a customisation component is left as it is.
class CargoRack {
public:
    /// Rear ride height the player chose on the air suspension (the handler's RearSuspenion), or
    /// the stock height when there is no handler.
    static float ChosenRear(const PenomaticHandler* peno);
    /// Shows load 1 or 2 (drawn uniformly) and lowers the rear: 0.5 when the chosen rear is above
    /// 0.9, else 0.3.
    static void Load(engine::CarController* car, float chosenRear);
    /// Shows the unloaded look and puts the rear back at the chosen height.
    static void Unload(engine::CarController* car, float chosenRear);
    static Customizeation_V3* DressOf(engine::CarController* car);
};

}  // namespace game
