#include "content/settings/SettingsScreen.h"

#include <cassert>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/settings/EffectClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyBindings.h"
#include "engine/reflect/BindOperation.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/text/BidiText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/settings/EffectSounds.h"
#include "game/settings/KeyBindingsScreen.h"
#include "game/settings/MusicPlayer.h"
#include "game/settings/Settings.h"

namespace content {
namespace {

using engine::GameObject;

constexpr glm::vec2 kTop{0.5f, 1.0f};
const engine::Color kPanelColor(0.06f, 0.07f, 0.09f, 0.92f);
const engine::Color kTrackColor(0.25f, 0.25f, 0.28f, 1.0f);

// The captions several option rows share: low, medium, high, on, off.
constexpr const char* kLow = "ﻢﮐ";
constexpr const char* kMedium = "ﻂﺳﻮﺘﻣ";
constexpr const char* kHigh = "ﺩﺎﯾﺯ";
constexpr const char* kOn = "ﻦﺷﻭﺭ";
constexpr const char* kOff = "ﺵﻮﻣﺎﺧ";

// Puts an object into one of the screen's fields by the field's name (the object is named alike).
void Hold(engine::Component& holder, GameObject& object) {
    [[maybe_unused]] auto set = engine::SetField(holder, object.name(), engine::Value(&object));
    assert(set && "every named object of the screen fills the field of that name");
}

// A listener that calls an operation by name; checked here, so that a misspelt name fails at once.
std::function<void(const engine::Value&)> Bound(engine::Component& target, std::string_view operation,
                                                engine::ValueKind argument) {
    assert(engine::TryBindOperation(target, operation, argument).ok());
    return engine::BindOperationWithValue(target, operation);
}

engine::Text* AddLabel(GameObject& parent, std::string name, std::string text, glm::vec2 position,
                       glm::vec2 size, int fontSize = 22) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(kTop, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->color = engine::Color::White();
    return label;
}

// The screen reads right to left, as Persian does: a row's caption on the right, its controls to
// the left of it, the first option next to the caption.
constexpr float kCaptionX = 400.0f;      // the caption's centre (300 px wide, right-aligned)
constexpr float kFirstOptionX = 150.0f;  // the first option's centre; later ones go left
constexpr float kOptionStep = 176.0f;

// A row's caption, right of the row's controls.
void AddRowLabel(GameObject& panel, int row, std::string caption, float y) {
    AddLabel(panel, "Label_" + std::to_string(row), std::move(caption), {kCaptionX, y}, {300.0f, 58.0f})
        ->alignment = engine::TextAnchor::MiddleRight;
}

engine::Button* AddButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                          glm::vec2 size = {160.0f, 58.0f}) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(kTop, position, size);
    object->AddComponent<engine::Image>()->color =
        *engine::Color::ParseHtml(game::Settings::OptionNormalColor);
    auto* button = object->AddComponent<engine::Button>();
    GameObject* captionObject = object->CreateChild("Text");
    engine::RectTransform::Ensure(*captionObject).Stretch();
    auto* text = captionObject->AddComponent<engine::Text>();
    text->text = std::move(caption);
    text->fontSize = 22;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::White();
    text->raycastTarget = false;
    return button;
}

engine::Slider* AddSlider(GameObject& parent, std::string name, glm::vec2 position, float min, float max) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(kTop, position, {520.0f, 36.0f});
    object->AddComponent<engine::Image>()->color = kTrackColor;
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(max);
    return slider;
}

// One row of a panel: a caption on the right and its option buttons (field name, caption) from right to
// left.
void AddRow(game::Settings& settings, GameObject& panel, int row, std::string caption,
            std::vector<std::pair<std::string, std::string>> options) {
    const float y = -60.0f - 84.0f * static_cast<float>(row);
    AddRowLabel(panel, row, std::move(caption), y);
    float x = kFirstOptionX;
    for (auto& [field, text] : options) {
        Hold(settings, *AddButton(panel, field, std::move(text), {x, y})->gameObject());
        x -= kOptionStep;
    }
}

// A slider row whose slider is given to its handler (an operation of `target` taking the object).
engine::Slider* AddSliderRow(game::Settings& settings, GameObject& panel, int row, std::string field,
                             std::string caption, float min, float max, std::string_view handler) {
    const float y = -60.0f - 84.0f * static_cast<float>(row);
    AddRowLabel(panel, row, std::move(caption), y);
    engine::Slider* slider =
        AddSlider(panel, std::move(field), {kFirstOptionX + 80.0f - 260.0f, y}, min, max);
    Hold(settings, *slider->gameObject());
    auto call = Bound(settings, handler, engine::ValueKind::Object);
    slider->onValueChanged.AddListener(
        [call, object = slider->gameObject()](float) { call(engine::Value(object)); });
    return slider;
}

GameObject& AddPanel(game::Settings& settings, GameObject& root, std::string field) {
    GameObject* panel = root.CreateChild(std::move(field));
    auto& rect = engine::RectTransform::Ensure(*panel);
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {-40.0f, -130.0f};
    rect.anchoredPosition = {0.0f, -55.0f};
    panel->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.04f);
    Hold(settings, *panel);
    return *panel;
}

void AddMusicControls(GameObject& panel, game::MusicPlayer& music, int row) {
    const float y = -60.0f - 84.0f * static_cast<float>(row);
    AddRowLabel(panel, row, "ﻦﻣ ﯽﻘﯿﺳﻮﻣ", y);
    const std::pair<const char*, const char*> controls[] = {
        {"PrevMusic", "|<"}, {"Play", ">"}, {"Stop", "||"}, {"NextMusic", ">|"}, {"LoadMusicMa", "ﯼﺭﺍﺬﮔﺭﺎﺑ"}};
    // The player's controls keep their usual order (|< first), ending next to the caption.
    float x = kFirstOptionX + 80.0f - 60.0f - 136.0f * static_cast<float>(std::size(controls) - 1);
    for (const auto& [operation, caption] : controls) {
        engine::Button* button =
            AddButton(panel, std::string("Music") + operation, caption, {x, y}, {120.0f, 58.0f});
        auto call = Bound(music, operation, engine::ValueKind::None);
        button->onClick.AddListener([call] { call(engine::Value{}); });
        x += 136.0f;
    }
}

// The actions' captions on the controls screen, as typed (shaped when the screen is built).
struct ActionCaption {
    std::string_view action;
    const char* caption;
};
constexpr ActionCaption kActionCaptions[] = {
    {"steer_left", "فرمان به چپ"},
    {"steer_right", "فرمان به راست"},
    {"gas", "گاز"},
    {"brake", "ترمز و عقب"},
    {"handbrake", "ترمز دستی"},
    {"nitro", "نیترو"},
    {"horn", "بوق"},
    {"engine", "روشن و خاموش"},
    {"lights", "چراغ"},
    {"camera", "دوربین"},
    {"escape", "توقف"},
    {"peno", "کمک بادی"},
    {"front_up", "جلو بالا"},
    {"front_down", "جلو پایین"},
    {"rear_up", "عقب بالا"},
    {"rear_down", "عقب پایین"},
    {"both_up", "هر دو بالا"},
    {"both_down", "هر دو پایین"},
    {"smoke", "دودزا"},
    {"police", "چراغ پلیس"},
    {"gear_up", "دنده بالا"},
    {"gear_down", "دنده پایین"},
    {"neutral", "خلاص"},
    {"indicator_left", "راهنمای چپ"},
    {"indicator_right", "راهنمای راست"},
    {"hazard", "فلاشر"},
    {"high_beam", "نور بالا"},
};

std::string Shaped(std::string_view logical) {
    return engine::BidiText::ToVisual(logical);
}

std::string CaptionOf(std::string_view action) {
    for (const ActionCaption& c : kActionCaptions)
        if (c.action == action) return c.caption;
    return std::string(action);
}

// The controls screen: three columns of nine actions, read from the right, each with two key slots;
// under them the message line, the reset and the back button. It lies over the controller panel.
GameObject& AddKeysPanel(GameObject& root, GameObject& controllerPanel) {
    GameObject* panel = root.CreateChild("KeysPanel");
    auto& rect = engine::RectTransform::Ensure(*panel);
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {-40.0f, -130.0f};
    rect.anchoredPosition = {0.0f, -55.0f};
    panel->AddComponent<engine::Image>()->color = kPanelColor;
    auto* screen = panel->AddComponent<game::KeyBindingsScreen>();
    screen->texts.prompt = "کلید تازه را بزنید (Esc: لغو)";
    screen->texts.saved = "کلید %s ثبت شد";
    screen->texts.swapped = "کلیدها با «%s» جابجا شدند";
    screen->texts.refused = "این کلید برای «%s» است";
    screen->texts.reset = "کلیدها به حالت اول برگشتند";
    screen->texts.cancelled = "لغو شد";

    constexpr int kPerColumn = 9;
    constexpr float kColumnStep = 400.0f, kRowStep = 52.0f;
    const auto& actions = engine::KeyBindings::Defaults();
    for (size_t i = 0; i < actions.size(); ++i) {
        const float column = 400.0f - kColumnStep * static_cast<float>(i / kPerColumn);
        const float y = -36.0f - kRowStep * static_cast<float>(i % kPerColumn);
        GameObject* row = panel->CreateChild("Key_" + actions[i].action);
        engine::RectTransform::Ensure(*row).Place(kTop, {column, y}, {390.0f, 48.0f});
        game::KeyBindingsScreen::Row entry{actions[i].action, CaptionOf(actions[i].action), {}};
        AddLabel(*row, "Caption", Shaped(entry.caption), {100.0f, -24.0f}, {180.0f, 48.0f}, 20)->alignment =
            engine::TextAnchor::MiddleRight;
        for (int slot = 0; slot < engine::KeyBindings::kSlots; ++slot) {
            engine::Button* button =
                AddButton(*row, "Key" + std::to_string(slot), "-",
                          {-40.0f - 110.0f * static_cast<float>(slot), -24.0f}, {104.0f, 44.0f});
            button->GetComponentInChildren<engine::Text>()->fontSize = 18;
            entry.slots[static_cast<size_t>(slot)] = button;
        }
        screen->rows.push_back(std::move(entry));
    }
    const float bottom = -36.0f - kRowStep * kPerColumn - 10.0f;
    engine::Text* message = AddLabel(*panel, "Message", "", {160.0f, bottom}, {760.0f, 48.0f}, 20);
    message->alignment = engine::TextAnchor::MiddleRight;
    screen->Message = message;
    screen->ResetButton = AddButton(*panel, "Reset", Shaped("پیش فرض"), {-340.0f, bottom}, {150.0f, 48.0f});
    engine::Button* back = AddButton(*panel, "Back", Shaped("بازگشت"), {-510.0f, bottom}, {150.0f, 48.0f});
    back->onClick.AddListener(
        [panel = engine::Ref<GameObject>(panel), controls = engine::Ref<GameObject>(&controllerPanel)] {
            if (panel) panel->SetActive(false);
            if (controls) controls->SetActive(true);
        });
    panel->SetActive(false);
    return *panel;
}

}  // namespace

SettingsScreen BuildSettingsScreen(GameObject& canvas) {
    SettingsScreen made;

    GameObject* effectsObject = canvas.CreateChild("EffectSounds");
    auto* effectSource = effectsObject->AddComponent<engine::AudioSource>();
    effectSource->playOnAwake = false;
    made.effects = effectsObject->AddComponent<game::EffectSounds>();
    made.effects->audioSource = effectSource;
    for (const EffectClip& clip : EffectClips) {
        [[maybe_unused]] auto set =
            engine::SetField(*made.effects, clip.field, engine::Value(std::string(clip.id)));
        assert(set && "every effect clip names a field of EffectSounds");
    }

    GameObject* musicObject = canvas.CreateChild("MusicPlayer");
    auto* musicSource = musicObject->AddComponent<engine::AudioSource>();
    musicSource->playOnAwake = false;
    made.music = musicObject->AddComponent<game::MusicPlayer>();
    made.music->audioSource = musicSource;
    made.music->State = true;
    made.music->MaxMusic = 100;

    GameObject* root = canvas.CreateChild("Settings");
    engine::RectTransform::Ensure(*root).Stretch(20.0f);
    root->AddComponent<engine::Image>()->color = kPanelColor;
    auto& settings = *root->AddComponent<game::Settings>();
    made.root = root;
    made.settings = &settings;
    settings.Effects = made.effects;
    settings.GarageSun = canvas.engine().FindIncludingInactive("GarageSun");

    const std::pair<const char*, const char*> tabs[] = {{"Graphic", "ﮏﯿﻓﺍﺮﮔ"},    {"Traffic", "ﮏﯿﻓﺍﺮﺗ"},
                                                        {"Sound", "ﺍﺪﺻ"},         {"Controller", "ﻝﺮﺘﻨﮐ"},
                                                        {"DamageSystem", "ﺐﯿﺳﺁ"}, {"About", "ﻩﺭﺎﺑﺭﺩ"}};
    // The tabs from right to left, the first on the right, clear of the close button in the corner.
    constexpr float kTabWidth = 170.0f, kTabStep = 180.0f;
    float x = 1240.0f * 0.5f - 10.0f - 56.0f - 16.0f - kTabWidth * 0.5f;
    for (const auto& [field, caption] : tabs) {
        engine::Button* button = AddButton(*root, field, caption, {x, -40.0f}, {kTabWidth, 60.0f});
        button->GetComponent<engine::Image>()->color =
            *engine::Color::ParseHtml(game::Settings::TabNormalColor);
        Hold(settings, *button->gameObject());
        x -= kTabStep;
    }

    GameObject& graphic = AddPanel(settings, *root, "GraphicPanel");
    AddRow(settings, graphic, 0, "ﺖﯿﻔﯿﮐ", {{"Low", kLow}, {"Medium", kMedium}, {"High", kHigh}});
    AddRow(settings, graphic, 1, "ﺮﯾﻮﺼﺗ ﺡﻮﺿﻭ",
           {{"b2x", "30%"}, {"b4x", "50%"}, {"b6x", "70%"}, {"b8x", "100%"}});
    AddRow(settings, graphic, 2, "ﺪﯾﺩ ﻪﻠﺻﺎﻓ", {{"C100", "150"}, {"C250", "250"}, {"C500", "500"}});
    AddRow(settings, graphic, 3, "ﺕﺍﺭﺫ ﺖﮑﻓﺍ", {{"ParticleEffect", kOn}});
    AddRow(settings, graphic, 4, "ﺰﻣﺮﺗ ﺩﺭ", {{"Skidmark", kOn}});
    AddRow(settings, graphic, 5, "ﯽﻌﻗﺍﻭ ﺪﯿﺷﺭﻮﺧ", {{"RealOff", kOff}, {"RealOn", kOn}});

    GameObject& traffic = AddPanel(settings, *root, "TrafficPanel");
    AddRow(settings, traffic, 0, "ﮏﯿﻓﺍﺮﺗ", {{"OnTraffic", kOn}, {"OffTraffic", kOff}});
    AddRow(settings, traffic, 1, "ﺩﺍﺪﻌﺗ",
           {{"LowTraffic", kLow}, {"MediumTraffic", kMedium}, {"HighTraffic", kHigh}});
    AddRow(settings, traffic, 2, "ﻪﻠﺻﺎﻓ", {{"Dis100", "100"}, {"Dis200", "200"}, {"Dis300", "300"}});

    GameObject& sound = AddPanel(settings, *root, "SoundPanel");
    AddSliderRow(settings, sound, 0, "MenuSound", "ﻮﻨﻣ", 0.0f, 1.0f, "ChangeMenuSound");
    AddSliderRow(settings, sound, 1, "EffectSound", "ﺖﮑﻓﺍ", 0.0f, 1.0f, "ChangeEffectSound");
    engine::Slider* musicVolume =
        AddSliderRow(settings, sound, 2, "MusicPlayer", "ﯽﻘﯿﺳﻮﻣ", 0.0f, 1.0f, "ChangeMusicSound");
    AddSliderRow(settings, sound, 3, "AllSounds", "ﺎﻫﺍﺪﺻ ﻪﻤﻫ", 0.0f, 1.0f, "ChangeAllSound");
    // The music slider is the player's volume control too.
    made.music->Volom = musicVolume;
    auto volume = Bound(*made.music, "Volome", engine::ValueKind::Float);
    musicVolume->onValueChanged.AddListener([volume](float value) { volume(engine::Value(value)); });
    AddMusicControls(sound, *made.music, 4);

    GameObject& controls = AddPanel(settings, *root, "ControllerPanel");
    AddRow(settings, controls, 0, "ﻝﺮﺘﻨﮐ ﻉﻮﻧ", {{"Gyro", "ﺐﯿﺷ"}, {"Buttons", "ﻪﻤﮐﺩ"}, {"Streeing", "ﻥﺎﻣﺮﻓ"}});
    AddRow(settings, controls, 1, "ﻩﺪﻧﺩ ﻪﻤﮐﺩ", {{"Hands", "ﺶﯾﺎﻤﻧ"}, {"Auto", "ﻥﺎﻬﻨﭘ"}});
    AddRow(settings, controls, 2, "ﺲﮑﺑﺮﯿﮔ", {{"GearHands", "ﯽﺘﺳﺩ"}, {"GearAuto", "ﺭﺎﮐﺩﻮﺧ"}});
    AddRow(settings, controls, 3, "ﺯﺎﮔ ﻝﺍﺪﭘ", {{"Drag", "ﯽﺠﯾﺭﺪﺗ"}, {"Normal", "ﻪﻤﮐﺩ"}});
    AddSliderRow(settings, controls, 4, "Sensor", "ﺐﯿﺷ ﺖﯿﺳﺎﺴﺣ", 0.5f, 4.0f, "ChangeSensor");
    // Left of the control methods: why tilt cannot be chosen on a machine without a motion sensor.
    engine::Text* noTilt = AddLabel(controls, "GyroUnavailable", Shaped("در این دستگاه در دسترس نیست"),
                                    {-440.0f, -60.0f}, {300.0f, 58.0f}, 18);
    noTilt->alignment = engine::TextAnchor::MiddleRight;
    noTilt->color = engine::Color(1.0f, 0.75f, 0.3f, 1.0f);
    Hold(settings, *noTilt->gameObject());
    // The keyboard's keys, on a screen of their own.
    AddRowLabel(controls, 5, Shaped("کلیدها"), -60.0f - 84.0f * 5);
    engine::Button* keysButton =
        AddButton(controls, "Keys", Shaped("تغییر"), {kFirstOptionX, -60.0f - 84.0f * 5});
    GameObject& keys = AddKeysPanel(*root, controls);
    keysButton->onClick.AddListener(
        [keys = engine::Ref<GameObject>(&keys), controls = engine::Ref<GameObject>(&controls)] {
            if (controls) controls->SetActive(false);
            if (keys) keys->SetActive(true);
        });
    // A tab leaves the controls screen.
    for (engine::Button* tab : {settings.Graphic, settings.Traffic, settings.Sound, settings.Controller,
                                settings.DamageSystem, settings.About})
        tab->onClick.AddListener([keys = engine::Ref<GameObject>(&keys)] {
            if (keys) keys->SetActive(false);
        });

    GameObject& damage = AddPanel(settings, *root, "DamageSystemPanel");
    AddRow(settings, damage, 0, "ﺐﯿﺳﺁ", {{"OnDamage", kOn}, {"OffDamage", kOff}});
    AddRow(settings, damage, 1, "ﻞﮑﺷ ﺮﯿﯿﻐﺗ",
           {{"LowPower", kLow}, {"MediumPower", kMedium}, {"HighPower", kHigh}});
    AddRow(settings, damage, 2, "ﻉﺎﻌﺷ", {{"LowProxy", kLow}, {"MediumProxy", kMedium}, {"HighProxy", kHigh}});
    AddRow(settings, damage, 3, "ﺮﺜﮐﺍﺪﺣ",
           {{"LowInterplate", kLow}, {"MediumInterplate", kMedium}, {"HightInterplate", kHigh}});

    GameObject& about = AddPanel(settings, *root, "AboutPanel");
    AddLabel(about, "Title", "Vornik", {0.0f, -80.0f}, {600.0f, 70.0f}, 40)->alignment =
        engine::TextAnchor::MiddleCenter;
    engine::Text* version = AddLabel(about, "VersionCode", "", {0.0f, -160.0f}, {600.0f, 50.0f}, 26);
    version->alignment = engine::TextAnchor::MiddleCenter;
    Hold(settings, *version->gameObject());

    return made;
}

}  // namespace content
