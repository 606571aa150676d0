#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace frontend {

/// Screenshots asked for in the middle of a run (a script's `screenshot PATH`): Request checks the path and
/// keeps it; the window polls Take through WindowOptions::screenshotRequest and saves the next frame it
/// draws, one path per frame, in the order asked.
class ScreenshotQueue {
public:
    /// Keeps `path`; an error message instead when it is empty, is a folder or does not end in ".png".
    std::optional<std::string> Request(const std::filesystem::path& path);
    /// The oldest kept path, removed; empty when none is waiting.
    std::string Take();
    bool empty() const { return pending_.empty(); }

    /// A WindowOptions::screenshotRequest that takes from this queue (which must outlive the window).
    std::function<std::string()> Poller() {
        return [this] { return Take(); };
    }

private:
    std::deque<std::string> pending_;
};

}  // namespace frontend
