#pragma once

#include <string_view>

#include "engine/reflect/Reflect.h"
#include "game/boot/StoreKeys.h"

namespace game {

class LoadingScript;

/// The garage's map buttons: each hides the garage interface and loads its scene through the
/// loading screen. Entering the city counts the visit under "OCC" (up to 100).
class GoToCity : public engine::Component {
    VORNIK_COMPONENT(GoToCity)
public:
    static constexpr auto& VisitKey = StoreKeys::OCC;
    static constexpr int VisitCap = 100;

    engine::GameObject* GarageUI = nullptr;
    /// The loading-screen component, found when the garage starts.
    game::LoadingScript* LoadingScript = nullptr;

    void Start() override;

    void LoadCity();
    void LoadCityLocalMulti();
    void LoadParking();
    void LoadVornikCloud();
    void LoadChalos();

    static void Reflect(engine::TypeBuilder<GoToCity>& t);

private:
    void Go(std::string_view scene);
};

}  // namespace game
