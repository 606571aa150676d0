/*
 * Each call fetches the current toast from the desktop device services, maps the engine's screen
 * corners to window coordinates, and draws a rounded dark box with wrapped white text centred in
 * it. It keeps no state of its own, so it has to be called in each frame that should show the
 * toast.
 */
#include "frontend/ui/ToastOverlay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Screen.h"
#include "frontend/platform/DesktopDeviceServices.h"
#include "frontend/ui/UiLayer.h"

namespace frontend {

void DrawToastOverlay(engine::Engine& engine, ImDrawList& drawList, const UiLayer& ui) {
    auto* device = dynamic_cast<DesktopDeviceServices*>(&engine::DeviceServices::Of(engine));
    if (!device) return;
    const Toast* toast = device->CurrentToast();
    if (!toast || toast->text.empty()) return;

    // Window coordinates of the screen's size (the engine's screen is in pixels, y up).
    const engine::Screen& screen = engine::Screen::Of(engine);
    // With y up the top edge is at screen.height, which ToWindow turns into the smaller window y.
    glm::vec2 topLeft = ui.ToWindow({0.0f, static_cast<float>(screen.height)});
    glm::vec2 bottomRight = ui.ToWindow({static_cast<float>(screen.width), 0.0f});
    const float width = bottomRight.x - topLeft.x, height = bottomRight.y - topLeft.y;
    if (width <= 0.0f || height <= 0.0f) return;

    ImFont* font = ImGui::GetFont();
    // Four percent of the height within limits: 720 gives 28.8, while 1080 would give 43.2 and is
    // held at 36.
    const float fontSize = std::clamp(height * 0.04f, 14.0f, 36.0f);
    const float padding = fontSize * 0.6f;
    const float wrap = width * 0.7f;
    const char* text = toast->text.c_str();
    // Measured with the same font size and wrap width as AddText below; if they differed, the box
    // would not fit the text.
    ImVec2 size = font->CalcTextSizeA(fontSize, wrap, wrap, text);
    ImVec2 centre(topLeft.x + width * 0.5f, topLeft.y + height * 0.82f);
    ImVec2 min(centre.x - size.x * 0.5f - padding, centre.y - size.y * 0.5f - padding);
    ImVec2 max(centre.x + size.x * 0.5f + padding, centre.y + size.y * 0.5f + padding);
    drawList.AddRectFilled(min, max, IM_COL32(30, 30, 30, 220), fontSize * 0.8f);
    drawList.AddText(font, fontSize, ImVec2(min.x + padding, min.y + padding), IM_COL32(255, 255, 255, 255),
                     text, nullptr, wrap);
}

}  // namespace frontend
