#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"
#include "engine/device/AdProvider.h"

namespace engine {

/// The engine's advertising: a registry of providers by name and the one in use. "local" (the
/// LocalAdProvider, an in-game card) is registered and in use from the start; a build that links a
/// network provider registers it and selects it by name, and no game code changes.
class Adverts : public EngineSystem {
public:
    using Factory = std::function<std::unique_ptr<AdProvider>(Engine& engine)>;
    static constexpr std::string_view kLocal = "local";

    explicit Adverts(Engine& engine);
    ~Adverts() override;

    /// The engine's advertising (made on first use).
    static Adverts& Of(Engine& engine);

    /// Adds (or replaces) a provider kind.
    void Register(std::string name, Factory factory);
    /// Makes the named provider the one in use (a new instance; the old one is dropped), or says
    /// that no such provider is registered (the one in use stays).
    Result<void> Use(std::string_view name);
    /// The provider in use and its name.
    AdProvider& provider() { return *provider_; }
    const std::string& providerName() const { return providerName_; }
    /// The registered names, in registration order.
    std::vector<std::string> names() const;

    void OnFrameBegin(Engine& engine) override;

private:
    Engine& engine_;
    std::vector<std::pair<std::string, Factory>> factories_;
    std::unique_ptr<AdProvider> provider_;
    std::string providerName_;
};

}  // namespace engine
