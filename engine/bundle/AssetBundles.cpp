/*
 * Reads bundle files on worker threads and opens them at the start of a frame. LoadFromFileAsync
 * starts the read, OnFrameBegin polls it, and Finish turns the result into an open bundle or an
 * error. The provider given to the scene manager answers from the same map of open bundles that
 * Finish fills and Unload empties. While a read runs, the worker shares only the request's
 * readFraction_ and its future with the main thread.
 */
#include "engine/bundle/AssetBundles.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

// Shared with the scene provider, which may outlive nothing but must not dangle either.
struct AssetBundles::State {
    std::map<std::string, BundleSceneKind, std::less<>> kinds;
    std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> open;
};

const std::string* AssetBundle::Find(std::string_view entry) const {
    if (unloaded_) return nullptr;
    const BundleEntry* e = file_.Find(entry);
    return e ? &e->data : nullptr;
}

AssetBundles::AssetBundles(Engine& engine) : engine_(&engine), state_(std::make_shared<State>()) {
    // The provider holds a weak reference, so once this system is gone it finds no scene instead
    // of reaching freed state.
    std::weak_ptr<State> weak = state_;
    engine.sceneManager().AddProvider([weak](std::string_view name) -> std::optional<SceneBuilder> {
        auto state = weak.lock();
        if (!state) return std::nullopt;
        auto it = state->open.find(name);
        if (it == state->open.end() || it->second->unloaded_) return std::nullopt;
        return it->second->builder_;
    });
}

AssetBundles::~AssetBundles() {
    // A worker writes into its request through a raw pointer, so the reads must end before the
    // requests are released.
    for (auto& request : loading_)
        if (request->reading_.valid()) request->reading_.wait();
}

AssetBundles& AssetBundles::Of(Engine& engine) {
    if (auto* bundles = engine.GetSystem<AssetBundles>()) return *bundles;
    return engine.AddSystem<AssetBundles>(engine);
}

void AssetBundles::RegisterSceneKind(std::string builder, BundleSceneKind kind) {
    state_->kinds[std::move(builder)] = std::move(kind);
}

bool AssetBundles::HasSceneKind(std::string_view builder) const {
    return state_->kinds.find(builder) != state_->kinds.end();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundles::LoadFromFileAsync(const std::filesystem::path& file) {
    auto request = std::make_shared<AssetBundleCreateRequest>(file.string());
    AssetBundleCreateRequest* raw = request.get();
    // loading_ keeps the request alive until the read is over, even if the caller drops it.
    // launch::async matters: a deferred task would never report ready to the poll in OnFrameBegin.
    request->reading_ = std::async(std::launch::async,
                                   [file, raw] { return BundleFile::ReadFile(file, &raw->readFraction_); });
    loading_.push_back(request);
    return request;
}

void AssetBundles::Unload(AssetBundle& bundle, bool) {
    if (bundle.unloaded_) return;
    bundle.unloaded_ = true;
    // Pointers that Find returned earlier dangle from here on.
    bundle.file_.entries.clear();
    bundle.file_.entries.shrink_to_fit();
    auto it = state_->open.find(bundle.name());
    // A later bundle of the same name may have taken this slot; comparing addresses keeps that one
    // open.
    if (it != state_->open.end() && it->second.get() == &bundle) state_->open.erase(it);
}

std::vector<std::string> AssetBundles::loadedBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : state_->open) names.push_back(name);
    return names;
}

void AssetBundles::OnFrameBegin(Engine&) {
    for (auto& request : loading_) {
        // A zero wait only polls, so a slow read does not hold up the frame.
        if (request->reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Finish(*request);
        } else {
            // A half-read file shows 0.45; the step to 1.0 is left to Finish.
            request->progress_ = 0.9f * std::clamp(request->readFraction_.load(), 0.0f, 1.0f);
        }
    }
    // Erasing waits until the loop is over, since removing a request inside it would invalidate
    // the iteration.
    std::erase_if(loading_, [](const auto& r) { return r->done_; });
}

void AssetBundles::Finish(AssetBundleCreateRequest& request) {
    auto fail = [&](std::string why) {
        request.error_ = std::move(why);
        request.done_ = true;
        request.progress_ = 1.0f;
    };
    // get() empties the future, so a request can pass through here only once.
    Result<BundleFile> file = request.reading_.get();
    if (!file) return fail(file.error());
    Result<BundleScene> scene = BundleScene::Of(*file);
    if (!scene) return fail(scene.error());
    auto kind = state_->kinds.find(scene->builder);
    if (kind == state_->kinds.end())
        return fail("bundle " + file->name + ": this game has no scene builder \"" + scene->builder + "\"");
    auto bundle = std::make_shared<AssetBundle>(std::move(*file), std::move(*scene));
    // A scene kind that throws a std::exception fails this load alone instead of breaking the
    // frame.
    Result<SceneBuilder> builder = [&]() -> Result<SceneBuilder> {
        try {
            return kind->second(*bundle);
        } catch (const std::exception& e) {
            return Result<SceneBuilder>::Fail(e.what());
        }
    }();
    if (!builder) return fail("bundle " + bundle->name() + ": " + builder.error());
    // The builder is set before the bundle enters the map, so the provider cannot hand out an
    // empty one. A bundle already open under this name loses its place there.
    bundle->builder_ = std::move(*builder);
    state_->open[bundle->name()] = bundle;
    request.bundle_ = std::move(bundle);
    request.done_ = true;
    request.progress_ = 1.0f;
}

}  // namespace engine
