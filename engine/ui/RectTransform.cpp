#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Depth of parent chains followed; deeper UI trees are not built by anyone.
constexpr int kMaxDepth = 256;

Rect LayoutIn(const RectTransform& rt, const Rect& parent) {
    glm::vec2 parentMin = parent.min();
    glm::vec2 parentSize = parent.size();
    glm::vec2 size = (rt.anchorMax - rt.anchorMin) * parentSize + rt.sizeDelta;
    glm::vec2 anchorPoint =
        parentMin + (rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot) * parentSize;
    glm::vec2 pivotPoint = anchorPoint + rt.anchoredPosition;
    glm::vec2 min = pivotPoint - rt.pivot * size;
    return Rect{min.x, min.y, size.x, size.y};
}

Rect CanvasRectFor(const GameObject& object) {
    if (Canvas* canvas = Canvas::RootCanvasOf(object)) return canvas->CanvasRect();
    const Screen& screen = engine::Screen::Of(object.engine());
    return Rect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Rect ScreenRectOf(const RectTransform& rt, int depth) {
    const GameObject& object = *rt.gameObject();
    if (object.GetComponent<Canvas>() != nullptr || depth > kMaxDepth) return CanvasRectFor(object);
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        if (auto* parentRt = p->GetComponent<RectTransform>())
            return LayoutIn(rt, ScreenRectOf(*parentRt, depth + 1));
        if (p->GetComponent<Canvas>() != nullptr) return LayoutIn(rt, CanvasRectFor(*p));
    }
    return LayoutIn(rt, CanvasRectFor(object));
}

}  // namespace

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(*this, 0);
}

Rect RectTransform::ParentRect() const {
    const GameObject& object = *gameObject();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        if (auto* parentRt = p->GetComponent<RectTransform>()) return parentRt->ScreenRect();
        if (p->GetComponent<Canvas>() != nullptr) return CanvasRectFor(*p);
    }
    return CanvasRectFor(object);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {-2.0f * margin, -2.0f * margin};
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

}  // namespace engine
