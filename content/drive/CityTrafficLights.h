#pragma once

namespace engine {
class Scene;
class TrafficSpawner;
}  // namespace engine

namespace content {

/// Traffic lights at every junction of the city's grid, handed to the traffic: a pole on the
/// pavement at each corner with a red / amber / green head facing each approach that drives
/// towards it; neighbouring junctions change out of step.
void AddCityTrafficLights(engine::Scene& scene, engine::TrafficSpawner& traffic);

}  // namespace content
