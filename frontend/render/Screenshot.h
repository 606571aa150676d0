#pragma once

#include <string>

#include "engine/core/Result.h"

namespace frontend {

/// Reads the current default framebuffer (width × height) and writes it as a PNG, top row first.
/// Fails with the reason when it cannot.
engine::Result<void> SaveScreenshot(const std::string& path, int width, int height);

}  // namespace frontend
