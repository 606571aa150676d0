/*
 * Finds or adds the engine's quality settings and keeps the level a valid index into the names.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

QualitySettings& QualitySettings::Of(Engine& engine) {
    if (auto* quality = engine.GetSystem<QualitySettings>()) return *quality;
    return engine.AddSystem<QualitySettings>();
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    // With six names, 9 becomes 5 and -1 becomes 0.
    level_ = std::clamp(level, 0, static_cast<int>(names_.size()) - 1);
}

}  // namespace engine
