#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// Whether a player could operate this widget, and why not.
UiResult Interactable(const Selectable& widget, std::string_view kind) {
    const GameObject* object = widget.gameObject();
    if (object == nullptr) return UiResult::Fail(std::string(kind) + " is not in a scene");
    if (!object->activeInHierarchy())
        return UiResult::Fail(std::string(kind) + " " + object->path() + " is inactive");
    if (!widget.enabled()) return UiResult::Fail(std::string(kind) + " " + object->path() + " is disabled");
    if (!widget.interactable)
        return UiResult::Fail(std::string(kind) + " " + object->path() + " is not interactable");
    return UiResult::Ok();
}

// Depth first, last drawn first: later children (and their subtrees) before earlier ones,
// children before their parent. Returns the first object whose graphic contains the point.
GameObject* HitIn(GameObject& object, glm::vec2 point) {
    if (!object.activeInHierarchy()) return nullptr;
    for (size_t i = object.childCount(); i-- > 0;) {
        if (GameObject* hit = HitIn(*object.GetChild(i), point)) return hit;
    }
    auto* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) return nullptr;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (g->enabled() && g->raycastTarget && rt->ScreenRect().Contains(point)) return &object;
    }
    return nullptr;
}

}  // namespace

namespace UI {

UiResult Click(Button& button) {
    if (UiResult can = Interactable(button, "button"); !can) return can;
    button.onClick.Invoke();
    return UiResult::Ok();
}

UiResult Click(GameObject& object) {
    if (auto* button = object.GetComponent<Button>()) return Click(*button);
    if (auto* toggle = object.GetComponent<Toggle>()) return SetToggle(*toggle, !toggle->isOn());
    return UiResult::Fail("object " + object.path() + " has no Button or Toggle");
}

UiResult Press(Button& button) {
    if (UiResult can = Interactable(button, "button"); !can) return can;
    button.Press();
    return UiResult::Ok();
}

UiResult Release(Button& button) {
    button.Release();
    return UiResult::Ok();
}

UiResult SetText(InputField& field, std::string_view text) {
    if (UiResult can = Interactable(field, "input field"); !can) return can;
    field.SetText(text);
    field.onEndEdit.Invoke(field.text());
    return UiResult::Ok();
}

UiResult SetSliderValue(Slider& slider, float value) {
    if (UiResult can = Interactable(slider, "slider"); !can) return can;
    if (!std::isfinite(value)) return UiResult::Fail("slider value must be a finite number");
    slider.SetValue(value);
    return UiResult::Ok();
}

UiResult SetToggle(Toggle& toggle, bool on) {
    if (UiResult can = Interactable(toggle, "toggle"); !can) return can;
    if (!on && toggle.CannotSwitchOff()) {
        return UiResult::Fail("toggle " + toggle.gameObject()->path() +
                              " is the one that is on in a group that does not allow switching off");
    }
    toggle.SetIsOn(on);
    return UiResult::Ok();
}

UiResult ChooseDropdown(Dropdown& dropdown, int index) {
    if (UiResult can = Interactable(dropdown, "dropdown"); !can) return can;
    if (index < 0 || index >= static_cast<int>(dropdown.options.size())) {
        return UiResult::Fail("dropdown " + dropdown.gameObject()->path() + " has " +
                              std::to_string(dropdown.options.size()) + " options, no option " +
                              std::to_string(index));
    }
    dropdown.SetValue(index);
    return UiResult::Ok();
}

WidgetHit WidgetAt(Engine& engine, glm::vec2 screenPoint) {
    // Root canvases with their position in root order (scene roots, then survivors).
    struct Entry {
        Canvas* canvas;
        size_t order;
    };
    std::vector<Entry> canvases;
    // From the engine's kept list of canvases (hierarchy order), not a walk of the whole scene: the
    // pointer is tested against the interface every frame.
    for (const KindedComponent& k : engine.ComponentsOfKinds<Canvas>()) {
        GameObject& o = *k.component->gameObject();
        auto* canvas = static_cast<Canvas*>(k.component);
        if (o.activeInHierarchy() && o.GetComponent<Canvas>() == canvas && canvas->enabled() &&
            Canvas::RootCanvasOf(o) == canvas)
            canvases.push_back({canvas, canvases.size()});
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        return a.canvas->sortOrder != b.canvas->sortOrder ? a.canvas->sortOrder > b.canvas->sortOrder
                                                          : a.order > b.order;
    });
    for (const Entry& e : canvases) {
        glm::vec2 point = e.canvas->ScreenToCanvas(screenPoint);
        if (GameObject* hit = HitIn(*e.canvas->gameObject(), point)) {
            WidgetHit result{hit, nullptr};
            const GameObject* top = e.canvas->gameObject();
            for (GameObject* o = hit; o != nullptr; o = o->parent()) {
                if (auto* s = o->GetComponent<Selectable>()) {
                    result.selectable = s;
                    break;
                }
                if (o == top) break;
            }
            return result;
        }
    }
    return {};
}

bool IsPointerOverUI(Engine& engine, glm::vec2 screenPoint) {
    return static_cast<bool>(WidgetAt(engine, screenPoint));
}

}  // namespace UI

}  // namespace engine
