#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
class Engine;
}  // namespace engine

namespace game {

class DriftManager;

/// The game's two additions to a car controller for drift scoring, on the car's object: whether
/// the car was made in the drift scene ("Airport") and that scene's DriftManager. The player's car
/// reports its slide to the manager after each physics step and copies its speed and slide to it
/// every frame; in any other scene nothing is reported.
class CarDriftScene : public engine::Component {
    VORNIK_COMPONENT(CarDriftScene)
public:
    bool isAirportSceneForDrifting = false;
    DriftManager* manager = nullptr;

    static void Reflect(engine::TypeBuilder<CarDriftScene>& t) {
        VORNIK_FIELDS(t, isAirportSceneForDrifting);
    }
};

/// Adds the drift additions to the vehicle package's hooks of this engine (once): a car made in a
/// scene gets its CarDriftScene; the active player car calls StartDrift / EndDrift after each of its
/// physics steps and hands its speed and slide to the manager every frame.
void InstallDriftScoring(engine::Engine& engine);

}  // namespace game
