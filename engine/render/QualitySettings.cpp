#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    level_ = std::clamp(level, 0, static_cast<int>(names_.size()) - 1);
}

}  // namespace engine
