#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Light;
}

namespace content {

/// The lamps of a map (runway and taxiway lights, floodlights, lamp posts, lit windows), lit at night
/// and dark by day. Night comes from the real clock when the real-time sun setting ("LRealTime") is
/// on; with it off the map is always in daylight. At night the sun also sinks to moonlight and the
/// sky darkens. Decided when the scene starts.
class NightLamps : public engine::Component {
    VORNIK_COMPONENT(NightLamps)
public:
    /// The lights switched with the night (off in the scene).
    std::vector<engine::Light*> Lamps;
    /// Objects shown only at night (lit windows in front of the glass), inactive in the scene.
    std::vector<engine::GameObject*> NightOnly;
    /// The map's sun ("Sun"), dimmed at night.
    engine::Light* Sun = nullptr;
    /// The local hour 0..23; the real clock unless set otherwise (tests).
    std::function<int()> clockHour = LocalHour;
    /// The map shows the night.
    bool isNight = false;

    void Start() override;
    /// Decides again from the setting and the clock.
    void Refresh();
    /// Night (lamps on, moonlight, dark sky) or day (lamps off, the sun as built).
    void ShowNight(bool night);

    /// Whether the setting and the hour make it night: the setting on (1) and the hour from 19:00 to
    /// 05:59.
    static bool IsNight(int realTimeSetting, int hour);
    /// The local hour of the real clock.
    static int LocalHour();

    static void Reflect(engine::TypeBuilder<NightLamps>& t) {
        t.Field("isNight", &NightLamps::isNight)
            .Op("ShowNight", &NightLamps::ShowNight)
            .Op("Refresh", &NightLamps::Refresh);
    }

private:
    bool dayKept_ = false;
    engine::Color daySunColor_, dayBackground_;
    float daySunIntensity_ = 1.0f;
};

}  // namespace content
