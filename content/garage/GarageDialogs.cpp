/*
 * Builds the garage's purchase dialogs as children of `ui` and wires them to what drives them. The
 * first panel is handed straight to `dealer`; the question and the two notices instead have
 * components on parent objects, each pointing at its panel. The question also keeps a pointer to
 * `dealer`.
 */
#include "content/garage/GarageDialogs.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/boot/PurchasedDialog.h"
#include "game/garage/CarSelectionV3.h"

namespace content {

using engine::GameObject;
using namespace widgets;

game::ConfirmPurchaseItem* BuildDialogs(GameObject& ui, game::CarSelectionV3& dealer) {
    GameObject* notEnough = Panel(ui, "NotEnough", kCentre, {0.0f, 0.0f}, {560.0f, 260.0f}, kPanel, false);
    // The captions are stored as already shaped letters, last letter first, so new text must be
    // prepared the same way.
    Label(*notEnough, "Text", "ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﻝﻮﭘ", kCentre, {0.0f, 40.0f}, {500.0f, 60.0f}, 32);
    Switches(*MakeButton(*notEnough, "Close", "ﻪﺷﺎﺑ", kCentre, {0.0f, -60.0f}), notEnough, nullptr);
    dealer.NotEnough = notEnough;

    GameObject* purchase = ui.CreateChild("Purchase");
    engine::RectTransform::Ensure(*purchase).Stretch();
    // The component sits on the stretched parent, not on "Dialog", so the panel can be switched
    // without switching its own handler.
    auto* question = purchase->AddComponent<game::ConfirmPurchaseItem>();
    GameObject* dialog = Panel(*purchase, "Dialog", kCentre, {0.0f, 0.0f}, {640.0f, 300.0f}, kPanel, false);
    question->Dialog = dialog;
    question->YouWant = Label(*dialog, "YouWant", "", kCentre, {0.0f, 60.0f}, {600.0f, 80.0f}, 32);
    question->CarSelection = &dealer;
    // The handlers are bound by name, so these strings must change with the component's methods.
    // The buttons span x -250 to -30 and 30 to 250, inside the panel's 320 either side.
    Bind(*MakeButton(*dialog, "yes", "ﻪﻠﺑ", kCentre, {-140.0f, -70.0f}, {220.0f, 70.0f}, kBuy), *question,
         "AcceptPurchase");
    Bind(*MakeButton(*dialog, "no", "ﺮﯿﺧ", kCentre, {140.0f, -70.0f}, {220.0f, 70.0f}), *question,
         "DeclinePurchase");

    GameObject* notices = ui.CreateChild("Notices");
    engine::RectTransform::Ensure(*notices).Stretch();
    GameObject* broke = Panel(*notices, game::NotEnoughMoneyDialog::ObjectName, kCentre, {0.0f, 200.0f},
                              {520.0f, 90.0f}, kPanel, false);
    Label(*broke, "Text", "ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﻝﻮﭘ", kCentre, {}, {500.0f, 70.0f}, 30);
    notices->AddComponent<game::NotEnoughMoneyDialog>()->Dialog = broke;
    // Same place and size as the other notice, so the two would overlap if shown together.
    GameObject* done = Panel(*notices, game::PurchasedDialog::ObjectName, kCentre, {0.0f, 200.0f},
                             {520.0f, 90.0f}, kPanel, false);
    Label(*done, "Text", "ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ", kCentre, {}, {500.0f, 70.0f}, 30);
    notices->AddComponent<game::PurchasedDialog>()->Dialog = done;
    return question;
}

}  // namespace content
