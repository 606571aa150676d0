/*
 * Works out a two-axis signal cycle from the clock and paints the lamps to match. PhaseTime turns
 * a time into seconds since the axis's green began, and SignalAt and TimeToChange read their
 * answers from that. No phase is stored: shown_ only remembers what the lamps last displayed, so
 * that Update can skip repainting.
 */
#include "engine/traffic/TrafficLights.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

float TrafficLights::CycleLength() const {
    return 2.0f * (std::max(greenTime, 0.1f) + std::max(amberTime, 0.0f) + std::max(allRedTime, 0.0f));
}

float TrafficLights::PhaseTime(int axis, float time, float& green, float& amber) const {
    // The floor keeps the cycle above zero, since fmod by zero gives NaN. CycleLength must clamp
    // the same way, or TimeToChange goes wrong during red.
    green = std::max(greenTime, 0.1f);
    amber = std::max(amberTime, 0.0f);
    const float half = green + amber + std::max(allRedTime, 0.0f);
    float s = std::fmod(time + offset, 2.0f * half);
    // fmod keeps the sign of its first argument, so a negative offset can land below zero: in a 34
    // s cycle, -5 becomes 29.
    if (s < 0.0f) s += 2.0f * half;
    // Axis 0 has the first half of the cycle, axis 1 the second.
    return axis == 0 ? s : std::fmod(s + half, 2.0f * half);
}

TrafficSignal TrafficLights::SignalAt(int axis, float time) const {
    float green = 0.0f, amber = 0.0f;
    const float s = PhaseTime(axis, time, green, amber);
    if (s < green) return TrafficSignal::Green;
    if (s < green + amber) return TrafficSignal::Amber;
    return TrafficSignal::Red;
}

float TrafficLights::TimeToChange(int axis, float time) const {
    float green = 0.0f, amber = 0.0f;
    const float s = PhaseTime(axis, time, green, amber);
    if (s < green) return green - s;
    if (s < green + amber) return green + amber - s;
    // Red lasts to the end of the axis's own cycle. With the default times, axis 0 at 20 s has 34
    // - 20 = 14 s left.
    return CycleLength() - s;
}

int TrafficLights::AxisOf(const glm::vec3& heading) const {
    const glm::vec3 f = transform()->forward();
    // Both values scale with the same lengths, so heading need not be normalised. Opposite
    // directions share an axis, and a tie goes to axis 0.
    const float along = std::abs(f.x * heading.x + f.z * heading.z);
    const float across = std::abs(f.z * heading.x - f.x * heading.z);
    return along >= across ? 0 : 1;
}

TrafficSignal TrafficLights::SignalFor(const glm::vec3& heading) const {
    return SignalAt(AxisOf(heading), engine().time().time());
}

void TrafficLights::AddLamp(int axis, TrafficSignal colour, Renderer* renderer) {
    if (!renderer) return;
    lamps_.push_back(Lamp{axis != 0 ? 1 : 0, colour, Ref<Renderer>(renderer)});
    // Painted at once, because ShowLamps(false) returns early until a signal changes.
    renderer->material()->SetColor(LampColour(colour, shown_[axis != 0 ? 1 : 0] == colour));
}

Color TrafficLights::LampColour(TrafficSignal colour, bool lit) {
    switch (colour) {
        case TrafficSignal::Green:
            return lit ? Color(0.25f, 1.0f, 0.45f, 1.0f) : Color(0.04f, 0.16f, 0.07f, 1.0f);
        case TrafficSignal::Amber:
            return lit ? Color(1.0f, 0.72f, 0.1f, 1.0f) : Color(0.2f, 0.14f, 0.03f, 1.0f);
        case TrafficSignal::Red:
            break;
    }
    return lit ? Color(1.0f, 0.15f, 0.1f, 1.0f) : Color(0.2f, 0.04f, 0.03f, 1.0f);
}

void TrafficLights::ShowLamps(bool force) {
    const float now = engine().time().time();
    const TrafficSignal signals[2] = {SignalAt(0, now), SignalAt(1, now)};
    if (!force && signals[0] == shown_[0] && signals[1] == shown_[1]) return;
    shown_[0] = signals[0];
    shown_[1] = signals[1];
    // Only on a change: a handful of colour writes every few seconds.
    for (const Lamp& lamp : lamps_)
        if (Renderer* renderer = lamp.renderer.get())
            renderer->material()->SetColor(LampColour(lamp.colour, shown_[lamp.axis] == lamp.colour));
}

void TrafficLights::OnEnable() {
    ShowLamps(true);
}

void TrafficLights::Update() {
    ShowLamps(false);
}

void TrafficLights::Reflect(TypeBuilder<TrafficLights>& t) {
    using L = TrafficLights;
    t.Field("greenTime", &L::greenTime).Field("amberTime", &L::amberTime).Field("allRedTime", &L::allRedTime);
    t.Field("offset", &L::offset);
}

}  // namespace engine
