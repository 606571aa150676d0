#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}

namespace game {

class PenomaticHandler;

/// The timed cargo job of a map: one pickup point of CargoSend's children lit at a time; taking the
/// load starts the clock (Ietime) and lights one delivery point of CargoGet's, which must be reached
/// before the clock runs out. No police. A scene without its points logs one line and runs no job.
class CargoControllerTimeri : public engine::Component {
    VORNIK_COMPONENT(CargoControllerTimeri)
public:
    PenomaticHandler* peno = nullptr;
    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* CargoGet = nullptr;
    std::vector<engine::GameObject*> CargoGetArray;
    engine::GameObject* CargoSend = nullptr;
    std::vector<engine::GameObject*> CargoSendArray;

    void Start() override;
    void ActiveRandomSendTimeriCargo();
    void ActiveRandomGetTimeriCargo();
    /// The clock ran out: the load comes off the car.
    void Faild_Timeout();
    void HideAllSend();
    engine::GameObject* LitPickup() const { return litPickup_; }

    static void Reflect(engine::TypeBuilder<CargoControllerTimeri>& t);

private:
    bool ready_ = false;
    engine::GameObject* litPickup_ = nullptr;
};

}  // namespace game
