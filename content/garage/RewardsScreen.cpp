/*
 * Builds the garage's rewards UI in code and hands its parts to a PishroHandler, which sits on its
 * own root object. One row is made per entry of PishroHandler::Goals(), and each entry also says
 * which handler fields receive that row's slider and button. The main panel and the claimed notice
 * are built hidden under the root, while the marker is a child of the opener. Binding the opener's
 * click comes last, when the handler's fields are filled.
 */
#include "content/garage/RewardsScreen.h"

#include <string>

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/boot/Dollar.h"
#include "game/challenges/PishroHandler.h"

namespace content {

using engine::Color;
using engine::GameObject;
using namespace widgets;

namespace {

// The goals' titles, in the order of PishroHandler::Goals().
constexpr const char* kTitles[10] = {
    "ﺖﻔﯾﺭﺩ",     "ﺮﻬﺷ ﻪﺑ ﺩﻭﺭﻭ",  "ﻩﺎﮔﺩﻭﺮﻓ ﻪﺑ ﺩﻭﺭﻭ", "۳۱ ﻪﻠﺣﺮﻣ ﮓﻨﯿﮐﺭﺎﭘ", "ﺭﺎﺑ ﻞﻤﺣ",
    "ﯽﺘﺳﺩ ﺰﻣﺮﺗ", "ﺲﯿﻠﭘ ﺯﺍ ﺭﺍﺮﻓ", "ﻦﯿﺷﺎﻣ ﺮﯿﻤﻌﺗ",     "ﻦﻤﻬﺑ ﺪﯾﺮﺧ",        "ﻭﺮﺘﯿﻧ ﺯﺍ ﻩﺩﺎﻔﺘﺳﺍ",
};
constexpr char kRewards[] = "ﺰﯾﺍﻮﺟ";
constexpr char kClaim[] = "ﺖﻓﺎﯾﺭﺩ";
constexpr char kClaimed[] = "!ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﻩﺰﯾﺎﺟ";

}  // namespace

game::PishroHandler* BuildRewardsScreen(GameObject& ui, engine::Button& opener) {
    GameObject* root = ui.CreateChild("Pishro");
    auto* handler = root->AddComponent<game::PishroHandler>();
    handler->Dollars = ui.GetComponentInChildren<game::Dollar>(true);

    GameObject* notif = Panel(*opener.gameObject(), "Notif", kTopRight, {-6.0f, -6.0f}, {18.0f, 18.0f},
                              Color(0.95f, 0.2f, 0.2f, 1.0f), false);
    // The marker overlaps the opener's corner, so it must not catch clicks meant for the button.
    notif->GetComponent<engine::Image>()->raycastTarget = false;
    handler->Notif = notif;

    GameObject* panel = Panel(*root, "PishroPanel", kCentre, {}, {940.0f, 640.0f}, kPanel, false);
    handler->Panel = panel;
    Label(*panel, "Title", kRewards, kTop, {0.0f, -36.0f}, {400.0f, 56.0f}, 34);
    AddCloseButton(*panel);
    const auto& goals = game::PishroHandler::Goals();
    for (size_t i = 0; i < goals.size(); ++i) {
        const game::RewardGoal& goal = goals[i];
        // Rows step down by 52 and are 48 high, which leaves a gap of 4: row 0 is at -90, row 9 at
        // -558.
        const float y = -90.0f - 52.0f * static_cast<float>(i);
        GameObject* row = Panel(*panel, std::string(goal.key), kTop, {0.0f, y}, {900.0f, 48.0f}, kBar);
        // Titles are matched by position, so reordering or adding goals means changing kTitles
        // too; it has ten entries.
        Label(*row, "Title", kTitles[i], {1.0f, 0.5f}, {-10.0f, 0.0f}, {230.0f, 44.0f}, 24);
        Label(*row, "Reward", std::string(goal.reward), {1.0f, 0.5f}, {-250.0f, 0.0f}, {130.0f, 44.0f}, 24);
        GameObject* bar = row->CreateChild("Progress");
        engine::RectTransform::Ensure(*bar).Place(kCentre, {-120.0f, 0.0f}, {280.0f, 18.0f});
        bar->AddComponent<engine::Image>()->color = Color::Gray();
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->SetMaxValue(static_cast<float>(goal.goal));
        slider->SetWholeNumbers(true);
        slider->interactable = false;
        // goal.slider and goal.button are pointers to members, so the goal table picks the handler
        // field.
        handler->*goal.slider = slider;
        handler->*goal.button =
            MakeButton(*row, "Claim", kClaim, {0.0f, 0.5f}, {10.0f, 0.0f}, {160.0f, 42.0f}, kBuy);
    }

    GameObject* claimed = Panel(*root, "ClaimedPanel", kCentre, {}, {460.0f, 200.0f}, kPanel, false);
    Label(*claimed, "Text", kClaimed, kCentre, {0.0f, 20.0f}, {420.0f, 60.0f}, 30);
    AddCloseButton(*claimed);
    handler->ClaimedPanel = claimed;

    Bind(opener, *handler, "OpenPanel");
    return handler;
}

}  // namespace content
