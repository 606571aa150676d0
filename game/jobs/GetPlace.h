#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}

namespace game {

class Ietime;
class PenomaticHandler;

/// A delivery point of the cargo jobs: while the car is inside, the clock of a timed run stops
/// and the police give up; once the car has stopped inside, the load comes off, the car is held and
/// PrizeCargoPanel shows the prize for this run, and the point goes out.
class GetPlace : public engine::Component {
    VORNIK_COMPONENT(GetPlace)
public:
    engine::Ref<engine::CarController> PlayerCar;
    engine::GameObject* PrizeCargoPanel = nullptr;
    PenomaticHandler* peno = nullptr;
    Ietime* IEt = nullptr;
    /// A delivery point of the timed job.
    bool IsTimeriGet = false;
    /// Metres from the pickup of the current run (set by the controller when it lights the point);
    /// the prize grows with it.
    float RunLength = 0.0f;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<GetPlace>& t);
};

}  // namespace game
