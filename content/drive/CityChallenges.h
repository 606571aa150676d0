#pragma once

namespace engine {
class Scene;
class TrafficSpawner;
}  // namespace engine

namespace content {

/// The city's challenges: the cheat-code panel and the drag strips.
void AddCityChallenges(engine::Scene& scene, engine::TrafficSpawner& traffic);

}  // namespace content
