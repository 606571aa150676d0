#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/jobs/StopZonePanel.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

/// A fuel station zone: stopped in it, the station panel asks to switch the engine off
/// (BeforeTurnOffCar), then offers the nozzle (AfterTurnOffCar), which fills the tank for the
/// fixed price RccPlayerName; the car is held while the panel shows. Too little money shows the
/// not-enough-money notice and the panel stays.
class PompBenzin : public engine::Component {
    VORNIK_COMPONENT(PompBenzin)
public:
    static constexpr float FullTank = 100.0f;

    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* PompBenzinPanel = nullptr;
    engine::GameObject* BeforeTurnOffCar = nullptr;
    engine::GameObject* AfterTurnOffCar = nullptr;
    engine::Button* TurnOffButton = nullptr;
    engine::Button* NazelButton = nullptr;
    engine::Button* ClosePanel = nullptr;
    std::string RccPlayerName;
    bool isShowed = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void TurnOffCar();
    void FillTank();
    void ClosePanelPressed();

    static void Reflect(engine::TypeBuilder<PompBenzin>& t);

private:
    StopZonePanel zone_;
};

}  // namespace game
