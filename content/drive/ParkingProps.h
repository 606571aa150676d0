#pragma once

#include "content/drive/DressingMesh.h"

namespace content {

/// Low-poly shapes of the parking course, built once per map load and shared by every object that
/// draws them. Each stands on the ground at the origin, its front along +z.
struct ParkingProps {
    /// A parked car 1.9 m wide, 4.4 m long and 1.4 m high: the painted body (lower body and roof)
    /// and the dark parts (glazing, tyres, bumpers).
    static DressingMesh CarBody();
    static DressingMesh CarDark();
    /// A traffic cone 0.7 m high on its square foot, and its white reflective band.
    static DressingMesh Cone();
    static DressingMesh ConeBand();
    /// Bands `pitch` wide every other `pitch`, centred along a barrier or wall of `size` on the origin,
    /// standing a little proud of its long faces.
    static DressingMesh Stripes(glm::vec3 size, float pitch);
    /// The arrow over the target bay, pointing down, 1.6 m long.
    static DressingMesh Arrow();
};

}  // namespace content
