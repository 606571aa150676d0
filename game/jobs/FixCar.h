#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

/// The repair service: FixButton holds the car and opens FixCarPanel; OkFixButton pays the fixed
/// price RccPlayerName, restores the body behind LoadingPanel for 4 s, counts the repair ("FICC",
/// up to 20) and frees the car; CloseButton frees it without repairing.
class FixCar : public engine::Component {
    VORNIK_COMPONENT(FixCar)
public:
    static constexpr const char* RepairsKey = StoreKeys::FICC;
    static constexpr int RepairsGoal = 20;
    static constexpr float RepairSeconds = 4.0f;

    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* FixCarPanel = nullptr;
    engine::GameObject* LoadingPanel = nullptr;
    engine::Button* FixButton = nullptr;
    engine::Button* OkFixButton = nullptr;
    engine::Button* CloseButton = nullptr;
    std::string RccPlayerName;

    void Start() override;
    void OpenPanel();
    void ClosePanel();
    void PayRepair();
    /// The 4 s of repairing are running.
    bool repairing() const { return repairing_; }

    static void Reflect(engine::TypeBuilder<FixCar>& t);

private:
    engine::Routine Repairing();
    bool repairing_ = false;
};

}  // namespace game
