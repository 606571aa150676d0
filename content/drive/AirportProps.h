#pragma once

#include <glm/vec3.hpp>

#include "content/drive/DressingMesh.h"

namespace content {

/// The airport's vehicles as low-poly meshes, sorted by paint so that every plane and service vehicle
/// of the map shares a handful of merged meshes. Each Add* puts one vehicle standing on the ground at
/// `at`, its nose along `yaw` (degrees, 0 = +z).
struct AirportProps {
    DressingMesh white;   ///< fuselages, wings, truck cabs and tanks
    DressingMesh livery;  ///< tail fins, engine cowls, stripes
    DressingMesh dark;    ///< windows, tyres, landing gear
    DressingMesh yellow;  ///< tugs and ground equipment

    /// A narrow-body airliner: 37 m long, 34 m span, fuselage bottom 2 m above the ground.
    void AddAirliner(glm::vec3 at, float yaw);
    /// A baggage tug pulling `carts` baggage carts behind it.
    void AddBaggageTrain(glm::vec3 at, float yaw, int carts);
    void AddFuelTruck(glm::vec3 at, float yaw);
    /// A stair truck whose stairs climb forward to a door 3.5 m up.
    void AddStairTruck(glm::vec3 at, float yaw);
};

/// What a car cannot drive through on a parked airliner (fuselage above 2 m, engines, landing gear),
/// as boxes in the plane's own frame (forward +z, ground at y = 0).
struct AirlinerBox {
    glm::vec3 centre, size;
};
inline constexpr AirlinerBox kAirlinerBoxes[] = {
    {{0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 36.0f}},  // fuselage
    {{5.8f, 2.2f, 1.5f}, {2.1f, 2.1f, 4.2f}},   // right engine
    {{-5.8f, 2.2f, 1.5f}, {2.1f, 2.1f, 4.2f}},  // left engine
    {{0.0f, 1.0f, 14.5f}, {0.6f, 2.0f, 0.8f}},  // nose gear
    {{0.0f, 1.1f, -1.5f}, {7.6f, 2.2f, 1.4f}},  // main gear
};

}  // namespace content
