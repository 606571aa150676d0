#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

class ChaseCamera;
class StopGame;

/// The map's actions beside the pedals, reached by the named input buttons the window's bindings
/// publish and by on-screen buttons: "camera" cycles the views, "escape" (and the Escape key, which
/// the gamepad's start button also presses) pauses and resumes, "indicator_left" / "indicator_right"
/// / "hazard" switch the indicators (pressed again: off), "high_beam" the high beam (the gears are
/// the driving controls' own: "gear_up", "gear_down"). On a map without the gadgets' keys (DrivingKeys) it
/// also takes "engine" and "lights" itself. Each on-screen button given here is bound at start.
class DriveActions : public engine::Component {
    VORNIK_COMPONENT(DriveActions)
public:
    engine::Button* CameraButton = nullptr;
    engine::Button* IndicatorLeftButton = nullptr;
    engine::Button* IndicatorRightButton = nullptr;
    engine::Button* HazardButton = nullptr;
    engine::Button* HighBeamButton = nullptr;

    void Start() override;
    void Update() override;

    void NextCamera();
    /// Pauses a running map, resumes a paused one.
    void TogglePause();
    void IndicatorLeft() { Indicate(1); }
    void IndicatorRight() { Indicate(0); }
    void Hazard() { Indicate(2); }
    void ToggleHighBeam();

    static void Reflect(engine::TypeBuilder<DriveActions>& t);

private:
    // 0 right, 1 left, 2 all: the same again switches them off.
    void Indicate(int which);
    engine::CarController* Car();
    bool Pressed(std::string_view button) const;
    bool ownEngineAndLights_ = false;
};

}  // namespace game
