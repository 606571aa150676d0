#pragma once

#include <glm/vec2.hpp>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Rect.h"

namespace engine {

/// How a canvas's scale follows the screen.
enum class ScreenMatchMode {
    /// Blend matching the width and the height by matchWidthOrHeight (log space).
    MatchWidthOrHeight,
    /// The smaller of the two ratios: the whole reference rectangle is always on screen, and the
    /// longer side of the screen gets more room (screens laid out for 1280×720 fit 4:3 and 21:9).
    Expand,
};

/// Marks the root of a UI tree. Its widgets are laid out in reference pixels
/// (referenceResolution, 1280×720 by default) and the whole canvas is scaled to the screen:
/// the scale blends matching the width (0) and matching the height (1) by matchWidthOrHeight,
/// in log space. Canvases are drawn and hit-tested in ascending sortOrder (then root order),
/// the later on top.
class Canvas : public Component {
    VORNIK_COMPONENT(Canvas)
public:
    int sortOrder = 0;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    /// Screen pixels per reference pixel for the engine's current screen size.
    float ScaleFactor() const;
    /// The canvas in reference pixels: origin at its lower-left, size = screen / ScaleFactor().
    Rect CanvasRect() const;
    /// A screen point (pixels, origin lower-left) in this canvas's reference pixels.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

    /// The Canvas of the UI tree this object belongs to: the topmost ancestor-or-self with one.
    static Canvas* RootCanvasOf(const GameObject& object);

    static void Reflect(TypeBuilder<Canvas>& t) {
        VORNIK_FIELDS(t, sortOrder, referenceResolution, matchWidthOrHeight);
    }
};

}  // namespace engine
