#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Drift scoring of the airport. A slide must warm up first (the delay bar fills with speed);
/// then points grow with speed while the rear wheel slides, a multiplier rises by one every ten
/// seconds, and half a second after the last slide the drift ends and floor(points × multiplier)
/// is paid into "Bank" and added to the visit's total "DR" (plain store), shown in `Give`.
/// The player's car calls StartDrift / EndDrift each physics step (CarDriftScene).
class DriftManager : public engine::Component {
    VORNIK_COMPONENT(DriftManager)
public:
    float driftPoints = 0.0f;
    float driftPayout = 0.0f;
    engine::Text* driftPointsText = nullptr;
    engine::GameObject* driftPointsPanel = nullptr;
    bool isDrifting = false;
    bool saved = false;
    /// Copied every frame from the car.
    float speed = 0.0f;
    engine::Image* delaySliderImage = nullptr;
    bool canDrift = false;
    /// The rear wheel slides right now (copied every frame from the car).
    bool isDriftingTemp = false;
    engine::Text* multiplierText = nullptr;
    float multiplier = 1.0f;
    engine::Text* Give = nullptr;

    /// Seconds without a slide that end a drift.
    static constexpr float EndDelay = 0.5f;

    void Start() override;
    void Update() override { TickDrift(); }

    void StartDrift();
    void EndDrift();
    void TickDrift();

    static void Reflect(engine::TypeBuilder<DriftManager>& t);

private:
    engine::Routine DriftEndDelay(unsigned generation);
    engine::Routine MultiplierClock();
    void PayOut();
    engine::GameObject* WarmUpBar() const;
    // StartDrift cancels every pending end delay by moving on to a new generation.
    unsigned generation_ = 0;
    engine::RoutineHandle clock_{};
};

}  // namespace game
