#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class AIDriver;
class Button;
class CarController;
class Dropdown;
class Text;
class TrafficSpawner;
}  // namespace engine

namespace game {

class CheatCode;
class NosCharge;
class PDD;
class SpawnDragRacer;

/// One drag-race start point: stopping in it shows the start panel with the opponents; OK clears
/// the traffic, puts the player on the line, makes the chosen opponent beside it, counts down,
/// opens the finish and takes nitro and the cheat-code button away for the race.
class DragRacingHandler : public engine::Component {
    VORNIK_COMPONENT(DragRacingHandler)
public:
    PDD* pdd = nullptr;
    engine::Text* pddtxt = nullptr;
    engine::AIDriver* AII = nullptr;
    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* DragPlaner = nullptr;
    engine::GameObject* CountDownPanel = nullptr;
    engine::GameObject* DragRacingPanel = nullptr;
    engine::Button* ClosePanel = nullptr;
    engine::Button* OkPanel = nullptr;
    engine::TrafficSpawner* Traffics = nullptr;
    SpawnDragRacer* Spawner = nullptr;
    engine::Dropdown* Droper = nullptr;
    engine::GameObject* PlayerPos = nullptr;
    engine::Button* DisNOs = nullptr;
    NosCharge* mobilo = nullptr;
    engine::Button* CheatCode = nullptr;
    game::CheatCode* Codes = nullptr;
    float PlayerLocalRotate = 0.0f;
    int CurentWaypointSec = 0;
    bool isShowed = false;

    /// The prize of each opponent, by the drop-down's index.
    static constexpr std::array<std::string_view, 6> Prizes = {"1,000", "1,500", "2,000",
                                                               "2,000", "3,000", "2,500"};

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OkPressed();
    void ClosePanelPressed();

    static void Reflect(engine::TypeBuilder<DragRacingHandler>& t);
};

}  // namespace game
