#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class Button;
class CarController;
class Image;
}  // namespace engine

namespace game {

/// The air suspension of the driving controls: a pad of six buttons that raise and lower the front,
/// the rear or both axles while held, on a charge (0..1, "PenoCharge") that drains 0.01 per second
/// held and is bought full again on the refill panel. The cargo jobs read RearSuspenion, the rear
/// height the player chose.
class PenomaticHandler : public engine::Component {
    VORNIK_COMPONENT(PenomaticHandler)
public:
    static constexpr const char* ChargeKey = StoreKeys::PenoCharge;
    static constexpr float DrainPerSecond = 0.01f;
    static constexpr float Highest = 1.5f;
    static constexpr float Lowest = 0.1f;

    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* ChargePenoPanel = nullptr;
    engine::Button* OpenAndClosePeno = nullptr;
    /// The pad with the six buttons, shown instead of StartEngine while open.
    engine::GameObject* PenoHandler = nullptr;
    engine::GameObject* StartEngine = nullptr;
    /// The charge bar (fill 0..1).
    engine::Image* PenoLeftCharge = nullptr;
    bool isOpened = false;
    /// Rate of the height change.
    float speedpeno = 1.0f;
    float FrontSuspenion = 0.5f;
    float RearSuspenion = 0.5f;
    float PenoLeft = 0.0f;
    /// The refill price, thousands commas.
    std::string RccPlayerName;

    void Start() override;
    void OpenAndClose();
    void FrontUpPressed();
    void FrontDownPressed();
    void RearUpPressed();
    void RearDownPressed();
    void BothUpPressed();
    void BothDownPressed();
    /// Stores the charge bar's fill under "PenoCharge".
    void SaveCharge();
    /// Buys a full charge.
    void RechargePeno();
    /// Closes the refill panel without buying.
    void CloseChargePeno();

    static void Reflect(engine::TypeBuilder<PenomaticHandler>& t);

private:
    engine::Routine FindCar();
    // Drains the charge for one frame; false (refill panel shown) when it is empty.
    bool Drain();
    float Step() const;
    void ShowCharge();
    void ApplyFront();
    void ApplyRear();
};

}  // namespace game
