#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/drive/NightLamps.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::city {

/// Where the city's jobs are done on its roads, the places dressed round them: the cargo pickups (each
/// gets a depot), the fuel points (a fuel station each) and the repair point (the garage). They are the
/// jobs' own points, on a north-south road's centre line between two junctions.
struct JobPlace {
    enum Kind { Depot, FuelStation, Garage } kind;
    float x, z;
};
const std::vector<JobPlace>& JobPlaces();

/// Dresses the city: pavements and kerbs, road markings, blocks of buildings with shops, parked cars,
/// lamps and trees, a park, a square and the job places; "CityDressing" (merged meshes and colliders per
/// block), a "Building" per footprint under "Blocks" for the minimap, and "CityLights", which lights the
/// lamps and windows when the map opens at night.
void AddCityDressing(engine::Scene& scene);

/// The night switch, the same rule as the other maps' lamps: night comes from the real clock (19:00 to
/// 05:59) when the real-time sun is on ("LRealTime" 1); with it off the City is always in daylight.
/// At night it shows the glowing lamp heads, lit windows and pools of light, darkens the streets, walls
/// and ground, dims the suns to moonlight and gives the main camera a night sky.
class CityLights : public engine::Component {
    VORNIK_COMPONENT(CityLights)
public:
    /// The map's ordinary sun (dimmed at night).
    engine::GameObject* Sun = nullptr;
    /// The night's objects, inactive until it is dark.
    std::vector<engine::GameObject*> night;
    /// Whether the City shows the night.
    bool isNight = false;
    /// The local hour 0..23; the real clock unless set otherwise.
    std::function<int()> clockHour = NightLamps::LocalHour;

    void Start() override;
    /// Turns the City to night (once; a second call changes nothing).
    void ShowNight();
    static void Reflect(engine::TypeBuilder<CityLights>& t) {
        VORNIK_FIELDS(t, Sun, night, isNight);
        t.Op("ShowNight", &CityLights::ShowNight);
    }
};

/// Far blocks draw cheaper: each cell's detail (lamps, trees, parked cars, benches, roof clutter) is
/// shown only while the main camera is within `drawDistance` of the cell's square.
class CityDetail : public engine::Component {
    VORNIK_COMPONENT(CityDetail)
public:
    float drawDistance = 70.0f;
    /// Each cell's detail object and its square on the ground (x0, z0, x1, z1).
    std::vector<engine::GameObject*> cells;
    std::vector<glm::vec4> squares;

    void Update() override;
    /// Shows and hides the details for a camera at `at`.
    void ShowAround(glm::vec3 at);
    static void Reflect(engine::TypeBuilder<CityDetail>& t) { VORNIK_FIELDS(t, drawDistance, cells); }

private:
    static constexpr int kFramesBetweenLooks = 8;
    int frames_ = 0;
};

}  // namespace content::city
