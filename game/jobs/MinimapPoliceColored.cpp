#include "game/jobs/MinimapPoliceColored.h"

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"

namespace game {

void MinimapPoliceColored::Start() {
    if (!Item) Item = GetComponent<engine::MapItem>();
    StartCoroutine(Flash());
}

engine::Routine MinimapPoliceColored::Flash() {
    // The marker may be destroyed before the car (it goes first when the police give up).
    engine::Ref<engine::MapItem> item(Item);
    for (;;) {
        co_await engine::WaitForSeconds(FlashSeconds);
        if (!item) co_return;
        item->SetIconColor(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
        co_await engine::WaitForSeconds(FlashSeconds);
        if (!item) co_return;
        item->SetIconColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
}

}  // namespace game
