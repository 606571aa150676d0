#include "frontend/ui/MinimapOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/minimap/MinimapView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "frontend/ui/MinimapPicture.h"
#include "frontend/ui/UiLayer.h"

namespace frontend {
namespace {

constexpr float kRadians = 3.14159265f / 180.0f;
// Icon sizes are given for a map of this many pixels across.
constexpr float kReferenceSide = 256.0f;

bool IsArea(const std::string& icon) {
    return icon == "road" || icon == "block";
}

bool IsArrow(const std::string& icon) {
    return icon == "car" || icon == "player" || icon == "arrow";
}

ImU32 ToImColor(const engine::Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Degrees from +Z toward +X, as the view measures headings.
float Heading(const engine::Transform& t) {
    glm::vec3 f = t.forward();
    return std::atan2(f.x, f.z) / kRadians;
}

engine::GameObject* TargetOf(const engine::MinimapView& view, engine::Engine& engine) {
    if (view.target) return view.target;
    engine::CarController* car = engine::PlayerVehicleManager::Of(engine).activePlayerVehicle();
    return car ? car->gameObject() : nullptr;
}

// World (x, z) to map space (-1..1, y up) exactly as MinimapView::Icons() places its icons.
struct MapProjection {
    glm::vec2 centre;
    float cosYaw, sinYaw, radius;

    explicit MapProjection(const engine::MinimapView& view)
        : centre(view.centre()),
          cosYaw(std::cos(view.heading() * kRadians)),
          sinYaw(std::sin(view.heading() * kRadians)),
          radius(std::max(view.worldRadius, 1.0f)) {}

    glm::vec2 ToMap(glm::vec2 world) const {
        glm::vec2 d = world - centre;
        return glm::vec2(-(d.x * cosYaw - d.y * sinYaw), d.x * sinYaw + d.y * cosYaw) / radius;
    }
    // The world point a map point shows (ToMap undone).
    glm::vec2 ToWorld(glm::vec2 map) const {
        const float a = -map.x * radius, b = map.y * radius;
        return centre + glm::vec2(a * cosYaw + b * sinYaw, -a * sinYaw + b * cosYaw);
    }
};

// Map space to window coordinates inside `rect`.
struct MapFrame {
    ImVec2 centre;
    float half;

    explicit MapFrame(const MinimapRect& rect)
        : centre((rect.min.x + rect.max.x) * 0.5f, (rect.min.y + rect.max.y) * 0.5f),
          half((rect.max.x - rect.min.x) * 0.5f) {}

    ImVec2 ToWindow(glm::vec2 map) const { return {centre.x + map.x * half, centre.y - map.y * half}; }
    float IconScale() const { return 2.0f * half / kReferenceSide; }
};

// An arrow pointing up the map, turned `rotation` degrees clockwise, `size` pixels long.
void DrawArrow(ImDrawList& drawList, ImVec2 at, float size, float rotation, ImU32 fill) {
    const float s = std::sin(rotation * kRadians), c = std::cos(rotation * kRadians);
    auto point = [&](float x, float y) {  // x right, y up, in units of the size
        return ImVec2(at.x + (x * c + y * s) * size, at.y - (-x * s + y * c) * size);
    };
    ImVec2 tip = point(0.0f, 0.5f), left = point(-0.35f, -0.4f), notch = point(0.0f, -0.2f),
           right = point(0.35f, -0.4f);
    drawList.AddTriangleFilled(tip, left, notch, fill);
    drawList.AddTriangleFilled(tip, notch, right, fill);
    const ImVec2 outline[] = {tip, left, notch, right};
    drawList.AddPolyline(outline, 4, IM_COL32(0, 0, 0, 200), ImDrawFlags_Closed, 1.0f);
}

// A road or block item: the footprint of its object's drawn box (or an iconSize-metre square).
MinimapPicture::Area AreaOf(const engine::MapItem& item) {
    const engine::Transform& t = *item.transform();
    glm::vec2 half(item.iconSize * 0.5f);
    if (const auto* mesh = item.gameObject()->GetComponent<engine::MeshRenderer>()) {
        glm::vec3 size = mesh->shape.size * t.lossyScale();
        half = glm::vec2(std::abs(size.x), std::abs(size.z)) * 0.5f;
    }
    glm::vec3 p = t.position(), r = t.right(), f = t.forward();
    glm::vec2 centre(p.x, p.z), right(r.x, r.z), forward(f.x, f.z);
    return {{centre - right * half.x - forward * half.y, centre + right * half.x - forward * half.y,
             centre + right * half.x + forward * half.y, centre - right * half.x + forward * half.y},
            ToImColor(item.iconColor)};
}

// An area as its own polygon (without a picture to draw it from).
void DrawArea(ImDrawList& drawList, const MinimapPicture::Area& area, const MapProjection& projection,
              const MapFrame& frame) {
    glm::vec2 map[4];
    for (int i = 0; i < 4; ++i) map[i] = projection.ToMap(area.corners[i]);
    // Wholly beyond the map's edge: nothing of it would show after clipping.
    const glm::vec2 lo = glm::min(glm::min(map[0], map[1]), glm::min(map[2], map[3]));
    const glm::vec2 hi = glm::max(glm::max(map[0], map[1]), glm::max(map[2], map[3]));
    if (lo.x > 1.0f || lo.y > 1.0f || hi.x < -1.0f || hi.y < -1.0f) return;
    ImVec2 shape[4];
    for (int i = 0; i < 4; ++i) shape[i] = frame.ToWindow(map[i]);
    drawList.AddConvexPolyFilled(shape, 4, area.colour);
}

}  // namespace

engine::MinimapView* FindShownMinimap(engine::Engine& engine) {
    for (engine::MinimapView* view : engine.FindObjectsOfType<engine::MinimapView>())
        if (view->visible && view->isActiveAndEnabled()) return view;
    return nullptr;
}

MinimapRect PlaceMinimap(const engine::MinimapView& view, engine::Engine& engine, const UiLayer& ui) {
    // Screen pixels, origin lower-left.
    glm::vec2 lo, hi;
    const auto* rect = view.gameObject()->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? engine::Canvas::RootCanvasOf(*view.gameObject()) : nullptr;
    if (canvas) {
        engine::Rect r = rect->ScreenRect();
        float scale = canvas->ScaleFactor();
        lo = r.min() * scale;
        hi = (r.min() + r.size()) * scale;
    } else {
        const engine::Screen& screen = engine::Screen::Of(engine);
        float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        float side = std::clamp(0.3f * std::min(w, h), 96.0f, 360.0f);
        float margin = std::max(8.0f, 0.02f * std::min(w, h));
        lo = {margin, h - margin - side};
        hi = {margin + side, h - margin};
    }
    // The largest square centred in the rect.
    glm::vec2 size = glm::max(hi - lo, glm::vec2(0.0f));
    float side = std::min(size.x, size.y);
    glm::vec2 centre = (lo + hi) * 0.5f;
    glm::vec2 topLeft = ui.ToWindow({centre.x - side * 0.5f, centre.y + side * 0.5f});
    glm::vec2 bottomRight = ui.ToWindow({centre.x + side * 0.5f, centre.y - side * 0.5f});
    return {ImVec2(topLeft.x, topLeft.y), ImVec2(bottomRight.x, bottomRight.y)};
}

void DrawMinimapOverlay(engine::Engine& engine, ImDrawList& drawList, const UiLayer& ui,
                        MinimapPicture* picture) {
    // The engine's kept list gives the view and every map item (areas and icons alike) in scene order.
    engine::MinimapView* view = nullptr;
    std::vector<engine::MapItem*> items;
    for (const engine::KindedComponent& k :
         engine.ComponentsOfKinds<engine::MapItem, engine::MinimapView>()) {
        if (!k.component->gameObject()->activeInHierarchy()) continue;
        if (k.kind == 0) {
            items.push_back(static_cast<engine::MapItem*>(k.component));
        } else if (auto* v = static_cast<engine::MinimapView*>(k.component);
                   !view && v->visible && v->isActiveAndEnabled()) {
            view = v;
        }
    }
    if (!view) return;
    const MinimapRect rect = PlaceMinimap(*view, engine, ui);
    if (rect.max.x - rect.min.x < 8.0f || rect.max.y - rect.min.y < 8.0f) return;

    const MapProjection projection(*view);
    const MapFrame frame(rect);
    const float scale = frame.IconScale();
    engine::GameObject* target = TargetOf(*view, engine);

    drawList.PushClipRect(rect.min, rect.max, true);
    drawList.AddRectFilled(rect.min, rect.max, IM_COL32(40, 46, 54, 220));

    // Roads and blocks first, under every icon: from the picture of them all, or each drawn whole and
    // clipped at the map's edge.
    std::vector<MinimapPicture::Area> areas;
    for (engine::MapItem* item : items)
        if (item->shown && item->isActiveAndEnabled() && IsArea(item->icon)) areas.push_back(AreaOf(*item));
    if (picture && picture->Update(areas, frame.half / projection.radius)) {
        const glm::vec2 corners[4] = {{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}};
        ImVec2 at[4], uv[4];
        for (int i = 0; i < 4; ++i) {
            at[i] = frame.ToWindow(corners[i]);
            const glm::vec2 t = picture->ToUv(projection.ToWorld(corners[i]));
            uv[i] = ImVec2(t.x, t.y);
        }
        drawList.AddImageQuad(picture->texture(), at[0], at[1], at[2], at[3], uv[0], uv[1], uv[2], uv[3]);
    } else {
        for (const MinimapPicture::Area& area : areas) DrawArea(drawList, area, projection, frame);
    }

    for (const engine::MinimapIcon& icon : view->Icons(items)) {
        if (IsArea(icon.icon) || (target && icon.item->gameObject() == target)) continue;
        ImVec2 at = frame.ToWindow(icon.position);
        float size = std::max(icon.size * scale, 3.0f);
        ImU32 fill = ToImColor(icon.color);
        if (IsArrow(icon.icon)) {
            DrawArrow(drawList, at, size, icon.rotation, fill);
            continue;
        }
        if (icon.atEdge) {
            // Kept at the edge: pulled inside the frame by its radius so it stays whole.
            float inset = size * 0.5f + 1.0f;
            at.x = std::clamp(at.x, rect.min.x + inset, rect.max.x - inset);
            at.y = std::clamp(at.y, rect.min.y + inset, rect.max.y - inset);
        }
        if (picture) {
            const float r = size * 0.5f + 0.5f;
            drawList.AddImage(picture->Disc(icon.atEdge), ImVec2(at.x - r, at.y - r),
                              ImVec2(at.x + r, at.y + r), ImVec2(0, 0), ImVec2(1, 1), fill);
            continue;
        }
        drawList.AddCircleFilled(at, size * 0.5f, fill, 16);
        drawList.AddCircle(at, size * 0.5f, IM_COL32(0, 0, 0, 180), 16, icon.atEdge ? 2.0f : 1.0f);
    }

    // The player's arrow at the centre: up the map when the map turns, else the player's heading.
    if (target) {
        float rotation = view->heading() - Heading(*target->transform());
        DrawArrow(drawList, frame.centre, 20.0f * scale, rotation, IM_COL32(255, 255, 255, 255));
    }
    drawList.AddRect(rect.min, rect.max, IM_COL32(230, 230, 230, 220), 0.0f, 0, 2.0f);
    drawList.PopClipRect();
}

}  // namespace frontend
