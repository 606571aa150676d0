#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/ui/ScrollRect.h"

namespace game {

/// Keeps a chosen entry of a scrolled list in view: the garage's car list asks it to bring the
/// button of the car on screen into sight.
class ScrollRectEnsureVisible : public engine::Component {
    VORNIK_COMPONENT(ScrollRectEnsureVisible)
public:
    /// The list's scroll view; the one on this object when not set.
    engine::ScrollRect* scrollRect = nullptr;

    /// Scrolls the least amount that shows `item` (an object inside the list) whole. An item
    /// outside the list, or one without a layout rectangle, leaves the list where it is.
    void CenterToItem(engine::GameObject* item);

    static void Reflect(engine::TypeBuilder<ScrollRectEnsureVisible>& t) {
        VORNIK_FIELDS(t, scrollRect);
        t.Op("CenterToItem", &ScrollRectEnsureVisible::CenterToItem);
    }
};

}  // namespace game
