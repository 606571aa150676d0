#pragma once

#include "engine/reflect/Reflect.h"
#include "game/drive/MapExit.h"

namespace game {

class LoadingScript;

/// A plain control of a map that returns to the garage, leaving the map as the pause menu does
/// (without the network shutdown). Captures the "Destroy" and "Player" objects at start.
class GoToGarage : public engine::Component {
    VORNIK_COMPONENT(GoToGarage)
public:
    game::LoadingScript* LoadingScript = nullptr;

    void Start() override;
    void LoadGarage();

    std::vector<engine::GameObject*> Player() const { return exit_.players(); }
    std::vector<engine::GameObject*> gameObjects() const { return exit_.gameObjects(); }

    static void Reflect(engine::TypeBuilder<GoToGarage>& t);

private:
    MapExit exit_;
};

}  // namespace game
