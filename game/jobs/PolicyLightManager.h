#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}

namespace game {

/// The police button: switches the light bar the selected car wears (bars 1, 2 and 3 together for
/// choice 5 or more) and its chosen siren on and off; the button turns red while on. A car without
/// a light bar (choice 0) has no button.
class PolicyLightManager : public engine::Component {
    VORNIK_COMPONENT(PolicyLightManager)
public:
    engine::Ref<engine::CarController> PlayerCar;
    int PolicyActived = 0;
    bool isOn = false;
    std::vector<std::string> PolicySiren;

    void Start() override;
    void PolicyCall();

    static void Reflect(engine::TypeBuilder<PolicyLightManager>& t);

private:
    void Paint(bool red);
    void Toggle(int bar);
};

}  // namespace game
