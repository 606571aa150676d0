/*
 * Copies the back buffer into memory, turns it the right way up and writes it as an RGB PNG, so it
 * has to run after drawing and before the buffers are swapped.
 */
#include "frontend/render/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace frontend {

std::string SaveScreenshot(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return "the window has no pixels";
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    // Rows are packed without padding: 5 pixels take 15 bytes, where the default alignment of 4
    // would write 16 and overrun `pixels`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> row(stride);
    // GL delivers the bottom row first. Of 5 rows, 0 and 4 then 1 and 3 trade places, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* top = pixels.data() + y * stride;
        unsigned char* bottom = pixels.data() + (height - 1 - y) * stride;
        std::memcpy(row.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, row.data(), stride);
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 3, pixels.data(), static_cast<int>(stride)))
        return "cannot write " + path;
    return {};
}

}  // namespace frontend
