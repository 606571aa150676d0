/*
 * Runs the points of the timed job: Start collects the children of CargoGet and CargoSend and
 * lights one pickup; once a load is taken, one delivery point is lit and given its distance from
 * that pickup as RunLength. The lit pickup is kept in litPickup_, so the pickup draw has to come
 * before the delivery draw for the run to get a length. Both draws do nothing until Start has
 * found points of both kinds.
 */
#include "game/jobs/CargoControllerTimeri.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"
#include "game/jobs/CargoPoints.h"
#include "game/jobs/CargoRack.h"
#include "game/jobs/GetPlace.h"
#include "game/jobs/PenomaticHandler.h"

namespace game {

void CargoControllerTimeri::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    CargoGetArray = CargoPoints::Children(CargoGet);
    CargoSendArray = CargoPoints::Children(CargoSend);
    // Delivery points are tested first, so a map lacking both kinds logs the delivery message
    // alone.
    const char* missing = CargoGetArray.empty()    ? "no delivery points (CargoGet)"
                          : CargoSendArray.empty() ? "no pickup points (CargoSend)"
                                                   : nullptr;
    if (missing) {
        engine().log().Write(std::string("CargoControllerTimeri: ") + missing +
                             "; the timed cargo job is off in this map");
        // One of the two lists may still hold points, which must not stay lit without a job.
        CargoPoints::HideAll(CargoGetArray);
        CargoPoints::HideAll(CargoSendArray);
        SetEnabled(false);
        return;
    }
    ready_ = true;
    ActiveRandomSendTimeriCargo();
}

void CargoControllerTimeri::ActiveRandomSendTimeriCargo() {
    if (!ready_) return;
    CargoPoints::HideAll(CargoGetArray);
    CargoPoints::HideAll(CargoSendArray);
    litPickup_ = CargoPoints::LightRandom(CargoSendArray, engine().random());
}

void CargoControllerTimeri::ActiveRandomGetTimeriCargo() {
    if (!ready_) return;
    CargoPoints::HideAll(CargoGetArray);
    engine::GameObject* delivery = CargoPoints::LightRandom(CargoGetArray, engine().random());
    // Measured in a straight line: a pickup at (0, 0, 0) and a delivery at (300, 0, 400) give 500.
    // Without a lit pickup RunLength keeps its former value.
    if (GetPlace* place = delivery ? delivery->GetComponent<GetPlace>() : nullptr; place && litPickup_)
        place->RunLength =
            glm::length(delivery->transform()->position() - litPickup_->transform()->position());
    CargoPoints::HideAll(CargoSendArray);
}

void CargoControllerTimeri::Faild_Timeout() {
    // PlayerCar may still be empty here; CargoRack passes over a null car.
    CargoRack::Unload(PlayerCar.get(), CargoRack::ChosenRear(peno));
}

void CargoControllerTimeri::HideAllSend() {
    CargoPoints::HideAll(CargoSendArray);
}

void CargoControllerTimeri::Reflect(engine::TypeBuilder<CargoControllerTimeri>& t) {
    using C = CargoControllerTimeri;
    t.Field("peno", &C::peno).Field("CargoGet", &C::CargoGet).Field("CargoGetArray", &C::CargoGetArray);
    t.Field("CargoSend", &C::CargoSend).Field("CargoSendArray", &C::CargoSendArray);
    t.Op("ActiveRandomSendTimeriCargo", &C::ActiveRandomSendTimeriCargo);
    t.Op("ActiveRandomGetTimeriCargo", &C::ActiveRandomGetTimeriCargo);
    t.Op("Faild_Timeout", &C::Faild_Timeout).Op("HideAllSend", &C::HideAllSend);
}

}  // namespace game
