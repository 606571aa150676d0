/*
 * Plays an advertising network with timers: Prepare stores a due time in loading_, Update moves
 * due placements to loaded_ or reports a failure, and Show uses one up and opens a card whose end
 * calls Closed. A card's callback can outlive the provider, so it checks life_ through a weak
 * pointer first.
 */
#include "engine/device/LocalAdProvider.h"

#include "engine/core/Engine.h"
#include "engine/device/LocalAdCard.h"

namespace engine {

LocalAdProvider::LocalAdProvider(Engine& engine) : engine_(engine) {}

LocalAdProvider::~LocalAdProvider() {
    life_.reset();  // a card closing later no longer reaches this provider
    if (GameObject* card = card_.get()) engine_.Destroy(card);
}

Result<void> LocalAdProvider::Configure(std::string_view appId) {
    if (appId.empty()) return Result<void>::Fail("local adverts: the application id is empty");
    appId_ = std::string(appId);
    return {};
}

void LocalAdProvider::Prepare(std::string_view placement) {
    if (appId_.empty()) return Failed(placement, "not configured");
    if (placement.empty()) return Failed(placement, "no placement id");
    // A repeated Prepare neither restarts the wait nor reports anything.
    if (loaded_.contains(placement) || loading_.contains(placement)) return;
    // Asked for at 10.0 s with loadSeconds 0.5, it is done in the first Update at or after 10.5 s.
    loading_.emplace(std::string(placement), engine_.time().realtimeSinceStartup() + loadSeconds);
}

bool LocalAdProvider::IsLoaded(std::string_view placement) const {
    return loaded_.contains(placement);
}

void LocalAdProvider::Update(Engine& engine) {
    const float now = engine.time().realtimeSinceStartup();
    for (auto it = loading_.begin(); it != loading_.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        // Copied because the erase frees the key. The entry is gone before a callback runs, so an
        // `error` callback may prepare the same placement again.
        const std::string placement = it->first;
        it = loading_.erase(it);
        if (noFill) {
            Failed(placement, "no advertisement to show");
        } else {
            // Inserted before the callback, so `loaded` may call Show directly.
            loaded_.insert(placement);
            Loaded(placement);
        }
    }
}

Result<void> LocalAdProvider::Show(std::string_view placement) {
    auto it = loaded_.find(placement);
    if (it == loaded_.end())
        return Result<void>::Fail("local adverts: nothing loaded for '" + std::string(placement) + "'");
    // The card's callback needs a string of its own, as the set's copy goes with the erase.
    const std::string shown = *it;
    loaded_.erase(it);
    std::weak_ptr<bool> life = life_;
    GameObject& card = LocalAdCard::Open(engine_, appId_, shown, showSeconds, [this, life, shown] {
        if (life.expired()) return;
        Closed(shown);
    });
    card_ = &card;
    return {};
}

}  // namespace engine
