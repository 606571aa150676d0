#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class Slider;
}

namespace game {

/// The catch indicator (on the object named "CatchFromPolice"): a 15-second bar that runs while a
/// police car stays within reach, with two flashing police images; when it fills, the CatchedPolice
/// panel shows (its button starts the job over).
class CatchPoliceUI : public engine::Component {
    VORNIK_COMPONENT(CatchPoliceUI)
public:
    static constexpr char ObjectName[] = "CatchFromPolice";
    static constexpr float CatchSeconds = 15.0f;
    static constexpr float FlashSeconds = 0.2f;

    engine::Slider* CatchSlider = nullptr;
    engine::GameObject* Txt = nullptr;
    engine::GameObject* CatchedPolice = nullptr;
    engine::GameObject* RedPolice = nullptr;
    engine::GameObject* BluePolice = nullptr;
    bool isActive = false;

    void Active();
    void DeActive();
    void Reset();
    void Update() override;

    static void Reflect(engine::TypeBuilder<CatchPoliceUI>& t);

private:
    engine::Routine Flash();
    engine::RoutineHandle flashing_;
};

}  // namespace game
