/*
 * Builds the garage's extras: the offer of coins for an advert, the contact panel, the brand
 * overlay and the screenshot component. They are returned together in one struct. The screenshot
 * part takes its buttons from the camera component's fields, so the camera buttons have to be
 * built before this runs.
 */
#include "content/garage/ExtrasPanels.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/extras/ContactUs.h"
#include "game/extras/RewardedAdHandler.h"
#include "game/extras/TakeShot.h"
#include "game/garage/CameraSwitch.h"

namespace content {

using engine::GameObject;
using namespace widgets;

namespace {

// "free coins", "watch an advert", "1,000 coins were added to your account".
constexpr const char* kFreeCoins = "ﻥﺎﮕﯾﺍﺭ ﻪﮑﺳ";
constexpr const char* kWatchAdvert = "ﻎﯿﻠﺒﺗ ﯼﺎﺷﺎﻤﺗ";
constexpr const char* kCoinsAdded = "ﺪﺷ ﻪﻓﺎﺿﺍ ﺎﻤﺷ ﺏﺎﺴﺣ ﻪﺑ ﻪﮑﺳ 1,000";
// "contact us", "Telegram", "Instagram", "e-mail", "rate the game", "this link did not open".
constexpr const char* kContactUs = "ﺎﻣ ﺎﺑ ﻁﺎﺒﺗﺭﺍ";
constexpr const char* kTelegram = "ﻡﺍﺮﮕﻠﺗ";
constexpr const char* kInstagram = "ﻡﺍﺮﮔﺎﺘﺴﻨﯾﺍ";
constexpr const char* kEmail = "ﻞﯿﻤﯾﺍ";
constexpr const char* kRate = "ﯼﺯﺎﺑ ﻪﺑ ﺯﺎﯿﺘﻣﺍ";
constexpr const char* kLinkFailed = "ﺪﺸﻧ ﺯﺎﺑ ﺪﻧﻮﯿﭘ ﻦﯾﺍ";
// "the picture was not saved".
constexpr const char* kShotFailed = "ﺪﺸﻧ ﻩﺮﯿﺧﺫ ﺲﮑﻋ";

const engine::Color kOffer(0.85f, 0.62f, 0.10f, 1.0f);

// Returns the offer's panel and hands its advert handler back through the reference parameter,
// since the caller needs both.
GameObject* BuildOffer(GameObject& ui, game::Dollar* dollars, game::RewardedAdHandler*& handlerOut) {
    // No backing of its own: once the advert has paid, the hidden picture and text leave nothing.
    GameObject* offer =
        Panel(ui, "FreeCoins", kLeft, {20.0f, 100.0f}, {220.0f, 110.0f}, engine::Color(0, 0, 0, 0));
    // Even a transparent image can catch the pointer, and this one would block the area around the
    // button.
    offer->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Button* button =
        MakeButton(*offer, "AdImage", kFreeCoins, {0.5f, 1.0f}, {0.0f, -6.0f}, {208.0f, 60.0f}, kOffer);
    // In the 110-px panel the button takes 6 to 66 from the top and this text 70 to 104, so 4 px
    // separate them.
    engine::Text* text =
        Label(*offer, "AdText", kWatchAdvert, {0.5f, 0.0f}, {0.0f, 6.0f}, {208.0f, 34.0f}, 22);
    auto* handler = offer->AddComponent<game::RewardedAdHandler>();
    handler->Dollars = dollars;
    // The handler gets the button's own picture, not a copy, so what it does to AdImage shows on
    // the button itself.
    handler->AdImage = button->gameObject()->GetComponent<engine::Image>();
    handler->AdText = text;
    handler->AddMoneyToastMessege = kCoinsAdded;
    Bind(*button, *handler, "LoadReward");
    handlerOut = handler;
    return offer;
}

GameObject* BuildContactPanel(GameObject& canvas, game::ContactUs& contact) {
    GameObject* panel = Panel(canvas, "ContactPanel", kCentre, {}, {520.0f, 430.0f}, kPanel, false);
    Label(*panel, "Title", kContactUs, kTop, {0.0f, -14.0f}, {400.0f, 50.0f}, 32);
    // Each row pairs a button with the name of the ContactUs operation it calls. The names are
    // plain strings, so renaming an operation means changing it here as well.
    const struct {
        const char* name;
        const char* caption;
        const char* operation;
    } links[] = {{"Telegram", kTelegram, "TelegramClick"},
                 {"Instagram", kInstagram, "InstaClick"},
                 {"Email", kEmail, "EmailClick"},
                 {"Rate", kRate, "RateClick"}};
    // The buttons are centred at 100, 24, -52 and -128: a step of 76 for a height of 60 leaves
    // gaps of 16.
    float y = 100.0f;
    for (const auto& link : links) {
        Bind(*MakeButton(*panel, link.name, link.caption, kCentre, {0.0f, y}, {360.0f, 60.0f}), contact,
             link.operation);
        y -= 76.0f;
    }
    AddCloseButton(*panel);
    return panel;
}

}  // namespace

ExtrasPanels BuildExtrasPanels(GameObject& ui, GameObject& canvas, GameObject& contactHost,
                               game::Dollar* dollars, game::CameraSwitch& cameras) {
    ExtrasPanels extras;
    extras.offer = BuildOffer(ui, dollars, extras.adverts);

    // The component lives on the host and not on the contact panel, which starts hidden, so it
    // does not depend on that panel being active.
    extras.contactUs = contactHost.AddComponent<game::ContactUs>();
    extras.contactUs->CannotOpenMessage = kLinkFailed;
    extras.contact = BuildContactPanel(canvas, *extras.contactUs);

    // The brand overlay lies over the whole canvas, in the lower right corner, above the garage.
    GameObject* brand = Panel(canvas, "VornikBrandShot", {1.0f, 0.0f}, {-24.0f, 24.0f}, {330.0f, 96.0f},
                              engine::Color(0.0f, 0.0f, 0.0f, 0.55f), false);
    // The overlay is a picture without controls, so its backing lets the pointer through.
    brand->GetComponent<engine::Image>()->raycastTarget = false;
    Label(*brand, "Brand", "VORNIK", kCentre, {0.0f, 10.0f}, {320.0f, 60.0f}, 52);
    Label(*brand, "Site", "vornik.example", kCentre, {0.0f, -30.0f}, {320.0f, 26.0f}, 20);

    // The component gets an object of its own, as the overlay it is given starts hidden.
    GameObject* shotObject = canvas.CreateChild("TakeShot");
    auto* shot = shotObject->AddComponent<game::TakeShot>();
    shot->VornikBrandShot = brand;
    // The field names differ by a letter, LookDashboard here and LockDashboard in the cameras, but
    // both point to the seat view's button. The pointers are copied once, so later changes to the
    // camera's fields do not reach the shot.
    shot->LookDashboard = cameras.LockDashboard;
    shot->BackBtn = cameras.BackToGaragePosButton;
    shot->TakeShotIcon = cameras.TakeScreenShot;
    shot->ShotFailedMessage = kShotFailed;
    // Without a screenshot button the component still exists and is returned, but no click is
    // bound to it.
    if (cameras.TakeScreenShot)
        if (auto* button = cameras.TakeScreenShot->GetComponent<engine::Button>())
            Bind(*button, *shot, "Take");
    extras.shot = shot;
    return extras;
}

}  // namespace content
