#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

class CarSelectionV3;

/// The garage's performance bars: the shown car's top speed and handling with its engine and
/// gearbox levels taken into account (an unupgraded car is slower and weaker than its model).
///
/// The handling bar's base is the car model's engine torque: the gearbox steps the bar subtracts
/// are the ones that lower the engine torque on a map, so the bar shows the torque the car drives
/// with.
class UpgradeProsess : public engine::Component {
    VORNIK_COMPONENT(UpgradeProsess)
public:
    CarSelectionV3* car = nullptr;

    /// Reads the shown car model's top speed and engine torque and refreshes the bars.
    void SetValues();
    /// Puts the values for car `index`'s engine and gearbox levels on the dealer's sliders: the
    /// model's values changed by those levels' steps (the ones the car takes on a map).
    void GetUpgradeProsess(int index);

    float originalSpeed() const { return OriginalSpeed; }
    float tempSpeed() const { return TempSpeed; }
    float originalEngine() const { return OriginalEngine; }
    float tempEngine() const { return TempEngine; }

    static void Reflect(engine::TypeBuilder<UpgradeProsess>& t);

private:
    float OriginalEngine = 0.0f;
    float TempEngine = 0.0f;
    float OriginalSpeed = 0.0f;
    float TempSpeed = 0.0f;
};

}  // namespace game
