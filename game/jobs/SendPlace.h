#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/jobs/StopZonePanel.h"

namespace engine {
class Button;
class CarController;
struct Template;
}  // namespace engine

namespace game {

/// A pickup point of the cargo job: stopping in its trigger volume offers the load on
/// SendCargoPanel (the car is held while it shows); OK loads the car, lowers its rear and sends a
/// police car after it from PoliceSpawnPoint (none in "chalosmap"); close frees the car, and the
/// load is offered again only after leaving and re-entering.
class SendPlace : public engine::Component {
    VORNIK_COMPONENT(SendPlace)
public:
    engine::Ref<engine::CarController> PlayerCar;
    /// The pickup panel; a parent of it carries the air-suspension handler.
    engine::GameObject* SendCargoPanel = nullptr;
    engine::Button* ClosePanel = nullptr;
    engine::Button* OkPanel = nullptr;
    const engine::Template* PoliceAIPrefab = nullptr;
    engine::GameObject* PoliceSpawnPoint = nullptr;
    bool isShowed = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OkPressed();
    void ClosePanelPressed();

    static void Reflect(engine::TypeBuilder<SendPlace>& t);

private:
    StopZonePanel zone_;
};

}  // namespace game
