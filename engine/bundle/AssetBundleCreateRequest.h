#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {

class AssetBundle;
class BundleFile;

/// An asynchronous bundle load (AssetBundles::LoadFromFileAsync). progress() rises from 0 to 0.9
/// while the file is read and checked; then the load is done, with a bundle or with an error (a
/// missing, unreadable, foreign, corrupt or other-version file). Awaitable through IsDone().
class AssetBundleCreateRequest {
public:
    float progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool isDone() const { return done_; }
    /// The opened bundle; null while loading and when the load failed.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    /// Why the load failed (empty otherwise).
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

    explicit AssetBundleCreateRequest(std::string file) : file_(std::move(file)) {}

private:
    friend class AssetBundles;
    std::string file_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    // The reading thread's side.
    std::atomic<float> readFraction_{0.0f};
    std::future<Result<BundleFile>> reading_;
};

}  // namespace engine
