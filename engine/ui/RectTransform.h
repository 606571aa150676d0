#pragma once

#include <glm/vec2.hpp>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Rect.h"

namespace engine {

/// The layout rectangle of a UI object, relative to the rectangle of its nearest ancestor with a
/// RectTransform (or to its canvas). Units are reference pixels, y up.
///
/// The anchors are fractions of the parent rectangle (0,0 lower-left, 1,1 upper-right). The
/// rectangle's size is (anchorMax - anchorMin) × parent size + sizeDelta, so with equal anchors
/// sizeDelta is simply the size. The pivot (fraction of the own rectangle) sits at the anchor
/// point lerp(anchorMin, anchorMax, pivot) plus anchoredPosition. The object carrying the Canvas
/// always covers the whole canvas.
class RectTransform : public Component {
    VORNIK_COMPONENT(RectTransform)
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    /// The rectangle in the canvas's reference pixels, through the parent chain.
    Rect ScreenRect() const;
    /// The rectangle this one is laid out in (parent's, or the canvas's).
    Rect ParentRect() const;

    /// Fixed-size placement: both anchors at `anchor`, the pivot there too, at an offset.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// Stretches over the parent rectangle, inset by `margin` reference pixels on every side.
    void Stretch(float margin = 0.0f);

    /// The object's RectTransform, added when missing.
    static RectTransform& Ensure(GameObject& object);

    static void Reflect(TypeBuilder<RectTransform>& t) {
        VORNIK_FIELDS(t, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    }
};

}  // namespace engine
