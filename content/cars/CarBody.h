#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/render/TriangleMesh.h"

namespace content {

struct CarSheet;

/// The kinds of body the generator knows; each reads at a glance by its side profile.
enum class BodyType { Hatchback, Saloon, Coupe, Estate, Suv, Pickup, Van, Taxi, Police, Bus };

/// The type named in the cars file ("hatchback", "saloon", "coupe", "estate", "suv", "pickup", "van",
/// "taxi", "police", "bus"); empty when the name is none of them.
std::optional<BodyType> BodyTypeNamed(std::string_view name);

/// How a car's body is drawn, from the cars file's "shape": the type and the car's own proportions
/// (heights in metres above the ground, the rest fractions).
struct BodyShape {
    BodyType type = BodyType::Saloon;
    float roof = 1.40f;    ///< roof height
    float belt = 0.92f;    ///< waist line (bottom of the side windows)
    float bonnet = 0.95f;  ///< bonnet height at the windscreen
    float nose = 0.78f;    ///< top of the nose
    float deck = 1.00f;    ///< boot lid (or bed rim) height
    float sill = 0.24f;    ///< underside of the body
    float rake = 0.5f;     ///< windscreen slope, 0 upright .. 1 flat
    float tumble = 0.80f;  ///< roof width as a fraction of the body width
    float cabin = 0.0f;    ///< cabin moved forward (+) or back (-), fraction of the length
};

/// Places on the generated body that the template hangs parts on (car space: +x left, +z front).
struct CarBodyLayout {
    float frontZ = 2.0f, rearZ = -2.0f, halfWidth = 0.9f;
    float roofY = 1.4f, beltY = 0.9f, sillY = 0.24f;
    float bonnetY = 0.9f;  ///< bonnet top at the middle of the bonnet
    float deckY = 1.0f;    ///< boot top near the rear
    float windscreenZ = 1.0f, roofFrontZ = 0.4f, roofRearZ = -0.6f, rearWindowZ = -1.2f;
    glm::vec3 seat{0.36f, 0.45f, -0.2f};  ///< driver's seat cushion
    glm::vec3 eye{0.36f, 1.2f, -0.1f};    ///< driver's eye
    glm::vec3 steeringWheel{0.36f, 0.95f, 0.3f};
    glm::vec3 dashboard{0.0f, 0.9f, 0.55f};  ///< dashboard centre
};

/// The surfaces of a generated body, in car space: the painted hull and door mirrors, its glazing (the
/// hull and the four panes together close the body), the dark trim (bumpers, grille, sills, door
/// lines), the lamps and the cabin lining (empty on a coarse body).
struct CarBodyMeshes {
    engine::TriangleMeshPtr paint, mirrors;
    engine::TriangleMeshPtr windscreen, rearWindow, leftWindows, rightWindows;
    engine::TriangleMeshPtr trim, headLamps, tailLamps, lining;
};

/// How finely a body is lofted: the player's cars are seen close up and from inside; the traffic's
/// coarse body keeps the silhouette, the glass and the lamps with fewer sections and no lining.
enum class BodyDetail { Full, Coarse };

/// The layout of the body described by `sheet` (cheap: no meshes).
CarBodyLayout LayoutCarBody(const CarSheet& sheet);
/// Lofts the body of `sheet`: cross sections along the side profile, arches over the wheels.
std::shared_ptr<const CarBodyMeshes> BuildCarBody(const CarSheet& sheet,
                                                  BodyDetail detail = BodyDetail::Full);

}  // namespace content
