#pragma once

namespace game {

/// A seller with a panel on the tuning screen. Opening the panel calls CurrentItemChosed, which
/// loads what the chosen car has now (worn variant, bought colour, plate, …) into the panel and
/// shows it on the car on screen.
class TuningShop {
public:
    virtual ~TuningShop() = default;
    virtual void CurrentItemChosed() = 0;
};

}  // namespace game
