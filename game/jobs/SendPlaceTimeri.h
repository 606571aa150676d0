#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/jobs/StopZonePanel.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

/// A pickup point of the timed cargo job: as the cargo job's pickup (stop to be offered the load,
/// close to refuse until re-entering), but OK only loads the car and lowers its rear; the scene's OK
/// button also starts the clock. No police.
class SendPlaceTimeri : public engine::Component {
    VORNIK_COMPONENT(SendPlaceTimeri)
public:
    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* SendCargoTimeriPanel = nullptr;
    engine::Button* ClosePanel = nullptr;
    engine::Button* OkPanel = nullptr;
    bool isShowed = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OkPressed();
    void ClosePanelPressed();

    static void Reflect(engine::TypeBuilder<SendPlaceTimeri>& t);

private:
    StopZonePanel zone_;
};

}  // namespace game
