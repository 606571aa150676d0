/*
 * Turns SDL events into widget actions and draws the canvases through ImGui. HandleEvent converts
 * window positions to the engine's y-up pixels and passes them to the pointer, scroll and key
 * handlers, which remember the pressed, dragged, picked, focused and hovered widgets and the open
 * dropdown. Draw walks each root canvas's objects and uses that same state for tints, the caret
 * and the open list. SetViewport must have supplied the scales before positions are converted or
 * anything is drawn.
 */
#include "frontend/ui/UiLayer.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "frontend/ui/UiPainter.h"

namespace frontend {
namespace {

constexpr float kOptionHeight = 36.0f;  // reference pixels per open dropdown row
constexpr float kWheelStep = 60.0f;     // reference pixels per wheel notch

// Removes the last UTF-8 character.
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

// The open list hangs below the dropdown, in canvas coordinates with y up: three options under a
// dropdown at y 200 cover 92 to 200. Hit testing and drawing share this rectangle so that they
// agree. Callers check for the RectTransform first.
engine::Rect DropdownListRect(const engine::Dropdown& d) {
    engine::Rect r = d.GetComponent<engine::RectTransform>()->ScreenRect();
    float h = kOptionHeight * static_cast<float>(std::max<std::size_t>(1, d.options.size()));
    return {r.x, r.y - h, r.width, h};
}

}  // namespace

// The window and its framebuffer differ on high-density displays: a 1280 window with 2560 pixels
// has scale 2. A window of zero size gets scale 1 instead of a division by zero.
void UiLayer::SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    fbScaleX_ = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
    fbScaleY_ = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f;
    pixelHeight_ = static_cast<float>(pixelHeight);
}

// Scales to pixels and flips y: with scale 2 and 1440 pixels of height, window (100, 50) becomes
// (200, 1340). ToWindow is the exact inverse.
glm::vec2 UiLayer::ToScreen(glm::vec2 w) const {
    return {w.x * fbScaleX_, pixelHeight_ - w.y * fbScaleY_};
}

glm::vec2 UiLayer::ToWindow(glm::vec2 s) const {
    return {s.x / fbScaleX_, (pixelHeight_ - s.y) / fbScaleY_};
}

// ---- Input ----

void UiLayer::Focus(engine::InputField* field) {
    // Focusing the field that already has focus does not end its edit; it only restarts the
    // caret's blink.
    if (engine::InputField* old = focused_.get(); old && old != field) {
        engine::UI::SetText(*old, old->text());  // leaving the field ends its edit
    }
    focused_ = field;
    caretTime_ = 0.0;
}

bool UiLayer::DropdownOptionAt(glm::vec2 screen, int& index) const {
    engine::Dropdown* d = openDropdown_.get();
    if (!d || !d->gameObject()->activeInHierarchy() || !d->GetComponent<engine::RectTransform>())
        return false;
    // Widget rectangles are in the root canvas's coordinates, so the pointer is converted before
    // any comparison.
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*d->gameObject());
    glm::vec2 p = canvas ? canvas->ScreenToCanvas(screen) : screen;
    engine::Rect list = DropdownListRect(*d);
    if (!list.Contains(p)) return false;
    // Rows count down from the top: with yMax 200, a pointer at y 150 gives 50 / 36, which is row
    // 1. The clamp keeps the bottom edge itself in the last row.
    index = std::clamp(static_cast<int>((list.yMax() - p.y) / kOptionHeight), 0,
                       static_cast<int>(d->options.size()) - 1);
    return true;
}

void UiLayer::DragSlider(glm::vec2 screen) {
    engine::Slider* s = dragging_.get();
    // With no drag under way this does nothing, so PointerMove can call it unconditionally.
    if (!s) return;
    auto* rt = s->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*s->gameObject());
    if (!rt) return;
    glm::vec2 p = canvas ? canvas->ScreenToCanvas(screen) : screen;
    engine::Rect r = rt->ScreenRect();
    // Only the horizontal position counts, and past either end the value stays at its limit. For a
    // slider from x 100, 200 wide, with values 0 to 10, a pointer at 150 gives 0.25 and so 2.5.
    float t = r.width > 0 ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    engine::UI::SetSliderValue(*s, s->minValue() + (s->maxValue() - s->minValue()) * t);
}

void UiLayer::PointerDown(engine::Engine& engine, glm::vec2 screen) {
    lastPointer_ = screen;
    // The open list is asked first because it covers the widgets below it; otherwise choosing an
    // option would also press what lies underneath.
    if (int index = 0; DropdownOptionAt(screen, index)) {
        engine::UI::ChooseDropdown(*openDropdown_.get(), index);
        openDropdown_ = nullptr;
        pointerOverUi_ = true;
        return;
    }
    // A press outside the list closes it, whatever it hits.
    openDropdown_ = nullptr;
    engine::WidgetHit hit = engine::UI::WidgetAt(engine, screen);
    pointerOverUi_ = static_cast<bool>(hit);
    engine::InputField* field = hit.selectable ? dynamic_cast<engine::InputField*>(hit.selectable) : nullptr;
    // Pressing anything but an interactable field passes null, which takes the focus away and ends
    // the edit.
    Focus(field && field->IsInteractable() ? field : nullptr);
    if (!hit) return;
    // Handled before the selectable test, since a picker's areas may be hit without any selectable
    // there. Dragging starts only if PickAt accepts the point.
    if (auto* picker = hit.object->GetComponentInParent<engine::ColorPicker>()) {
        engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*hit.object);
        if (picker->PickAt(canvas ? canvas->ScreenToCanvas(screen) : screen)) picking_ = picker;
    }
    if (!hit.selectable) return;
    if (auto* button = dynamic_cast<engine::Button*>(hit.selectable)) {
        if (engine::UI::Press(*button)) pressed_ = button;
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(hit.selectable)) {
        // Only remembered here; the value flips in PointerUp if the release is on the same toggle.
        if (toggle->IsInteractable()) pressedToggle_ = toggle;
    } else if (auto* slider = dynamic_cast<engine::Slider*>(hit.selectable)) {
        if (slider->IsInteractable()) {
            dragging_ = slider;
            // Moves the value to the pressed point at once, without waiting for motion.
            DragSlider(screen);
        }
    } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(hit.selectable)) {
        if (dropdown->IsInteractable() && !dropdown->options.empty()) openDropdown_ = dropdown;
    }
}

void UiLayer::PointerMove(engine::Engine& engine, glm::vec2 screen) {
    lastPointer_ = screen;
    engine::WidgetHit hit = engine::UI::WidgetAt(engine, screen);
    int option = 0;
    // The open list can reach beyond every widget, so it counts as UI by itself.
    pointerOverUi_ = static_cast<bool>(hit) || DropdownOptionAt(screen, option);
    hovered_ = hit.selectable;
    DragSlider(screen);
    if (engine::ColorPicker* picker = picking_.get()) {
        engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*picker->gameObject());
        glm::vec2 p = canvas ? canvas->ScreenToCanvas(screen) : screen;
        // Keep picking while dragging just past the strip's or the square's edge.
        auto clampInto = [&](engine::RectTransform* area) {
            if (!area) return false;
            engine::Rect r = area->ScreenRect();
            glm::vec2 inner{std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
            // The pointer is pulled to the nearest point of the area if it is at most 40 canvas
            // units away: 10 past the edge still picks the edge, 50 past does not.
            if (glm::length(inner - p) > 40.0f) return false;
            return picker->PickAt(inner);
        };
        // The saturation box is tried first and the hue strip only when the box did not take the
        // point, so one motion changes one of them.
        if (!clampInto(picker->saturationValueBox)) clampInto(picker->hueStrip);
    }
}

void UiLayer::PointerUp(engine::Engine& engine, glm::vec2 screen) {
    lastPointer_ = screen;
    engine::WidgetHit hit = engine::UI::WidgetAt(engine, screen);
    if (engine::Button* button = pressed_.get()) {
        // Compared with what lies under the release point, so sliding off a button before letting
        // go cancels the click while Release still runs.
        bool over = hit.selectable == button;
        engine::UI::Release(*button);
        // A click is a press and a release on the same button, as on a touch screen.
        if (over) engine::UI::Click(*button);
    }
    if (engine::Toggle* toggle = pressedToggle_.get(); toggle && hit.selectable == toggle)
        engine::UI::SetToggle(*toggle, !toggle->isOn());
    // Cleared wherever the release happens, so no press or drag outlives the button being held.
    pressed_ = nullptr;
    pressedToggle_ = nullptr;
    dragging_ = nullptr;
    picking_ = nullptr;
    pointerOverUi_ = static_cast<bool>(hit);
}

void UiLayer::Scroll(engine::Engine& engine, glm::vec2 screen, float wheel) {
    engine::WidgetHit hit = engine::UI::WidgetAt(engine, screen);
    pointerOverUi_ = static_cast<bool>(hit);
    if (!hit) return;
    auto* scroll = hit.object->GetComponentInParent<engine::ScrollRect>();
    if (!scroll || !scroll->content) return;
    engine::RectTransform* view =
        scroll->viewport ? scroll->viewport : scroll->GetComponent<engine::RectTransform>();
    if (!view) return;
    // The height of content that does not fit. With content 900 and view 300 it is 600, so one
    // notch moves the normalised position by 60 / 600 = 0.1.
    float extent = scroll->content->ScreenRect().height - view->ScreenRect().height;
    // Content that fits has nothing to scroll, and a zero extent would divide by zero below.
    if (extent <= 0.0f || !scroll->vertical) return;
    glm::vec2 pos = scroll->normalizedPosition();
    pos.y = std::clamp(pos.y + wheel * kWheelStep / extent, 0.0f, 1.0f);
    scroll->SetNormalizedPosition(pos);
}

// True means the field took the event and the game should not see it.
bool UiLayer::HandleKey(const SDL_Event& event) {
    engine::InputField* field = focused_.get();
    if (!field) return false;
    if (!field->IsInteractable()) {
        // Drops the focus directly instead of through Focus, so a field disabled while being
        // edited gets no closing SetText.
        focused_ = nullptr;
        return false;
    }
    if (event.type == SDL_TEXTINPUT) {
        // Typing changes the text as a player's typing does (onValueChanged per change).
        field->SetText(field->text() + event.text.text);
        return true;
    }
    // Key releases are also taken while a field has focus; event types not handled here are passed
    // on.
    if (event.type != SDL_KEYDOWN) return event.type == SDL_KEYUP;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: {
            std::string text = field->text();
            PopCharacter(text);
            field->SetText(text);
            return true;
        }
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        case SDLK_TAB:
            // Escape ends the edit like Enter and Tab do: the text typed so far is kept.
            Focus(nullptr);
            return true;
        case SDLK_v:
            if (event.key.keysym.mod & KMOD_CTRL) {
                if (char* clip = SDL_GetClipboardText()) {
                    field->SetText(field->text() + clip);
                    // SDL allocates the clipboard string and the caller has to free it.
                    SDL_free(clip);
                }
            }
            // A plain V is taken as well; its letter arrives separately as SDL_TEXTINPUT.
            return true;
        default:
            return true;  // other keys belong to the field while it has focus
    }
}

// The result tells the caller whether the UI used the event up. Motion and releases return false,
// so a drag begun in the game can end over a widget.
bool UiLayer::HandleEvent(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons do nothing in the UI but are held back while the pointer is over it,
            // as found by the last pointer event.
            if (event.button.button != SDL_BUTTON_LEFT) return pointerOverUi_;
            PointerDown(engine,
                        ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            return pointerOverUi_;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            PointerUp(engine,
                      ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            return false;  // releases always reach the game too
        case SDL_MOUSEMOTION:
            PointerMove(engine,
                        ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            return false;
        case SDL_MOUSEWHEEL: {
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The wheel is applied at the last pointer position seen. A flipped direction has its
            // sign turned back, so both settings scroll alike.
            Scroll(engine, lastPointer_, event.wheel.preciseY * flip);
            return pointerOverUi_;
        }
        case SDL_TEXTINPUT:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event);
        default:
            return false;
    }
}

// ---- Drawing ----

void UiLayer::DrawObject(engine::GameObject& object, UiPainter& painter, float scale) {
    if (!object.activeInHierarchy()) return;
    auto* rt = object.GetComponent<engine::RectTransform>();
    bool clipped = false;
    if (rt) {
        engine::Rect rect = rt->ScreenRect();
        auto* selectable = object.GetComponent<engine::Selectable>();
        WidgetState state;
        if (selectable) {
            state.interactable = selectable->IsInteractable();
            state.hovered = hovered_.get() == selectable;
            state.pressed = pressed_.get() == selectable || dragging_.get() == selectable ||
                            pressedToggle_.get() == selectable;
        }
        auto* image = object.GetComponent<engine::Image>();
        if (image && image->enabled()) painter.DrawImage(*image, rect, selectable ? &state : nullptr);

        if (auto* picker = object.GetComponent<engine::ColorPicker>()) {
            if (picker->hueStrip) {
                engine::Rect r = picker->hueStrip->ScreenRect();
                ImVec2 a = painter.Min(r), b = painter.Max(r);
                // Between multiples of a sixth the RGB of a pure hue changes linearly, so six
                // blended bands show the hues without error. Corner colours go clockwise from the
                // top left, hence c1 twice and then c0 twice.
                for (int i = 0; i < 6; ++i) {  // bottom hue 0 to top hue 1, six bands
                    float y0 = b.y - (b.y - a.y) * i / 6.0f, y1 = b.y - (b.y - a.y) * (i + 1) / 6.0f;
                    ImU32 c0 = UiPainter::ToImColor(engine::Color::FromHSV(i / 6.0f, 1, 1));
                    ImU32 c1 = UiPainter::ToImColor(engine::Color::FromHSV((i + 1) / 6.0f, 1, 1));
                    painter.drawList().AddRectFilledMultiColor({a.x, y1}, {b.x, y0}, c1, c1, c0, c0);
                }
                float y = b.y - (b.y - a.y) * picker->hue();
                painter.drawList().AddRect({a.x - 2, y - 3}, {b.x + 2, y + 3}, IM_COL32(255, 255, 255, 255),
                                           2, 0, 2);
            }
            if (picker->saturationValueBox) {
                engine::Rect r = picker->saturationValueBox->ScreenRect();
                ImVec2 a = painter.Min(r), b = painter.Max(r);
                ImU32 hue = UiPainter::ToImColor(engine::Color::FromHSV(picker->hue(), 1, 1));
                // White to the hue from left to right, then clear to black downwards, gives each
                // point its HSV colour. For red, the middle is (1, 0.5, 0.5) after the first layer
                // and (0.5, 0.25, 0.25) after the second.
                painter.drawList().AddRectFilledMultiColor(a, b, IM_COL32_WHITE, hue, hue, IM_COL32_WHITE);
                painter.drawList().AddRectFilledMultiColor(a, b, IM_COL32(0, 0, 0, 0), IM_COL32(0, 0, 0, 0),
                                                           IM_COL32_BLACK, IM_COL32_BLACK);
                ImVec2 m{a.x + (b.x - a.x) * picker->saturation(), b.y - (b.y - a.y) * picker->brightness()};
                // A white ring inside a black one stays visible on both light and dark colours.
                painter.drawList().AddCircle(m, 6 * scale, IM_COL32_WHITE, 16, 2);
                painter.drawList().AddCircle(m, 7 * scale, IM_COL32_BLACK, 16, 1);
            }
        }

        // The plain frame stands in for a missing Image; a button with one has already been drawn
        // by DrawImage.
        if (auto* button = dynamic_cast<engine::Button*>(selectable); button && !image) {
            painter.DrawFrame(rect, UiPainter::StateTint({0.92f, 0.92f, 0.92f, 1}, state),
                              {0.3f, 0.3f, 0.3f, 1});
        } else if (auto* slider = dynamic_cast<engine::Slider*>(selectable)) {
            painter.DrawSlider(*slider, rect, state);
        } else if (auto* toggle = dynamic_cast<engine::Toggle*>(selectable)) {
            painter.DrawToggle(*toggle, rect, state);
        } else if (auto* field = dynamic_cast<engine::InputField*>(selectable)) {
            if (!image)
                painter.DrawFrame(rect, UiPainter::StateTint({1, 1, 1, 1}, state),
                                  focused_.get() == field ? engine::Color{0.2f, 0.5f, 0.95f, 1}
                                                          : engine::Color{0.4f, 0.4f, 0.4f, 1});
            if (!field->textComponent)
                painter.DrawLabel(field->DisplayText(), rect, 22.0f, {0.1f, 0.1f, 0.1f, 1}, 0);
            // Shown in even half seconds: at 0.3 s the product truncates to 0 and the caret shows,
            // at 0.7 s to 1 and it is hidden. Focus resets the time, so it appears at once.
            if (focused_.get() == field && static_cast<int>(caretTime_ * 2.0) % 2 == 0) {
                ImVec2 a = painter.Min(rect), b = painter.Max(rect);
                float x = b.x - 6 * scale;
                painter.drawList().AddLine({x, a.y + (b.y - a.y) * 0.2f}, {x, b.y - (b.y - a.y) * 0.2f},
                                           IM_COL32(30, 30, 30, 255), std::max(1.0f, scale * 1.5f));
            }
        } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(selectable)) {
            if (!image)
                painter.DrawFrame(rect, UiPainter::StateTint({0.95f, 0.95f, 0.95f, 1}, state),
                                  {0.3f, 0.3f, 0.3f, 1});
            if (!dropdown->captionText && !dropdown->options.empty())
                painter.DrawLabel(dropdown->options[static_cast<std::size_t>(dropdown->value())], rect, 22.0f,
                                  {0.1f, 0.1f, 0.1f, 1}, 0);
            ImVec2 a = painter.Min(rect), b = painter.Max(rect);
            // The arrow follows the dropdown's height up to 24 reference pixels: at scale 1 and 40
            // high, s is 8.4.
            float s = std::min(b.y - a.y, 24.0f * scale) * 0.35f;
            ImVec2 c{b.x - s * 2.0f, (a.y + b.y) * 0.5f};
            painter.drawList().AddTriangleFilled({c.x - s, c.y - s * 0.5f}, {c.x + s, c.y - s * 0.5f},
                                                 {c.x, c.y + s * 0.6f}, IM_COL32(60, 60, 60, 255));
        }

        if (auto* text = object.GetComponent<engine::Text>(); text && text->enabled())
            painter.DrawText(*text, rect);

        if (auto* scroll = object.GetComponent<engine::ScrollRect>()) {
            engine::RectTransform* view = scroll->viewport ? scroll->viewport : rt;
            // Pushed after the object's own drawing, so only its children are clipped. The flag
            // makes sure each push is matched by one pop after the children.
            painter.PushClip(view->ScreenRect());
            clipped = true;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) DrawObject(*object.GetChild(i), painter, scale);
    if (clipped) painter.PopClip();
}

void UiLayer::DrawDropdownList(UiPainter& painter) {
    engine::Dropdown* d = openDropdown_.get();
    if (!d || !d->gameObject()->activeInHierarchy() || !d->GetComponent<engine::RectTransform>()) return;
    engine::Rect list = DropdownListRect(*d);
    painter.DrawFrame(list, {0.97f, 0.97f, 0.97f, 1}, {0.3f, 0.3f, 0.3f, 1});
    for (std::size_t i = 0; i < d->options.size(); ++i) {
        // Row 0 is at the top, matching the index DropdownOptionAt computes.
        engine::Rect row{list.x, list.yMax() - kOptionHeight * static_cast<float>(i + 1), list.width,
                         kOptionHeight};
        if (static_cast<int>(i) == d->value())
            painter.drawList().AddRectFilled(painter.Min(row), painter.Max(row),
                                             IM_COL32(200, 222, 250, 255));
        painter.DrawLabel(d->options[i], row, 22.0f, {0.1f, 0.1f, 0.1f, 1}, 0);
    }
}

void UiLayer::Draw(engine::Engine& engine, ImDrawList& drawList) {
    caretTime_ += ImGui::GetIO().DeltaTime;
    canvases_.clear();
    // An object's first Canvas, in hierarchy order.
    const engine::GameObject* previous = nullptr;
    for (const engine::KindedComponent& k : engine.ComponentsOfKinds<engine::Canvas>()) {
        engine::GameObject& o = *k.component->gameObject();
        if (&o == previous) continue;
        previous = &o;
        auto* c = static_cast<engine::Canvas*>(k.component);
        // A canvas nested in another is drawn while walking its root's children; listing it here
        // too would draw it twice.
        if (c->enabled() && o.activeInHierarchy() && engine::Canvas::RootCanvasOf(o) == c)
            canvases_.push_back(c);
    }
    // Higher sortOrder is drawn later and so on top. The stable sort keeps hierarchy order between
    // equal values, so they do not swap from frame to frame.
    std::stable_sort(
        canvases_.begin(), canvases_.end(),
        [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortOrder < b->sortOrder; });
    UiPainter painter(drawList, *fonts_, textures_);
    engine::Canvas* dropdownCanvas =
        openDropdown_ ? engine::Canvas::RootCanvasOf(*openDropdown_.get()->gameObject()) : nullptr;
    for (engine::Canvas* canvas : canvases_) {
        // Canvas reference pixels → screen pixels (the canvas's scale) → window units.
        float scale = canvas->ScaleFactor() / fbScaleY_;
        painter.SetMapping(scale, pixelHeight_ / fbScaleY_);
        DrawObject(*canvas->gameObject(), painter, scale);
        // Drawn after the whole canvas and outside any scroll clip, so the list covers its own
        // canvas but stays under canvases of higher order.
        if (canvas == dropdownCanvas) DrawDropdownList(painter);
    }
}

}  // namespace frontend
