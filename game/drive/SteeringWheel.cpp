/*
 * Turns a mouse drag or a touch on the wheel into a steering value measured against maxAngle. Each
 * Update first settles who holds the wheel, then either adds the pointer's turn about the centre
 * to the angle or lets the angle run back to zero, and last writes the rotation, the knob and the
 * controls' input. The holder, the last pointer angle and the wheel angle carry over between
 * frames.
 */
#include "game/drive/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/DrivingControls.h"

namespace game {
namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;

// The shortest turn from one angle to another, in -180..180.
float Turn(float from, float to) {
    // From 170 to -170 the sum is 200, which gives 20: crossing the bottom counts as a small turn,
    // not as -340. Adding 540 keeps the fmod operand positive for two angles within -180..180.
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

}  // namespace

void SteeringWheel::Start() {
    if (!Controls) Controls = GetComponentInParent<engine::DrivingControls>();
}

// Lets go and clears the input, or the controls would keep the last steering value after the wheel
// is hidden.
void SteeringWheel::OnDisable() {
    holder_.reset();
    angle = 0.0f;
    if (Controls) Controls->steeringWheelInput = 0.0f;
}

// Climbs from the widget that was hit through its parents, so a hit on a child such as the knob
// counts as the wheel.
bool SteeringWheel::OverWheel(glm::vec2 screenPoint) {
    engine::WidgetHit hit = engine::UI::WidgetAt(engine(), screenPoint);
    for (engine::GameObject* o = hit.object; o;
         o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        if (o == gameObject()) return true;
    return false;
}

float SteeringWheel::PointerAngle(glm::vec2 screenPoint) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(*gameObject());
    if (!rect || !canvas) return 0.0f;
    const glm::vec2 d = canvas->ScreenToCanvas(screenPoint) - rect->ScreenRect().center();
    // Clockwise from straight up, as a wheel turns to the right.
    return std::atan2(d.x, d.y) * kDegrees;
}

void SteeringWheel::Update() {
    const engine::Input& in = engine::Input::Of(engine());
    const float dt = engine().time().deltaTime();
    const auto* own = GetComponent<engine::RectTransform>();
    std::optional<glm::vec2> point;
    if (holder_) {
        // A holder of -1 is the mouse; other values are finger ids.
        if (*holder_ < 0) {
            if (in.GetMouseButton(0)) point = in.mousePosition();
        } else {
            for (const engine::Touch& t : in.touches())
                if (t.fingerId == *holder_ && t.phase != engine::TouchPhase::Ended &&
                    t.phase != engine::TouchPhase::Canceled)
                    point = t.position;
        }
        // Release is handled in this frame, so the wheel starts back at once; a new grab is looked
        // for from the next frame on.
        if (!point) holder_.reset();
    } else {
        if (in.GetMouseButtonDown(0) && OverWheel(in.mousePosition())) {
            holder_ = -1;
            point = in.mousePosition();
        }
        for (const engine::Touch& t : in.touches())
            if (!holder_ && t.phase == engine::TouchPhase::Began && OverWheel(t.position)) {
                holder_ = t.fingerId;
                point = t.position;
            }
        // Starting from the grab angle makes the first turn zero, so the wheel does not jump to
        // the pointer.
        if (point) lastPointerAngle_ = PointerAngle(*point);
    }
    if (holder_ && point) {
        const float now = PointerAngle(*point);
        // Turns add up frame by frame, so the angle can pass 180 degrees when maxAngle allows it.
        // The pointer angle moves on even at the limit, so turning back takes effect at once.
        angle = std::clamp(angle + Turn(lastPointerAngle_, now), -maxAngle, maxAngle);
        lastPointerAngle_ = now;
    } else {
        const float step = returnSpeed * dt;
        // The max and min stop the return exactly at zero instead of swinging past it.
        angle = angle > 0.0f ? std::max(0.0f, angle - step) : std::min(0.0f, angle + step);
    }
    transform()->SetLocalEulerAngles({0.0f, 0.0f, -angle});
    // The knob on the rim shows the turn (the interface draws no rotated images).
    if (engine::GameObject* knob = gameObject()->Find("Knob"))
        if (auto* rect = knob->GetComponent<engine::RectTransform>(); rect && own) {
            // Keeps the knob inside the rim: a wheel 200 high with a knob 40 high gives 100 - 20 =
            // 80, and at 90 degrees the knob sits at (80, 0).
            const float radius = own->sizeDelta.y * 0.5f - rect->sizeDelta.y * 0.5f;
            const float a = angle / kDegrees;
            rect->anchoredPosition = {std::sin(a) * radius, std::cos(a) * radius};
        }
    if (Controls) Controls->steeringWheelInput = maxAngle > 0.0f ? angle / maxAngle : 0.0f;
}

void SteeringWheel::Reflect(engine::TypeBuilder<SteeringWheel>& t) {
    VORNIK_FIELDS(t, Controls, maxAngle, returnSpeed, angle);
}

}  // namespace game
