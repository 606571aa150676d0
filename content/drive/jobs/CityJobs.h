#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

/// The City's jobs and services: the cargo run chased by police, the timed cargo run, the fuel
/// stations, the repair service, and the driving gadgets' pad with its panels.
class CityJobs {
public:
    /// At start: reads and checks assets/prices/jobs.json (a bad entry throws, naming the file and
    /// the entry), registers the police car and installs the fuel rule of the maps.
    static void Register(engine::Engine& engine);
    /// Adds the jobs to a City scene being built (after its roads and controls).
    static void Build(engine::Scene& scene);
    /// The gadgets alone (pad, nitro, smoke, horn, police lights, headlights, their keys), with the
    /// wallet and the not-enough notice, for a map without jobs (after its driving controls).
    static void BuildGadgets(engine::Scene& scene);
};

}  // namespace content
