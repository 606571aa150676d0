/*
 * Keeps a list of provider factories by name and owns the one provider in use, which the start of
 * each frame updates. The constructor both registers and builds the local provider, so there is
 * one to talk to before Use is ever called.
 */
#include "engine/device/Adverts.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/LocalAdProvider.h"

namespace engine {

Adverts::Adverts(Engine& engine) : engine_(engine) {
    Register(std::string(kLocal), [](Engine& e) { return std::make_unique<LocalAdProvider>(e); });
    provider_ = std::make_unique<LocalAdProvider>(engine_);
    providerName_ = std::string(kLocal);
}

Adverts::~Adverts() = default;

Adverts& Adverts::Of(Engine& engine) {
    if (auto* adverts = engine.GetSystem<Adverts>()) return *adverts;
    return engine.AddSystem<Adverts>(engine);
}

// A known name keeps its place in the list and only its factory changes; a provider already built
// by the old factory keeps running.
void Adverts::Register(std::string name, Factory factory) {
    auto same = [&](const auto& entry) { return entry.first == name; };
    if (auto it = std::find_if(factories_.begin(), factories_.end(), same); it != factories_.end())
        it->second = std::move(factory);
    else
        factories_.emplace_back(std::move(name), std::move(factory));
}

Result<void> Adverts::Use(std::string_view name) {
    if (name == providerName_) return {};
    for (const auto& [known, factory] : factories_) {
        if (known != name) continue;
        // The new provider is built before the old one is destroyed. Callbacks set on the old one
        // go with it, so set them and configure again after a switch.
        provider_ = factory(engine_);
        providerName_ = known;
        return {};
    }
    return Result<void>::Fail("no advertising provider named '" + std::string(name) + "'");
}

std::vector<std::string> Adverts::names() const {
    std::vector<std::string> out;
    for (const auto& entry : factories_) out.push_back(entry.first);
    return out;
}

void Adverts::OnFrameBegin(Engine& engine) {
    engine.Guarded(nullptr, "advertising", [&] { provider_->Update(engine); });
}

}  // namespace engine
