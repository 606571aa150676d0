#include "content/online/OnlineScenes.h"

#include <string>

#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/http/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneNames.h"
#include "game/online/G_T.h"
#include "game/online/UserOnlineHandler.h"
#include "game/online/VornikCloudManager.h"

namespace content {
namespace {

using engine::GameObject;

// The account screens are laid out from the centre of their panels.
GameObject* Panel(GameObject& parent, std::string name, glm::vec2 size, bool active, engine::Color color) {
    return widgets::Panel(parent, std::move(name), widgets::kCentre, {0.0f, 0.0f}, size, color, active);
}

engine::Text* Label(GameObject& parent, std::string name, std::string text, glm::vec2 position,
                    glm::vec2 size, int fontSize = 26) {
    return widgets::Label(parent, std::move(name), std::move(text), widgets::kCentre, position, size,
                          fontSize);
}

engine::Button* MakeButton(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                           glm::vec2 size = {260.0f, 64.0f}) {
    return widgets::MakeButton(parent, std::move(name), std::move(caption), widgets::kCentre, position, size);
}

// An input field with its caption on the right (the captions are Persian), filling a row of a panel
// `panelWidth` wide at height `y`. The caption object is the field's name + "Caption".
engine::InputField* Input(GameObject& parent, std::string name, std::string caption, float y,
                          float panelWidth,
                          engine::InputContentType type = engine::InputContentType::Standard) {
    constexpr float kMargin = 30.0f, kCaptionWidth = 160.0f, kGap = 10.0f;
    const float fieldWidth = panelWidth - 2.0f * kMargin - kCaptionWidth - kGap;
    engine::Text* label =
        Label(parent, name + "Caption", std::move(caption),
              {panelWidth * 0.5f - kMargin - kCaptionWidth * 0.5f, y}, {kCaptionWidth, 56.0f}, 24);
    label->alignment = engine::TextAnchor::MiddleRight;
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(
        {0.5f, 0.5f}, {-panelWidth * 0.5f + kMargin + fieldWidth * 0.5f, y}, {fieldWidth, 56.0f});
    object->AddComponent<engine::Image>()->color = engine::Color::White();
    auto* field = object->AddComponent<engine::InputField>();
    field->contentType = type;
    engine::Text* shown = Label(*object, "Text", "", {0.0f, 0.0f}, {fieldWidth - 20.0f, 56.0f}, 24);
    shown->color = engine::Color::Black();
    field->textComponent = shown;
    return field;
}

// A button that shows one object and hides another (the scene's own panel switching).
void Switches(engine::Button& button, GameObject* show, GameObject* hide) {
    engine::Ref<GameObject> shown(show), hidden(hide);
    button.onClick.AddListener([shown, hidden] {
        if (hidden) hidden->SetActive(false);
        if (shown) shown->SetActive(true);
    });
}

const engine::Color kPanel(0.10f, 0.12f, 0.16f, 0.95f);

// Captions used on more than one panel: login, register, back, OK, user name, password.
constexpr const char* kLogin = "ﺩﻭﺭﻭ";
constexpr const char* kRegister = "ﻡﺎﻧ ﺖﺒﺛ";
constexpr const char* kBack = "ﺖﺸﮔﺯﺎﺑ";
constexpr const char* kUsername = "ﯼﺮﺑﺭﺎﮐ ﻡﺎﻧ";
constexpr const char* kPassword = "ﺭﻮﺒﻋ ﺰﻣﺭ";
constexpr const char* kOk = "ﻪﺷﺎﺑ";

}  // namespace

void BuildSaveAndLoad(engine::Scene& scene) {
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->SetTag("Destroy");
    canvas->AddComponent<engine::Canvas>()->screenMatchMode = engine::ScreenMatchMode::Expand;
    engine::RectTransform::Ensure(*canvas).Stretch();
    canvas->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.06f, 0.08f, 1.0f);

    GameObject* entry = Panel(*canvas, "LoginAndRegister", {700.0f, 400.0f}, true, kPanel);
    engine::Button* loginButton = MakeButton(*entry, "LoginButton", kLogin, {0.0f, 60.0f});
    engine::Button* registerButton = MakeButton(*entry, "RegisterButton", kRegister, {0.0f, -60.0f});

    GameObject* registerForm = Panel(*canvas, "RegisterForm", {700.0f, 520.0f}, false, kPanel);
    engine::InputField* regUsername = Input(*registerForm, "RegUsername", kUsername, 160.0f, 700.0f);
    engine::InputField* regEmail = Input(*registerForm, "RegEmail", "ﻞﯿﻤﯾﺍ", 80.0f, 700.0f);
    engine::InputField* regPassword =
        Input(*registerForm, "RegPassword", kPassword, 0.0f, 700.0f, engine::InputContentType::Password);
    engine::Button* regSubmit = MakeButton(*registerForm, "RegSubmit", kRegister, {0.0f, -100.0f});
    engine::Button* regBack = MakeButton(*registerForm, "Back", kBack, {0.0f, -190.0f});

    GameObject* loginForm = Panel(*canvas, "LoginForm", {700.0f, 440.0f}, false, kPanel);
    engine::InputField* logUsername = Input(*loginForm, "LogUsername", kUsername, 120.0f, 700.0f);
    engine::InputField* logPassword =
        Input(*loginForm, "LogPassword", kPassword, 40.0f, 700.0f, engine::InputContentType::Password);
    engine::Button* logSubmit = MakeButton(*loginForm, "LogSubmit", kLogin, {0.0f, -60.0f});
    engine::Button* logBack = MakeButton(*loginForm, "Back", kBack, {0.0f, -150.0f});

    GameObject* saveAndLoad = Panel(*canvas, "SaveAndLoadPanel", {700.0f, 440.0f}, false, kPanel);
    engine::Button* saveSubmit = MakeButton(*saveAndLoad, "SaveSubmit", "ﻩﺮﯿﺧﺫ", {0.0f, 80.0f});
    engine::Button* loadSubmit = MakeButton(*saveAndLoad, "LoadSubmit", "ﯼﺭﺍﺬﮔﺭﺎﺑ", {0.0f, -10.0f});
    engine::Text* lastSave = Label(*saveAndLoad, "LastSaveTXT", "", {0.0f, -120.0f}, {660.0f, 60.0f}, 22);

    GameObject* busy = Panel(*canvas, "LoadingForConnection", {320.0f, 120.0f}, false, kPanel);
    Label(*busy, "Label", "...", {0.0f, 0.0f}, {300.0f, 100.0f}, 40);

    GameObject* response = Panel(*canvas, "ResponsePanel", {800.0f, 320.0f}, false, kPanel);
    engine::Text* responseText = Label(*response, "ResponseTXT", "", {0.0f, 40.0f}, {760.0f, 200.0f}, 26);
    engine::Button* responseClose = MakeButton(*response, "ResponseClose", kOk, {0.0f, -110.0f});
    Switches(*responseClose, nullptr, response);

    Switches(*loginButton, loginForm, entry);
    Switches(*registerButton, registerForm, entry);
    Switches(*regBack, entry, registerForm);
    Switches(*logBack, entry, loginForm);

    GameObject* managerObject = scene.CreateGameObject("CloudManager");
    auto* manager = managerObject->AddComponent<game::VornikCloudManager>();
    engine::Button* garage = MakeButton(*canvas, "GarageButton", "ﮊﺍﺭﺎﮔ", {0.0f, 0.0f}, {200.0f, 56.0f});
    engine::RectTransform::Ensure(*garage->gameObject())
        .Place({0.0f, 1.0f}, {120.0f, -50.0f}, {200.0f, 56.0f});
    engine::Ref<game::VornikCloudManager> managerRef(manager);
    garage->onClick.AddListener([managerRef] {
        if (managerRef) managerRef->LoadGarage();
    });

    manager->LoginAndRegister = entry;
    manager->LoginButton = loginButton->gameObject();
    manager->RegisterButton = registerButton->gameObject();
    manager->RegisterForm = registerForm;
    manager->RegUsername = regUsername;
    manager->RegEmail = regEmail;
    manager->RegPassword = regPassword;
    manager->RegSubmit = regSubmit;
    manager->LoginForm = loginForm;
    manager->LogUsername = logUsername;
    manager->LogPassword = logPassword;
    manager->LogSubmit = logSubmit;
    manager->LoadingForConnection = busy;
    manager->ResponsePanel = response;
    manager->ResponseTXT = responseText;
    manager->SaveAndLoadPanel = saveAndLoad;
    manager->SaveSubmit = saveSubmit;
    manager->LoadSubmit = loadSubmit;
    manager->LastSaveTXT = lastSave;
    manager->ResponseClose = responseClose->gameObject();
}

game::G_T* BuildGiftCodePanel(GameObject& parent, game::Dollar* wallet) {
    GameObject* panel = Panel(parent, "GiftCodePanel", {640.0f, 360.0f}, true, kPanel);
    auto* gift = panel->AddComponent<game::G_T>();
    gift->GF = Input(*panel, "GF", "ﻪﯾﺪﻫ ﺪﮐ", 80.0f, 640.0f);
    engine::Button* submit = MakeButton(*panel, "Submit", kOk, {0.0f, -20.0f});
    GameObject* busy = Panel(*panel, "GL", {300.0f, 100.0f}, false, kPanel);
    Label(*busy, "Label", "...", {0.0f, 0.0f}, {280.0f, 80.0f}, 40);
    GameObject* result = Panel(*panel, "GM", {600.0f, 300.0f}, false, kPanel);
    gift->txt = Label(*result, "txt", "", {0.0f, 40.0f}, {560.0f, 160.0f}, 24);
    engine::Button* close = MakeButton(*result, "Close", kOk, {0.0f, -100.0f});
    Switches(*close, nullptr, result);
    gift->GL = busy;
    gift->GM = result;
    gift->Dollars = wallet;
    engine::Ref<game::G_T> giftRef(gift);
    submit->onClick.AddListener([giftRef] {
        if (giftRef) giftRef->Pross();
    });
    return gift;
}

game::UserOnlineHandler* BuildPlayerNamePanel(GameObject& parent) {
    auto* handler = parent.AddComponent<game::UserOnlineHandler>();
    handler->PlayerNameText = Label(parent, "PlayerNameText", "", {0.0f, 300.0f}, {400.0f, 40.0f}, 24);
    GameObject* namePanel = Panel(parent, "PlayerNamePanel", {600.0f, 280.0f}, false, kPanel);
    handler->InName = Input(*namePanel, "InName", "ﺎﻤﺷ ﻡﺎﻧ", 40.0f, 600.0f);
    engine::Button* ok = MakeButton(*namePanel, "OK", kOk, {0.0f, -60.0f});
    GameObject* admin = Panel(parent, "AdminPanel", {600.0f, 380.0f}, false, kPanel);
    engine::Text** lines[5] = {&handler->Line1, &handler->Line2, &handler->Line3, &handler->Line4,
                               &handler->Line5};
    for (int i = 0; i < 5; ++i)
        *lines[i] = Label(*admin, "Line" + std::to_string(i + 1), "", {0.0f, 145.0f - 50.0f * i},
                          {560.0f, 46.0f}, 24);
    engine::Button* agree = MakeButton(*admin, "Agree", kOk, {0.0f, -135.0f});
    handler->PlayerNamePanel = namePanel;
    handler->AdminPanel = admin;
    engine::Ref<game::UserOnlineHandler> ref(handler);
    ok->onClick.AddListener([ref] {
        if (ref) ref->OkName();
    });
    agree->onClick.AddListener([ref] {
        if (ref) ref->Iagree();
    });
    return handler;
}

void RegisterOnlineScenes(engine::Engine& engine) {
    engine::HttpClient::Of(engine);  // made now rather than from inside a frame
    engine.sceneManager().Register(std::string(game::SceneNames::SaveAndLoad), BuildSaveAndLoad);
}

}  // namespace content
