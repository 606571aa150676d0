#pragma once

#include <string>
#include <vector>

namespace engine {

/// Quality levels by index (the frontend maps them to shadow, texture and effect settings).
class QualitySettings {
public:
    const std::vector<std::string>& names() const { return names_; }
    int GetQualityLevel() const { return level_; }
    /// Out-of-range levels are clamped.
    void SetQualityLevel(int level, bool applyExpensiveChanges = true);

private:
    std::vector<std::string> names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level_ = 3;
};

}  // namespace engine
