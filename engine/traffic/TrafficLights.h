#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Renderer;

/// What a lamp head shows to the cars that face it.
enum class TrafficSignal { Green, Amber, Red };

/// The traffic lights of one junction (the object stands at its centre). The cars along the
/// object's forward axis (axis 0, north-south when unrotated) and those across it (axis 1) take
/// turns: green, amber, all red, then the other axis green, amber, all red. `offset` shifts this
/// junction's cycle so that neighbouring junctions do not change in step. The lamp renderers
/// given with AddLamp are lit (bright colour) or dark as the phase changes; nothing else is drawn.
class TrafficLights : public Component {
    VORNIK_COMPONENT(TrafficLights)
public:
    float greenTime = 12.0f;
    float amberTime = 3.0f;
    float allRedTime = 2.0f;
    /// Seconds this junction's cycle is ahead of the game clock.
    float offset = 0.0f;

    /// Seconds of a whole cycle (both axes).
    float CycleLength() const;
    /// What the cars of `axis` (0 or 1) see at `time` (seconds of the game clock).
    TrafficSignal SignalAt(int axis, float time) const;
    /// The axis a car heading `heading` drives along.
    int AxisOf(const glm::vec3& heading) const;
    /// What a car heading `heading` sees now.
    TrafficSignal SignalFor(const glm::vec3& heading) const;
    /// Seconds until the signal of `axis` changes, from `time`.
    float TimeToChange(int axis, float time) const;

    /// A lamp head seen by the cars of `axis`: lit while that axis shows `colour`.
    void AddLamp(int axis, TrafficSignal colour, Renderer* renderer);
    /// The colour of a lamp of `colour`, lit or dark.
    static Color LampColour(TrafficSignal colour, bool lit);

    void OnEnable() override;
    void Update() override;
    static void Reflect(TypeBuilder<TrafficLights>& type);

private:
    struct Lamp {
        int axis;
        TrafficSignal colour;
        Ref<Renderer> renderer;
    };
    // Seconds into the cycle as `axis` sees it (its green first), and the green and amber lengths.
    float PhaseTime(int axis, float time, float& green, float& amber) const;
    void ShowLamps(bool force);
    std::vector<Lamp> lamps_;
    TrafficSignal shown_[2] = {TrafficSignal::Red, TrafficSignal::Red};
};

}  // namespace engine
