#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

/// How the frame is drawn: the quality level by index (the frontend maps it to shadow, texture and
/// effect settings) and the switches of the window: multisample anti-aliasing, vertical sync and
/// the frame rate the window loop aims at. The game sets them; the frontend applies them each frame.
class QualitySettings : public EngineSystem {
public:
    /// The engine's quality settings (made on first use).
    static QualitySettings& Of(Engine& engine);

    const std::vector<std::string>& names() const { return names_; }
    int GetQualityLevel() const { return level_; }
    /// Out-of-range levels are clamped.
    void SetQualityLevel(int level, bool applyExpensiveChanges = true);

    /// Samples per pixel of the 3D view (0 or 1: off; 2, 4, 8).
    int antiAliasing = 2;
    /// Display refreshes to wait per frame (0: vertical sync off, the frame rate target paces).
    int vSyncCount = 1;
    /// Frame rate the window loop aims at without vertical sync (-1: the platform's default, 60).
    int targetFrameRate = -1;

private:
    std::vector<std::string> names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level_ = 3;
};

}  // namespace engine
