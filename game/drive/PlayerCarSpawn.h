#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {
class CarController;
}

namespace game {

/// Puts the chosen car ("CAR_Selected") on the map when the scene awakens: the car template of
/// that catalogue index (registered under its decimal index), spawned at `StartPos` through the
/// vehicle package's player-vehicle manager as the player's car, controllable, engine running, its root
/// tagged "Player". A stored index without a template falls back to car 0 (logged), so the map is never
/// carless.
class PlayerCarSpawn : public engine::Component {
    VORNIK_COMPONENT(PlayerCarSpawn)
public:
    engine::GameObject* StartPos = nullptr;

    void Awake() override;
    /// The car made at awake, or null.
    engine::CarController* spawned() const { return spawned_; }
    /// The registered template name of a catalogue car.
    static std::string TemplateName(int index) { return std::to_string(index); }

    static void Reflect(engine::TypeBuilder<PlayerCarSpawn>& t) { VORNIK_FIELDS(t, StartPos); }

private:
    engine::CarController* spawned_ = nullptr;
};

}  // namespace game
