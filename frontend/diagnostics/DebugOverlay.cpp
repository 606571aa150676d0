/*
 * Draws the averaged frame timings and the queued lines in a small ImGui window that takes no
 * input.
 */
#include "frontend/diagnostics/DebugOverlay.h"

#include <imgui.h>

namespace frontend {

void DebugOverlay::Draw(const FrameStats& stats) {
    if (visible_) {
        FrameTiming avg = stats.Average();
        ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
        ImGui::SetNextWindowBgAlpha(0.6f);
        ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
        if (ImGui::Begin("##frame", nullptr, flags)) {
            ImGui::Text("%.1f fps  %.2f ms (%.0f fps possible)", stats.Fps(), avg.total, stats.PossibleFps());
            ImGui::Text("events %.2f  simulation %.2f", avg.events, avg.simulation);
            ImGui::Text("render %.2f  ui %.2f  present %.2f", avg.render, avg.ui, avg.present);
            // Unformatted, so that a percent sign in a caller's line is not read as a format.
            for (const std::string& line : lines_) ImGui::TextUnformatted(line.c_str());
        }
        // ImGui requires End after Begin even when Begin returned false.
        ImGui::End();
    }
    // Cleared while hidden too, or lines added each frame would pile up until the overlay opens.
    lines_.clear();
}

}  // namespace frontend
