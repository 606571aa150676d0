#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// Where the airport's paved areas lie (x across, z along the runway; metres).
struct AirportLayout {
    static constexpr float RunwayX = 100.0f, RunwayWidth = 45.0f, RunwayLength = 2000.0f;
    /// The taxiways run across at z = ±TaxiwayZ from the apron's side to the runway.
    static constexpr float TaxiwayZ = 400.0f, TaxiwayWidth = 25.0f;
    /// The apron (the drift tarmac) in front of the terminal.
    static constexpr glm::vec3 ApronMin{-350.0f, 0.0f, -200.0f}, ApronMax{-50.0f, 0.0f, 200.0f};
    /// The terminal's glass front, facing the apron.
    static constexpr float TerminalFrontX = -320.0f;
    /// The stands along the terminal, each with its parked airliner and jet bridge.
    static constexpr float StandZ[] = {-130.0f, -65.0f, 65.0f, 130.0f};
    /// Where a stand's airliner stops: its nose at this x.
    static constexpr float StandNoseX = -300.0f;
};

/// The paved areas and buildings of the airport under `airfield` (what the minimap shows): runway,
/// taxiways and their links to the apron, the apron, the hangar apron, the terminal, two hangars
/// (walls and roof) and the control tower.
void AddAirfield(engine::Scene& scene, engine::GameObject& airfield);

/// Everything else under "AirfieldDressing", drawn-only where the car cannot reach it: the paint of
/// runway, taxiways and stands, runway, approach and taxiway lights, the terminal's glass front and
/// jet bridges, the tower's cab and beacon, the hangar doors (the big hangar's open), parked airliners
/// and service vehicles, apron floodlights, the perimeter fence and a windsock; and "NightLamps",
/// which lights them at night.
engine::GameObject* AddAirportDressing(engine::Scene& scene);

}  // namespace content
