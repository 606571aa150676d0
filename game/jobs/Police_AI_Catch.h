#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class AIDriver;
class MapItem;
}  // namespace engine

namespace game {

class CargoController;
class CatchPoliceUI;

/// The police car's side of the chase (on the police template, tagged "PoliceAI"): it sets its AI
/// driver after the player's car, starts the catch bar while within 50 units and stops it beyond,
/// and beyond 200 units gives up and asks the cargo job for a replacement next to the player.
class Police_AI_Catch : public engine::Component {
    VORNIK_COMPONENT(Police_AI_Catch)
public:
    static constexpr float CatchDistance = 50.0f;
    static constexpr float LostDistance = 200.0f;

    /// The player car's object (its position holder).
    engine::GameObject* Player = nullptr;
    CatchPoliceUI* CatchUI = nullptr;
    CargoController* CargoSystem = nullptr;
    engine::MapItem* Item = nullptr;
    bool isCatch = false;

    void Awake() override;
    void Update() override;
    /// Gives up: counts the escape, asks for a replacement and goes.
    void DisThis();
    /// Goes quietly (pickup, delivery, retry).
    void DesFromCargo();

    static void Reflect(engine::TypeBuilder<Police_AI_Catch>& t);

private:
    void Chase();
    engine::Ref<engine::GameObject> player_;
    bool gone_ = false;
};

}  // namespace game
