#pragma once

#include "engine/core/Ref.h"

namespace engine {
class CarController;
class Component;
class GameObject;
}  // namespace engine

namespace game {

/// The rule of a zone that offers a panel once the player's car has stopped in it (pickup points,
/// fuel station): entering allows the panel, each physics step inside shows it (and takes the
/// car's control away) once the car is below speed 1, and a refusal hides it again (giving control
/// back) until the car leaves and re-enters. Several zones may share one panel: only the zone that
/// showed it hides it or answers its buttons, and control is only given back by the zone that took it.
class StopZonePanel {
public:
    /// The car's speed (km/h) below which it counts as stopped.
    static constexpr float StoppedSpeed = 1.0f;

    /// The component's player car: its lookup's result, or, for a component that started after
    /// the scene's first 2 s (a point lit later), the active player vehicle once that time is over.
    static engine::CarController* PlayerCarOf(engine::Component& self,
                                              engine::Ref<engine::CarController>& car);

    /// One physics step with the car inside; `isShowed` is the zone's permission.
    void Step(bool isShowed, engine::CarController* car, engine::GameObject* panel);
    /// This zone shows the panel now (its buttons are this zone's).
    bool showing() const { return showing_; }
    /// Hides the panel and gives control back, when this zone showed it.
    void Close(engine::CarController* car, engine::GameObject* panel);

private:
    bool showing_ = false;
};

}  // namespace game
