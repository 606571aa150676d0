/*
 * Builds screen widgets as child objects with a placed RectTransform and the components they need,
 * and wires clicks to them. MakeButton builds its caption through Label, and AddCloseButton
 * combines MakeButton with Switches.
 */
#include "content/Widgets.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/reflect/BindOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::widgets {

engine::Canvas* ScreenCanvas(engine::GameObject& object, int sortOrder) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->sortOrder = sortOrder;
    canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
    return canvas;
}

using engine::GameObject;

GameObject* Panel(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                  engine::Color color, bool active) {
    GameObject* panel = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*panel).Place(anchor, position, size);
    panel->AddComponent<engine::Image>()->color = color;
    panel->SetActive(active);
    return panel;
}

engine::Text* Label(GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, int fontSize) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(anchor, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::White();
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(GameObject& parent, std::string name, std::string caption, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, engine::Color color) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(anchor, position, size);
    object->AddComponent<engine::Image>()->color = color;
    auto* button = object->AddComponent<engine::Button>();
    // Label first places the caption at a fixed size; Stretch then replaces that, so the caption
    // fills the button whatever its size. The font size stays at Label's default.
    engine::RectTransform::Ensure(
        *Label(*object, "Label", std::move(caption), kCentre, {}, size)->gameObject())
        .Stretch();
    return button;
}

void Bind(engine::Button& button, engine::Component& target, std::string_view operation) {
    // The operation is found by its text, so the compiler does not notice a method that was
    // renamed.
    button.onClick.AddListener(engine::BindOperation(target, operation));
}

void Switches(engine::Button& button, GameObject* hide, GameObject* show) {
    // The objects may be gone by the time of a click, so each reference is tested then. A null
    // argument is skipped the same way. If both name the same object it ends up shown, because
    // showing comes last.
    engine::Ref<GameObject> hidden(hide);
    engine::Ref<GameObject> shown(show);
    button.onClick.AddListener([hidden, shown] {
        if (hidden) hidden->SetActive(false);
        if (shown) shown->SetActive(true);
    });
}

void AddCloseButton(GameObject& panel, std::string name) {
    // The offset moves the button 10 left and 10 down from the corner.
    engine::Button* close =
        MakeButton(panel, std::move(name), "X", kTopRight, {-10.0f, -10.0f}, {56.0f, 56.0f});
    // The button is a child of the panel and vanishes with it, so something outside the panel has
    // to show it again.
    Switches(*close, &panel, nullptr);
}

}  // namespace content::widgets
