#pragma once

#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "frontend/Frontend.h"

namespace frontend::windowshot {

/// A fresh folder of this test process for a window test's screenshot and bindings file.
inline std::filesystem::path MakeFolder(std::string_view tag) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                                ("vornik_" + std::string(tag) + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

/// The scene's main camera, clearing to a plain colour (no sky), so tests can tell drawn pixels apart.
inline engine::Camera* AddMainCamera(engine::Engine& engine, const engine::Color& background) {
    engine::GameObject* object = engine.CreateGameObject("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = background;
    return camera;
}

/// What the window showed: RGB rows, the top row first.
struct Shot {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgb{nullptr, stbi_image_free};
    /// The pixel at window column x, row y (y counted from the top).
    const unsigned char* At(int x, int y) const {
        return rgb.get() + (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
    }
};

/// Runs the real window for three frames with the files in `dir` and reads back what it showed.
inline Shot RunAndShoot(engine::Engine& engine, const std::filesystem::path& dir) {
    WindowOptions options;
    options.vsync = false;
    options.screenshotPath = (dir / "shot.png").string();
    options.bindingsPath = (dir / "bindings.toml").string();
    int frames = 0;
    options.perFrame = [&](engine::Engine&) { return ++frames < 3; };
    EXPECT_EQ(RunWindowed(engine, options), 0);
    Shot shot;
    int channels = 0;
    shot.rgb.reset(stbi_load(options.screenshotPath.c_str(), &shot.width, &shot.height, &channels, 3));
    return shot;
}

}  // namespace frontend::windowshot
