#pragma once

#include <glm/vec3.hpp>

#include "engine/reflect/Reflect.h"

namespace game {

/// The arrow over a parking bay: bobs half a unit up and down around where it was placed, one
/// second each way.
class ArrowPark : public engine::Component {
    VORNIK_COMPONENT(ArrowPark)
public:
    glm::vec3 Uper{0.0f};
    glm::vec3 Downer{0.0f};

    void Start() override;
    void Update() override;
    static void Reflect(engine::TypeBuilder<ArrowPark>& t) { VORNIK_FIELDS(t, Uper, Downer); }
};

}  // namespace game
