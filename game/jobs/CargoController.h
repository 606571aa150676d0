#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class CarController;
struct Template;
}  // namespace engine

namespace game {

class CatchPoliceUI;
class PenomaticHandler;

/// The cargo job of a map (on the object named "CargoController", which the police look up): one
/// pickup point of CargoSend's children lit at a time, then one delivery point of CargoGet's while
/// the load is on board and a police car chases the player. In "chalosmap" it runs without police.
/// A scene without its points, catch indicator or police template logs one line and runs no job.
class CargoController : public engine::Component {
    VORNIK_COMPONENT(CargoController)
public:
    static constexpr char ObjectName[] = "CargoController";
    static constexpr char PoliceTag[] = "PoliceAI";
    static constexpr const char* EscapesKey = StoreKeys::LOPC;
    static constexpr int EscapesGoal = 80;
    static constexpr float ReplacementDelay = 0.5f;
    static constexpr float ReplacementOffset = 10.0f;

    PenomaticHandler* peno = nullptr;
    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* CargoGet = nullptr;
    std::vector<engine::GameObject*> CargoGetArray;
    engine::GameObject* CargoSend = nullptr;
    std::vector<engine::GameObject*> CargoSendArray;
    bool IsCargoOrNot = false;
    CatchPoliceUI* CatchUI = nullptr;
    const engine::Template* PoliceAiPrefab = nullptr;

    void Start() override;

    void ActiveRandomSendCargo();
    void ActiveRandomGetCargo();
    void RetryCargo_When_CatchPolice();
    void HideAllSend();
    /// A police car was shaken off near `player`: count it and place a new one 0.5 s later.
    void InstasePolice(engine::GameObject* player);
    void DisPolice();

    /// Whether this map runs the job with police (every map but "chalosmap").
    bool WithPolice() const;
    /// The police cars of the scene that are not already on their way out.
    std::vector<engine::GameObject*> PoliceCars() const;
    /// The pickup point lit last.
    engine::GameObject* LitPickup() const { return litPickup_; }

    static void Reflect(engine::TypeBuilder<CargoController>& t);

private:
    engine::Routine Replace(engine::GameObject* player);
    bool Ready() const { return ready_; }
    bool ready_ = false;
    engine::GameObject* litPickup_ = nullptr;
};

}  // namespace game
