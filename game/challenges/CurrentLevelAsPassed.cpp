/*
 * Writes the caption once, at start, so a later change of the stored level does not alter it.
 */
#include "game/challenges/CurrentLevelAsPassed.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

std::string CurrentLevelAsPassed::Caption(int number) {
    // The Persian words are spelled in presentation-form letters in reversed, visual order, so
    // they read correctly when drawn left to right without shaping.
    return "( 60 ﺯﺍ " + std::to_string(number) + " ) ﻪﻠﺣﺮﻣ";
}

void CurrentLevelAsPassed::Start() {
    if (auto* text = gameObject()->GetComponent<engine::Text>())
        text->text = Caption(GameData::Of(engine()).GetInt(StoreKeys::CurrentParkLevel) + 1);
}

}  // namespace game
