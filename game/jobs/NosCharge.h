#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class DrivingControls;
class Engine;
class Image;
}  // namespace engine

namespace game {

/// The game's nitro on the on-screen driving controls (on the controls' object): held nitro forces
/// full throttle and boosts 1..2.5 on a charge (0..1, "NosCharge") that drains 0.01 per second;
/// empty, the refill panel shows and the car stops answering until it is answered. During a drag
/// race (IsDraging) the nitro button does nothing. The controls' start and update hooks run it
/// (InstallHooks), together with the two random claim counters of each start.
class NosCharge : public engine::Component {
    VORNIK_COMPONENT(NosCharge)
public:
    static constexpr const char* ChargeKey = StoreKeys::NosCharge;
    static constexpr const char* UsesKey = StoreKeys::USNC;
    static constexpr int UsesGoal = 80;
    static constexpr float DrainPerSecond = 0.01f;

    /// The charge bar (fill 0..1).
    engine::Image* NosChargeBar = nullptr;
    engine::GameObject* ChargeNosPanel = nullptr;
    std::string RccPlayerName;
    float NosLeft = 0.0f;
    bool IsDraging = false;

    void SaveLastNos();
    void CloseChargeNos();
    void onOrOffDragingNos(bool flag);
    void RechargeNos();
    /// The nitro was let go: stores the charge and counts the use ("USNC", up to 80).
    void NitroReleased();

    /// The start of the controls: the charge from the store.
    void ControlsStarted();
    /// One frame of the controls, before their inputs reach the car.
    void ControlsUpdate(engine::DrivingControls& controls);

    /// Adds the nitro and the claim counters ("HANC" drawn first, then "DRIC") to the driving
    /// controls' hooks (once per engine).
    static void InstallHooks(engine::Engine& engine);

    static void Reflect(engine::TypeBuilder<NosCharge>& t);

private:
    void ShowCharge();
    bool held_ = false;
};

}  // namespace game
