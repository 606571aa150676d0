#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class Engine;

/// What a provider tells the game about a rewarded placement; every member may be left empty.
/// Called on the main thread.
struct AdCallbacks {
    std::function<void(std::string_view placement)> loaded;
    std::function<void(std::string_view placement)> closed;
    std::function<void(std::string_view placement, std::string_view message)> error;
};

/// A rewarded-video advertising provider, the calls a game makes on an advertising SDK: configure
/// with the application id, prepare a placement, ask whether it is loaded, show it. A provider is
/// a plug-in: it is registered by name with Adverts, and the game only ever talks to this
/// interface, so a network provider is one more class and one more name.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    /// Starts the provider for an application; an error when it cannot serve that id.
    virtual Result<void> Configure(std::string_view appId) = 0;
    /// Starts loading one advertisement for the placement; `loaded` or `error` follows later.
    virtual void Prepare(std::string_view placement) = 0;
    /// Whether an advertisement for the placement is loaded and not shown yet.
    virtual bool IsLoaded(std::string_view placement) const = 0;
    /// Shows the loaded advertisement (it is used up by that); `closed` follows when it ends. An
    /// error when none is loaded.
    virtual Result<void> Show(std::string_view placement) = 0;
    /// Once per frame, at its start.
    virtual void Update(Engine& engine) {}

    void SetCallbacks(AdCallbacks callbacks) { callbacks_ = std::move(callbacks); }

protected:
    void Loaded(std::string_view placement) const {
        if (callbacks_.loaded) callbacks_.loaded(placement);
    }
    void Closed(std::string_view placement) const {
        if (callbacks_.closed) callbacks_.closed(placement);
    }
    void Failed(std::string_view placement, std::string_view message) const {
        if (callbacks_.error) callbacks_.error(placement, message);
    }

private:
    AdCallbacks callbacks_;
};

}  // namespace engine
