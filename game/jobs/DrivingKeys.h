#pragma once

#include <array>

#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class DrivingControls;
}  // namespace engine

namespace game {

/// The driving screen's controls reachable by keys and gamepad: each named input button (set by the
/// window's bindings: "peno", "front_up" ... "both_down", "smoke", "police", "horn", "lights",
/// "engine") works the on-screen control it names, as a touch would (a hidden control does
/// nothing). The lights switch the low beam and with it the headlight colour timer of the car.
class DrivingKeys : public engine::Component {
    VORNIK_COMPONENT(DrivingKeys)
public:
    /// Input button names of the air-suspension pad, in the order of PadButtons.
    static constexpr std::array<const char*, 6> PadInputs = {"front_up",  "front_down", "rear_up",
                                                             "rear_down", "both_up",    "both_down"};

    engine::Button* PenoButton = nullptr;
    std::array<engine::Button*, 6> PadButtons{};
    engine::Button* SmokeButton = nullptr;
    engine::Button* PoliceButton = nullptr;
    engine::Button* HornButton = nullptr;
    engine::DrivingControls* Controls = nullptr;

    void Update() override;
    /// Low beam on or off on the player's car; the headlight colour timer runs while it is on.
    void ToggleLights();

    static void Reflect(engine::TypeBuilder<DrivingKeys>& t) {
        t.Field("PenoButton", &DrivingKeys::PenoButton).Field("SmokeButton", &DrivingKeys::SmokeButton);
        t.Field("PoliceButton", &DrivingKeys::PoliceButton).Field("HornButton", &DrivingKeys::HornButton);
        t.Op("ToggleLights", &DrivingKeys::ToggleLights);
    }

private:
    void Hold(const char* input, engine::Button* button);
    void Click(const char* input, engine::Button* button);
};

}  // namespace game
