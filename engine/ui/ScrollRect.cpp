#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/GuardedEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScrollRect::ScrollRect() {
    GuardEvent(*this, onValueChanged, "onValueChanged");
}

const RectTransform* ScrollRect::View() const {
    if (viewport != nullptr) return viewport;
    return GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) return {0.0f, 1.0f};
    Rect c = content->ScreenRect();
    Rect v = view->ScreenRect();
    glm::vec2 scrollable = glm::max(c.size() - v.size(), glm::vec2(0.0f));
    glm::vec2 result{0.0f, 1.0f};
    if (scrollable.x > 0.0f) result.x = std::clamp((v.x - c.x) / scrollable.x, 0.0f, 1.0f);
    if (scrollable.y > 0.0f) result.y = std::clamp((v.y - c.y) / scrollable.y, 0.0f, 1.0f);
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) return;
    if (std::isnan(position.x) || std::isnan(position.y)) return;
    glm::vec2 before = normalizedPosition();
    Rect c = content->ScreenRect();
    Rect v = view->ScreenRect();
    glm::vec2 scrollable = glm::max(c.size() - v.size(), glm::vec2(0.0f));
    glm::vec2 target = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    // The content's lower-left corner for the target position; the rectangle moves one for one
    // with anchoredPosition.
    glm::vec2 desired = v.min() - target * scrollable;
    glm::vec2 delta = desired - c.min();
    if (!horizontal || scrollable.x <= 0.0f) delta.x = 0.0f;
    if (!vertical || scrollable.y <= 0.0f) delta.y = 0.0f;
    content->anchoredPosition += delta;
    glm::vec2 after = normalizedPosition();
    if (after != before) onValueChanged.Invoke(after);
}

bool ScrollRect::ScrollTo(const RectTransform& item) {
    const RectTransform* view = View();
    if (content == nullptr || view == nullptr) return false;
    Rect c = content->ScreenRect();
    Rect v = view->ScreenRect();
    Rect r = item.ScreenRect();
    glm::vec2 scrollable = glm::max(c.size() - v.size(), glm::vec2(0.0f));
    // How far the content must move so that the item is inside the view.
    glm::vec2 shift{0.0f};
    if (r.xMin() < v.xMin() || r.width > v.width) {
        shift.x = v.xMin() - r.xMin();
    } else if (r.xMax() > v.xMax()) {
        shift.x = v.xMax() - r.xMax();
    }
    if (r.yMax() > v.yMax() || r.height > v.height) {
        shift.y = v.yMax() - r.yMax();  // too high (or too tall): align its top
    } else if (r.yMin() < v.yMin()) {
        shift.y = v.yMin() - r.yMin();
    }
    glm::vec2 newMin = c.min() + shift;
    glm::vec2 target = normalizedPosition();
    if (scrollable.x > 0.0f) target.x = (v.x - newMin.x) / scrollable.x;
    if (scrollable.y > 0.0f) target.y = (v.y - newMin.y) / scrollable.y;
    SetNormalizedPosition(target);
    return true;
}

}  // namespace engine
