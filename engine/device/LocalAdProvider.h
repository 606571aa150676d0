#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/device/AdProvider.h"

namespace engine {

class GameObject;

/// The advertising provider that ships: no network, an in-game card. Preparing a placement
/// "loads" for loadSeconds of real time; showing puts a full-screen card over the game (the
/// application and placement ids on it, a count-down) for showSeconds of real time, then closes
/// it. Configure wants a non-empty application id; Prepare before Configure reports an error.
class LocalAdProvider : public AdProvider {
public:
    explicit LocalAdProvider(Engine& engine);
    ~LocalAdProvider() override;
    LocalAdProvider(const LocalAdProvider&) = delete;
    LocalAdProvider& operator=(const LocalAdProvider&) = delete;

    Result<void> Configure(std::string_view appId) override;
    void Prepare(std::string_view placement) override;
    bool IsLoaded(std::string_view placement) const override;
    Result<void> Show(std::string_view placement) override;
    void Update(Engine& engine) override;

    /// Real seconds a placement takes to load, and a shown card stays.
    float loadSeconds = 0.5f;
    float showSeconds = 3.0f;
    /// True: every load ends with "no advertisement" (an empty inventory), nothing is loaded.
    bool noFill = false;

    /// Whether a card is on screen.
    bool showing() const { return static_cast<bool>(card_); }
    const std::string& appId() const { return appId_; }

private:
    Engine& engine_;
    std::string appId_;
    std::map<std::string, float, std::less<>> loading_;  // placement → real time it is loaded at
    std::set<std::string, std::less<>> loaded_;
    Ref<GameObject> card_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace engine
