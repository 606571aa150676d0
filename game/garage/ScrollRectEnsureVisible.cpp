/*
 * Climbs from the item through its parents and scrolls only on meeting the view's content object,
 * so the scroll view is never given a rectangle from outside its list.
 */
#include "game/garage/ScrollRectEnsureVisible.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollRectEnsureVisible::CenterToItem(engine::GameObject* item) {
    engine::ScrollRect* view = scrollRect ? scrollRect : GetComponent<engine::ScrollRect>();
    if (!view || !view->content || !item) return;
    const auto* rect = item->GetComponent<engine::RectTransform>();
    if (!rect) return;
    for (const engine::GameObject* o = item; o; o = o->parent())
        if (o == view->content->gameObject()) {
            view->ScrollTo(*rect);
            return;
        }
}

}  // namespace game
