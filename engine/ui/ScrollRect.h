#pragma once

#include <glm/vec2.hpp>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Scrolls its `content` inside its `viewport` (its own rectangle when unset) by moving the
/// content's anchoredPosition. The normalized position is 0..1 per axis: x 0 shows the left
/// edge, y 1 shows the top (a list starts at the top).
class ScrollRect : public Component {
    VORNIK_COMPONENT(ScrollRect)
public:
    ScrollRect();

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    Event<glm::vec2> onValueChanged;

    /// Where the content is now; an axis that cannot scroll reads 0 (x) or 1 (y).
    glm::vec2 normalizedPosition() const;
    /// Moves the content; each axis clamped to 0..1; axes not scrollable stay. Notifies on change.
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

    /// Scrolls the least amount that brings `item` (a descendant of the content) fully into
    /// view, as far as the content's extent allows. Returns false when there is no content.
    bool ScrollTo(const RectTransform& item);

    static void Reflect(TypeBuilder<ScrollRect>& t) {
        VORNIK_FIELDS(t, content, viewport, horizontal, vertical);
    }

private:
    const RectTransform* View() const;
};

}  // namespace engine
