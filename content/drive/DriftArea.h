#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The airport's drift scoring: "DriftManager" and the canvas "DriftCanvas" with the warm-up bar
/// "DelaySlider", the score panel "DriftPointsPanel" (points and multiplier, hidden until a drift
/// scores) and the visit's total "Give".
void AddDriftArea(engine::Scene& scene);

}  // namespace content
