#include "content/drive/CityChallenges.h"

#include "content/drive/CheatCodePanel.h"
#include "engine/core/Engine.h"

namespace content {

void AddCityChallenges(engine::Scene& scene, engine::TrafficSpawner& traffic) {
    (void)traffic;
    AddCheatCodePanel(scene);
}

}  // namespace content
