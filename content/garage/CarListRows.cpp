/*
 * Keeps the car list's price texts and ink colours in step with the saved ownership and the rows'
 * tints, by polling on enable and on each update instead of waiting for a notice.
 */
#include "content/garage/CarListRows.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"

namespace content {
namespace {

// Dark ink on a light row, white on a dark one.
engine::Color InkFor(const engine::Color& row) {
    // The weights follow the eye's sensitivity: pure green gives 0.7152 and gets dark ink, pure
    // blue gives 0.0722 and gets white.
    const float luminance = 0.2126f * row.r + 0.7152f * row.g + 0.0722f * row.b;
    return luminance > 0.5f ? engine::Color(0.05f, 0.06f, 0.08f, 1.0f) : engine::Color::White();
}

}  // namespace

void CarListRows::OnEnable() {
    Refresh();
}

void CarListRows::Update() {
    Refresh();
}

// The lists are parallel, and one shorter than rows is tolerated: its missing entries are skipped
// or read as empty text.
void CarListRows::Refresh() {
    game::DATA& data = game::GameData::Of(engine());
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool owned = data.GetBool(game::DATA::CarKey(static_cast<int>(i)));
        engine::Text* price = i < prices.size() ? prices[i] : nullptr;
        if (price) price->text = owned ? ownedText : (i < priceTexts.size() ? priceTexts[i] : std::string());
        const engine::Image* tint = rows[i] ? rows[i]->GetComponent<engine::Image>() : nullptr;
        // A row without an image keeps its ink, but its price text is already up to date.
        if (!tint) continue;
        const engine::Color ink = InkFor(tint->color);
        if (i < names.size() && names[i]) names[i]->color = ink;
        if (price) price->color = ink;
    }
}

}  // namespace content
