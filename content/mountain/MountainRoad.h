#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Result.h"

namespace content {

/// The mountain map as its bundle describes it ("road.json"): a road given as a chain of pieces
/// (straights, curves and hairpins, each with its grade), what lines it, the valley below and the
/// traffic and cargo data. Checked when the bundle opens; errors name the entry.
struct MountainRoad {
    struct Piece {
        enum class Kind { Straight, Curve, Hairpin };
        Kind kind = Kind::Straight;
        float length = 0.0f;  // straights (m)
        float angle = 0.0f;   // curves and hairpins: change of heading (degrees; + turns toward +x from +z)
        float radius = 0.0f;  // curves and hairpins (m)
        float grade = 0.0f;   // rise per metre along the road
    };
    struct Area {
        glm::vec2 at{0.0f};  // centre (x, z)
        glm::vec2 size{0.0f};
        float height = 0.0f;  // peaks only
    };
    /// One step of the built road: from `from` to `to` (road surface, centre line).
    struct Segment {
        glm::vec3 from{0.0f}, to{0.0f};
        float heading = 0.0f;   // degrees of the chord, 0 along +z
        float turn = 0.0f;      // heading change across this step (degrees)
        float distance = 0.0f;  // along the road at `from` (m)
        bool hairpin = false;
    };

    float width = 9.0f;
    glm::vec2 start{0.0f};
    float startHeight = 10.0f;
    float startHeading = 0.0f;
    float segmentLength = 10.0f;
    float maxTurnPerSegment = 6.0f;
    std::vector<Piece> pieces;
    float barrierHeight = 1.0f, barrierThickness = 0.4f;
    glm::vec3 barrierColour{0.85f};
    float padSize = 40.0f;
    float valleyFloor = 0.0f, valleyMargin = 400.0f;
    Area lake;
    std::vector<Area> fields, peaks;
    int trafficCars = 5, trafficSliderMax = 15;
    float trafficSpeed = 40.0f, trafficPointSpacing = 20.0f;
    std::vector<float> pickups, deliveries;  // distances along the road (m)

    static engine::Result<MountainRoad> Parse(std::string_view json);

    /// The road cut into steps of at most `segmentLength` and `maxTurnPerSegment`, in driving order.
    std::vector<Segment> Segments() const;
    /// The road's length in metres.
    float Length() const;
    /// The centre line's point and heading (degrees) at a distance along the road (clamped).
    glm::vec3 PointAt(const std::vector<Segment>& segments, float distance, float* heading = nullptr) const;
};

}  // namespace content
