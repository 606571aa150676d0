#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks, advanced once per frame by Engine::Tick.
///
/// Scaled ("game") time runs at timeScale and drives Update deltas, FixedUpdate steps and
/// WaitForSeconds; unscaled time follows the frame deltas given to Tick and drives
/// WaitForSecondsRealtime. Inside FixedUpdate, deltaTime() reads as fixedDeltaTime().
class Time {
public:
    /// Scaled seconds since start, at the beginning of this frame.
    float time() const { return static_cast<float>(time_); }
    /// Unscaled seconds since start.
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    /// Scaled seconds of this frame (fixedDeltaTime() while fixed steps run).
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
    /// Unscaled seconds of this frame.
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    /// A smoothed deltaTime for frame-rate displays.
    float smoothDeltaTime() const { return static_cast<float>(smoothDeltaTime_); }
    /// Scaled seconds since the active scene was loaded.
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
    /// Scaled time of the current (or last) fixed step.
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    /// Seconds per fixed step (default 0.02).
    float fixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
    void SetFixedDeltaTime(float seconds);
    /// Frame deltas above this are clamped before scaling (default 1/3 s).
    float maximumDeltaTime() const { return static_cast<float>(maximumDeltaTime_); }
    void SetMaximumDeltaTime(float seconds);
    /// Game speed factor; 0 pauses scaled time, fixed steps and WaitForSeconds.
    float timeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float scale);
    /// Frames started so far (1 during the first Tick).
    int64_t frameCount() const { return frameCount_; }
    /// Real seconds since the engine started (sum of unscaled frame deltas).
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    /// Whether FixedUpdate hooks are running right now.
    bool inFixedTimeStep() const { return inFixedStep_; }

    /// Double-precision clocks, for deadlines that must not drift.
    double timeAsDouble() const { return time_; }
    double unscaledTimeAsDouble() const { return unscaledTime_; }

private:
    friend class Engine;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double smoothDeltaTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double maximumDeltaTime_ = 1.0 / 3.0;
    double timeScale_ = 1.0;
    double levelLoadTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
