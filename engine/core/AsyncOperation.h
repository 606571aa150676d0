#pragma once

#include <string>

namespace engine {

/// An asynchronous scene load. progress() rises from 0 to 0.9 over a few frames while loading;
/// then, once allowSceneActivation is true, the scene switches at the end of a frame, isDone()
/// becomes true and progress() 1. A failed load (unknown scene) is done at once with failed().
/// Awaitable in a routine (`co_await *op;`) through IsDone().
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    /// When false, loading stops at 0.9 until it is set again.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
