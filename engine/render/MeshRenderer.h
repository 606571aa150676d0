#pragma once

#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/TriangleMesh.h"

namespace engine {

/// The shape a MeshRenderer draws: a primitive, a named mesh or a triangle mesh made in code, with a
/// size and free parameters (e.g. "radius", "segments", "wheelbase") that the frontend reads.
struct MeshShape {
    enum class Kind { None, Cube, Sphere, Cylinder, Capsule, Plane, Quad, Named, Mesh };
    Kind kind = Kind::Cube;
    /// Mesh asset name for Kind::Named (e.g. "cars/sedan_body").
    std::string meshName;
    /// The triangles for Kind::Mesh, in the object's local space scaled by `size`.
    TriangleMeshPtr mesh;
    glm::vec3 size{1.0f};
    std::map<std::string, float, std::less<>> parameters;
};

/// Draws a shape with the renderer's materials.
class MeshRenderer : public Renderer {
    VORNIK_COMPONENT(MeshRenderer)
public:
    MeshShape shape;

    static void Reflect(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }
};

}  // namespace engine
