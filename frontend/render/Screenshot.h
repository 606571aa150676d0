#pragma once

#include <string>

namespace frontend {

/// Reads the current default framebuffer (width × height) and writes it as a PNG, top row first.
/// Returns an empty string on success, else the reason.
std::string SaveScreenshot(const std::string& path, int width, int height);

}  // namespace frontend
