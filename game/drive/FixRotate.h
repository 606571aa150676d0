#pragma once

#include <glm/vec3.hpp>

#include "engine/reflect/Reflect.h"

namespace game {

/// Spins its object one full turn per second about its forward (z) axis: every frame the z angle
/// of `rotateEular` grows by 360 x frame time and the world rotation is set from the three angles.
class FixRotate : public engine::Component {
    VORNIK_COMPONENT(FixRotate)
public:
    /// Angles in degrees (x, y, z).
    glm::vec3 rotateEular{0.0f};
    void Update() override;
    static void Reflect(engine::TypeBuilder<FixRotate>& t) { VORNIK_FIELDS(t, rotateEular); }
};

}  // namespace game
