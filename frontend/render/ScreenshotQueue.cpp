/*
 * Holds checked screenshot paths first in, first out, so a bad path is refused when it is asked
 * for and not when a frame is saved.
 */
#include "frontend/render/ScreenshotQueue.h"

#include <algorithm>
#include <cctype>

namespace frontend {

std::optional<std::string> ScreenshotQueue::Request(const std::filesystem::path& path) {
    if (path.empty()) return "screenshot: the path is empty";
    std::string extension = path.extension().string();
    // Only this copy is lowered, so "A.PNG" passes and keeps its spelling.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png") return "screenshot: " + path.string() + " must end in .png";
    std::error_code ec;
    // A path that doesn't exist yet is no folder and passes.
    if (std::filesystem::is_directory(path, ec)) return "screenshot: " + path.string() + " is a folder";
    pending_.push_back(path.string());
    return std::nullopt;
}

std::string ScreenshotQueue::Take() {
    if (pending_.empty()) return {};
    std::string path = std::move(pending_.front());
    pending_.pop_front();
    return path;
}

}  // namespace frontend
