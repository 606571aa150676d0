#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "content/drive/city/CityMesh.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::city {

/// What a merged mesh is drawn with.
enum class Layer {
    Solid,   // lit, casts shadows (buildings and the places' large pieces)
    Detail,  // lit, casts shadows, drawn only near the camera (lamps, trees, parked cars, benches)
    Ground,  // lit, flat on the ground: no shadow of its own (pavements, kerbs, markings, grass)
    Glow,    // the street lights' glowing heads and the lit windows, shown only at night
    Pools,   // pools of lamp light on the ground, shown only at night (blended)
};

/// The city's static dressing as it is laid out: triangles sorted into one mesh per 200-m cell of the
/// map and layer (walls and lit windows per quarter of a cell, the near detail per sixteenth), all in the
/// one city picture (so that a block draws in a few calls and pieces out of view are dropped whole), the
/// collider boxes the car can hit, and the building footprints for the minimap.
/// Finish() turns it all into scene objects.
class CityCanvas {
public:
    /// The mesh of `layer` in the cell holding `at`.
    CityMesh& Mesh(glm::vec3 at, Layer layer);
    /// A static box the car collides with, from `min` to `max`.
    void Collider(glm::vec3 min, glm::vec3 max);
    /// A building: its collider box and its footprint on the minimap (under "Blocks").
    void Building(glm::vec3 min, glm::vec3 max);
    const std::vector<std::pair<glm::vec3, glm::vec3>>& colliders() const { return colliders_; }

    /// What Finish made for the switches: the night's objects (glowing lamp heads and windows, pools of
    /// light), inactive, each holding a switched-off light; and each cell's detail with the cell's
    /// square (x0, z0, x1, z1) on the ground.
    struct Made {
        std::vector<engine::GameObject*> night;
        std::vector<std::pair<engine::GameObject*, glm::vec4>> details;
    };
    /// Makes the objects: "CityDressing" with a child per cell holding its meshes and colliders, and a
    /// "Building" per footprint under "Blocks".
    Made Finish(engine::Scene& scene);

private:
    std::map<std::tuple<int, int, int, Layer>, CityMesh> meshes_;
    std::vector<std::pair<glm::vec3, glm::vec3>> colliders_;
    std::vector<std::pair<glm::vec3, glm::vec3>> buildings_;
};

}  // namespace content::city
