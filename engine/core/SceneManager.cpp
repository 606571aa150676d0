/*
 * Holds at most one pending scene change and carries it out at the end of a frame. Both load calls
 * resolve the name to a builder and store it in pending_, so a later request replaces an earlier
 * one. EndOfFrame then either advances an asynchronous load's progress or performs the switch. The
 * builder is copied when the load is requested, so unregistering the name afterwards does not
 * cancel it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Progress added per frame while an asynchronous load runs: 0.3, 0.6, 0.9 over three frames.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::Unregister(std::string_view name) {
    if (auto it = builders_.find(name); it != builders_.end()) builders_.erase(it);
}

void SceneManager::AddProvider(SceneProvider provider) {
    providers_.push_back(std::move(provider));
}

bool SceneManager::HasScene(std::string_view name) const {
    return Resolve(name).has_value();
}

std::vector<std::string> SceneManager::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::optional<SceneBuilder> SceneManager::Resolve(std::string_view name) const {
    // A registered builder wins over the providers; among those, the first that answers is used.
    if (auto it = builders_.find(name); it != builders_.end()) return it->second;
    for (const auto& provider : providers_)
        if (auto builder = provider(name)) return builder;
    return std::nullopt;
}

bool SceneManager::LoadScene(std::string_view name) {
    auto builder = Resolve(name);
    if (!builder) {
        engine_->log().Write("LoadScene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    if (pending_ && pending_->operation) {
        // A blocking load replaces a waiting asynchronous one; its operation ends as failed.
        pending_->operation->failed_ = true;
        pending_->operation->done_ = true;
    }
    pending_ = Pending{std::string(name), std::move(*builder), nullptr};
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>(std::string(name));
    auto builder = Resolve(name);
    if (!builder) {
        engine_->log().Write("LoadSceneAsync: no scene named \"" + std::string(name) + "\"");
        // The operation comes back already finished, so code polling it does not wait forever; a
        // load that was already pending stays in place.
        operation->failed_ = true;
        operation->done_ = true;
        return operation;
    }
    if (pending_ && pending_->operation) {
        pending_->operation->failed_ = true;
        pending_->operation->done_ = true;
    }
    pending_ = Pending{std::string(name), std::move(*builder), operation};
    return operation;
}

const std::string& SceneManager::activeSceneName() const {
    return engine_->activeScene().name();
}

void SceneManager::EndOfFrame() {
    if (!pending_) return;
    if (auto& op = pending_->operation) {
        // Progress goes 0.3, 0.6, 0.9 in three calls that each return early, so the switch happens
        // in the fourth call at the earliest.
        if (op->progress_ < kLoadedProgress) {
            op->progress_ = std::min(kLoadedProgress, op->progress_ + kProgressPerFrame);
            return;
        }
        // Progress stays at 0.9 and the load stays pending until activation is allowed or another
        // load replaces it.
        if (!op->allowSceneActivation) return;
    }
    // pending_ is emptied before the switch so that a load requested during it is kept for a later
    // frame instead of being erased here.
    Pending pending = std::move(*pending_);
    pending_.reset();
    engine_->SwitchScene(pending.name, pending.builder);
    if (pending.operation) {
        pending.operation->progress_ = 1.0f;
        pending.operation->done_ = true;
    }
}

}  // namespace engine
