/*
 * Builds the cheat-code screen: a canvas carrying one CheatCode component, the button that opens
 * its panel, and the panel with the text field and accept button. The component is created first,
 * because the panel, the field and the accept button are all tied to it as they are made. Its
 * pointer and the opening button's go back to the caller, which shares them with the drag races.
 */
#include "content/drive/CheatCodePanel.h"

#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/challenges/CheatCode.h"

namespace content {

using engine::GameObject;
using namespace widgets;

CheatCodePanel AddCheatCodePanel(engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject("CheatCodeCanvas");
    ScreenCanvas(*root, 6);
    CheatCodePanel made;
    made.codes = root->AddComponent<game::CheatCode>();
    made.codes->DecalMolvek = "decal:molvek";
    made.codes->WinMolvek = "sticker:molvek";
    made.button = MakeButton(*root, "CheatCodeButton", "ﺪﮐ", kLeft, {20.0f, 110.0f}, {90.0f, 56.0f});

    GameObject* panel = Panel(*root, "CheatCodePanel", kCentre, {}, {520.0f, 240.0f}, kPanel, false);
    made.codes->CheatCodePanel = panel;
    Label(*panel, "Title", "ﺐﻠﻘﺗ ﺪﮐ", kTop, {0.0f, -36.0f}, {300.0f, 50.0f}, 28);
    AddCloseButton(*panel);
    GameObject* input = panel->CreateChild("InputTXT");
    engine::RectTransform::Ensure(*input).Place(kCentre, {0.0f, 0.0f}, {400.0f, 56.0f});
    input->AddComponent<engine::Image>()->color = engine::Color::White();
    auto* field = input->AddComponent<engine::InputField>();
    engine::Text* shown = Label(*input, "Text", "", kCentre, {}, {380.0f, 56.0f}, 24);
    shown->color = engine::Color::Black();
    field->textComponent = shown;
    made.codes->InputTXT = field;
    // The last argument names the action on CheatCode, so its spelling must follow that component,
    // not the dictionary.
    Bind(*MakeButton(*panel, "Acsept", "ﺪﯿﯾﺎﺗ", kBottom, {0.0f, 45.0f}, {200.0f, 56.0f}, kBuy), *made.codes,
         "Acsept");
    Switches(*made.button, nullptr, panel);
    return made;
}

}  // namespace content
