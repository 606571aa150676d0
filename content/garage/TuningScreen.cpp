/*
 * Builds the tuning screen: a paged row of option buttons, two back buttons, and the links from
 * each option to its shop panel. TuningHandler::Options() drives it, and an option's index there
 * is also its index in the handler's button and panel lists. Captions and icons come from tables
 * looked up by option name. The shop panels arrive ready-made and are matched by name at the end.
 * The root must exist first, and the dealer and camera switch must already hold the references
 * copied from them.
 */
#include "content/garage/TuningScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/TuningHandler.h"
#include "game/garage/TuningShop.h"

namespace content {
namespace {

using engine::GameObject;
using namespace widgets;

// The option buttons' captions, by option.
struct Caption {
    // Must equal the button name in TuningHandler::Options(), as CaptionOf compares the whole
    // text.
    const char* option;
    const char* text;
};
const Caption kCaptions[] = {
    {"Ring", "ﮓﻨﯾﺭ"},
    {"Spoiler", "ﺮﻠﯾﻮﭙﺳﺍ"},
    {"Pelak", "ﻦﯿﺷﺎﻣ ﻩﺭﺎﻤﺷ"},
    {"GhabPelak", "ﻩﺭﺎﻤﺷ ﺏﺎﻗ"},
    {"FarmoonCover", "ﻥﺎﻣﺮﻓ ﺶﮐﻭﺭ"},
    {"Horn", "ﻕﻮﺑ"},
    {"PolicySiren", "ﺮﯾﮊﺁ"},
    {"BodyColor", "ﻪﻧﺪﺑ ﮓﻧﺭ"},
    {"RimColor", "ﮓﻨﯾﺭ ﮓﻧﺭ"},
    {"SpoilerColor", "ﺮﻠﯾﻮﭙﺳﺍ ﮓﻧﺭ"},
    {"InteriorColor", "ﻞﺧﺍﺩ ﮓﻧﺭ"},
    {"EmojiDashboard", "ﮏﺳﻭﺮﻋ"},
    {"AvizAyneh", "ﻪﻨﯾﺁ ﺰﯾﻭﺁ"},
    {"WindowColor", "ﻪﺸﯿﺷ ﮓﻧﺭ"},
    {"InstallDoodza", "ﺍﺯﺩﻭﺩ"},
    {"DoodzaColor", "ﺩﻭﺩ ﮓﻧﺭ"},
    {"NeonLight", "ﻥﻮﺌﻧ"},
    {"Suspension", "ﺮﻨﻓ ﮏﻤﮐ"},
    {"Decal", "ﺐﺴﭼﺮﺑ"},
    {"DecalColor", "ﺐﺴﭼﺮﺑ ﮓﻧﺭ"},
    {"Egzoz", "ﺯﻭﺰﮔﺍ"},
    {"PolicyLight", "ﺲﯿﻠﭘ ﻍﺍﺮﭼ"},
    {"BehindWindow", "ﻪﺸﯿﺷ ﺖﺸﭘ"},
    {"BokselBand", "ﺪﻨﺑ ﻞﺴﮑﺑ"},
    {"Hood", "ﺕﻮﭘﺎﮐ"},
    {"Roof", "ﺪﻨﺑﺭﺎﺑ"},
    {"HeadLightColor", "ﻍﺍﺮﭼ ﮓﻧﺭ"},
    {"HeadLightTimer", "ﻥﺯ ﮏﻤﺸﭼ"},
};

// The icon of each option: one of the game's generated pictures, tinted (colour shops show their hue).
// The car dealer greys out the spoiler, spoiler-colour, roof and exhaust icons in white, so those are
// white.
struct Icon {
    const char* option;
    const char* sprite;
    engine::Color tint;
};
// Must stay above kIcons, which copies it: objects in one source file are initialised in the order
// they are defined.
const engine::Color kWhite = engine::Color::White();
const Icon kIcons[] = {
    {"Ring", "ui/ring", kWhite},
    {"Spoiler", "ui/arrow-right", kWhite},
    {"Pelak", "pelak/digit7", kWhite},
    {"GhabPelak", "pelak/frame2", kWhite},
    {"FarmoonCover", "ui/ring", engine::Color(0.9f, 0.75f, 0.5f, 1.0f)},
    {"Horn", "ui/star", engine::Color(1.0f, 0.85f, 0.3f, 1.0f)},
    {"PolicySiren", "ui/star", engine::Color(0.4f, 0.6f, 1.0f, 1.0f)},
    {"BodyColor", "ui/circle", engine::Color(0.95f, 0.25f, 0.2f, 1.0f)},
    {"RimColor", "ui/ring", engine::Color(0.95f, 0.7f, 0.2f, 1.0f)},
    {"SpoilerColor", "ui/circle", kWhite},
    {"InteriorColor", "ui/circle", engine::Color(0.7f, 0.5f, 0.35f, 1.0f)},
    {"EmojiDashboard", "emoji/figure03", kWhite},
    {"AvizAyneh", "emoji/figure07", kWhite},
    {"WindowColor", "ui/circle", engine::Color(0.3f, 0.35f, 0.45f, 1.0f)},
    {"InstallDoodza", "ui/circle", engine::Color(0.85f, 0.85f, 0.85f, 1.0f)},
    {"DoodzaColor", "ui/circle", engine::Color(0.6f, 0.4f, 0.9f, 1.0f)},
    {"NeonLight", "ui/ring", engine::Color(0.2f, 0.9f, 0.9f, 1.0f)},
    {"Suspension", "ui/arrow-left", kWhite},
    {"Decal", "decals/decal05", kWhite},
    {"DecalColor", "decals/decal12", engine::Color(1.0f, 0.6f, 0.2f, 1.0f)},
    {"Egzoz", "ui/ring", kWhite},
    {"PolicyLight", "ui/circle", engine::Color(0.25f, 0.4f, 1.0f, 1.0f)},
    {"BehindWindow", "stickers/sticker04", kWhite},
    {"BokselBand", "ui/lock", kWhite},
    {"Hood", "decals/decal01", kWhite},
    {"Roof", "ui/check", kWhite},
    {"HeadLightColor", "ui/star", engine::Color(1.0f, 1.0f, 0.7f, 1.0f)},
    {"HeadLightTimer", "ui/coin", engine::Color(1.0f, 1.0f, 0.7f, 1.0f)},
};

constexpr char kBack[] = "ﺖﺸﮔﺯﺎﺑ";
constexpr char kPrevious[] = "ﯽﻠﺒﻗ";
constexpr char kNext[] = "ﯼﺪﻌﺑ";
constexpr float kButtonWidth = 136.0f;
constexpr float kButtonStep = 150.0f;  // width plus a 14-px gap

// An option without a caption gives "" and not null, so the label can always be built from the
// result.
const char* CaptionOf(std::string_view option) {
    for (const Caption& c : kCaptions)
        if (option == c.option) return c.text;
    return "";
}

// An option button: a coloured face, an icon above and the caption below ("<Name>Image",
// "<Name>Text"), as the car dealer greys them out for cars without that part.
engine::Button* OptionButton(GameObject& page, const std::string& name, float x, engine::Image** icon,
                             engine::Text** text) {
    GameObject* object = page.CreateChild(name);
    engine::RectTransform::Ensure(*object).Place(kCentre, {x, 0.0f}, {kButtonWidth, 110.0f});
    object->AddComponent<engine::Image>()->color = kButton;
    auto* button = object->AddComponent<engine::Button>();
    GameObject* iconObject = object->CreateChild(name + "Image");
    engine::RectTransform::Ensure(*iconObject).Place({0.5f, 1.0f}, {0.0f, -10.0f}, {44.0f, 44.0f});
    auto* image = iconObject->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // A name that is not in the table leaves the image as it was created, with no sprite or tint
    // set.
    for (const Icon& i : kIcons)
        if (name == i.option) {
            image->sprite = i.sprite;
            image->color = i.tint;
        }
    engine::Text* label = Label(*object, name + "Text", CaptionOf(name), kBottom, {0.0f, 8.0f},
                                {kButtonWidth - 6.0f, 36.0f}, 20);
    // Callers that do not need the icon or the label may pass null for either.
    if (icon) *icon = image;
    if (text) *text = label;
    return button;
}

// Pages of the option row: the arrows show the previous or next page, round the ends.
void BindPaging(engine::Button& previous, engine::Button& next, const std::vector<GameObject*>& pages) {
    // Both arrow listeners hold a copy of `turn`, so the page number lives behind a shared
    // pointer; a plain captured number would give each arrow its own count. It starts at 0, the
    // page that BuildTuningScreen leaves active.
    auto shown = std::make_shared<size_t>(0);
    std::vector<engine::Ref<GameObject>> held(pages.begin(), pages.end());
    auto turn = [shown, held](int by) {
        // Without pages the remainder below would divide by zero.
        if (held.empty()) return;
        // The index is unsigned, so going back adds n before taking 1 away. With four pages, back
        // from page 0 gives (0 + 4 - 1) % 4 = 3, and forward from page 3 gives 0.
        const size_t n = held.size();
        *shown = by < 0 ? (*shown + n - 1) % n : (*shown + 1) % n;
        for (size_t i = 0; i < n; ++i)
            if (held[i]) held[i]->SetActive(i == *shown);
    };
    previous.onClick.AddListener([turn] { turn(-1); });
    next.onClick.AddListener([turn] { turn(1); });
}

}  // namespace

// Makes the screen's inactive root separately, so that shop panels can be built under it before
// BuildTuningScreen takes them.
GameObject* MakeTuningRoot(GameObject& ui) {
    GameObject* root = ui.CreateChild("CustomizationPanel");
    engine::RectTransform::Ensure(*root).Stretch();
    root->SetActive(false);
    return root;
}

game::TuningHandler* BuildTuningScreen(GameObject& root, GameObject& host, game::CarSelectionV3& dealer,
                                       game::CameraSwitch& cameras, std::vector<ShopPanel> panels) {
    // The handler goes on `host` and not on `root`, which MakeTuningRoot leaves inactive.
    auto& handler = *host.AddComponent<game::TuningHandler>();
    handler.CarSelection = &dealer;
    handler.CameraSwitch = &cameras;
    // This and the customize button are copied once, so cameras.AroundCar and
    // dealer.CustomizeVehicle must be set before this call; later changes to them do not reach the
    // handler.
    handler.AroundCarCam = cameras.AroundCar;
    handler.CustomizeButton = dealer.CustomizeVehicle;

    // The option row: a bottom strip of pages of seven buttons between two arrows.
    const auto options = game::TuningHandler::Options();
    GameObject* row = Panel(root, "CustomizeButtons", kBottom, {0.0f, 20.0f}, {1240.0f, 150.0f}, kBar);
    handler.CustomizeButtons = row;
    constexpr size_t kPerPage = 7;
    std::vector<GameObject*> pages;
    // Both lists get full length up front, so slot i belongs to option i throughout. An option for
    // which no panel is passed keeps a null panel.
    handler.OptionButtons.assign(options.size(), nullptr);
    handler.OptionPanels.assign(options.size(), nullptr);
    for (size_t i = 0; i < options.size(); ++i) {
        // A new page starts at options 0, 7, 14 and so on, so pages.back() below is the page of
        // option i.
        if (i % kPerPage == 0) {
            GameObject* page = row->CreateChild("Page" + std::to_string(pages.size()));
            engine::RectTransform::Ensure(*page).Stretch();
            // Read before the push, so it is true for the first page alone; the others start
            // hidden until an arrow shows them.
            page->SetActive(pages.empty());
            pages.push_back(page);
        }
        const std::string name = options[i].button;
        // Right to left, as Persian reads: a page's first option on the right.
        const float x = (3.0f - static_cast<float>(i % kPerPage)) * kButtonStep;
        engine::Image* icon = nullptr;
        engine::Text* text = nullptr;
        engine::Button* button = OptionButton(*pages.back(), name, x, &icon, &text);
        handler.OptionButtons[i] = button;
        // The dealer changes these four options' looks itself, so it gets their button, icon and
        // label. The names must match Options() exactly, or the dealer's fields stay as they were.
        if (name == "Spoiler") {
            dealer.SpoilerBtn = button;
            dealer.SpoilerImage = icon;
            dealer.SpoilerText = text;
        } else if (name == "SpoilerColor") {
            dealer.SpoilerColorBtn = button;
            dealer.SpoilerColorImage = icon;
            dealer.SpoilerColorText = text;
            // This option has a second small image in its corner, which the dealer also holds; it
            // lets clicks through to the button.
            GameObject* brush = button->gameObject()->CreateChild("SpoilerColorBrush");
            engine::RectTransform::Ensure(*brush).Place(kTopRight, {-6.0f, -6.0f}, {24.0f, 24.0f});
            dealer.SpoilerColorBrush = brush->AddComponent<engine::Image>();
            dealer.SpoilerColorBrush->raycastTarget = false;
        } else if (name == "Roof") {
            dealer.RoofBtn = button;
            dealer.RoofImage = icon;
            dealer.RoofText = text;
        } else if (name == "Egzoz") {
            dealer.EgzozBtn = button;
            dealer.EgzozImage = icon;
            dealer.EgzozText = text;
        }
    }
    // The outer option's centre, half its width, a 14 gap and half an arrow: 450 + 68 + 14 + 40 =
    // 572. The arrow then ends at 612, inside the row's half width of 620.
    const float arrowX = 3.0f * kButtonStep + kButtonWidth / 2.0f + 14.0f + 40.0f;
    engine::Button* previous =
        MakeButton(*row, "PreviousPage", kPrevious, kCentre, {-arrowX, 0.0f}, {80.0f, 110.0f}, kBar);
    engine::Button* next =
        MakeButton(*row, "NextPage", kNext, kCentre, {arrowX, 0.0f}, {80.0f, 110.0f}, kBar);
    BindPaging(*previous, *next, pages);

    handler.BackToGarage =
        MakeButton(root, "BackToGarage", kBack, kTopLeft, {20.0f, -20.0f}, {200.0f, 60.0f});
    handler.BackToButtons =
        MakeButton(root, "BackToButtons", kBack, kTopLeft, {20.0f, -20.0f}, {200.0f, 60.0f});
    // Both back buttons have the same place and size, so one must be hidden while the other shows.
    // The screen starts at the option row, where BackToGarage is the one needed.
    handler.BackToButtons->gameObject()->SetActive(false);

    // The shops' panels, matched to the options by name.
    for (const ShopPanel& shop : panels) {
        const int index = game::TuningHandler::OptionIndex(shop.option);
        // An unknown option name or a null panel is logged and skipped, so one bad entry does not
        // stop the rest. The panel is not touched here, so it stays hidden only because its
        // builder made it inactive.
        if (index < 0 || !shop.panel) {
            root.engine().log().Write("TuningScreen: a shop panel for \"" + shop.option +
                                      "\" matches no option of the tuning screen; it stays hidden");
            continue;
        }
        const size_t i = static_cast<size_t>(index);
        shop.panel->SetActive(false);
        // If two entries name the same option, the later one replaces the earlier in both the
        // panel list and the shop field.
        handler.OptionPanels[i] = shop.panel;
        // The option's member pointer picks the handler field. The cast finds the
        // engine::Component part of the shop object at run time; a null shop, or one that is not a
        // component, stores null.
        handler.*(options[i].shop) = dynamic_cast<engine::Component*>(shop.shop);
    }
    return &handler;
}

}  // namespace content
