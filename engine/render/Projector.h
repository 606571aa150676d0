#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"

namespace engine {

/// Projects a material onto the surfaces in front of it (along forward), e.g. a car's shadow blob.
class Projector : public Component {
    VORNIK_COMPONENT(Projector)
public:
    MaterialPtr material;
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 1.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;

    static void Reflect(TypeBuilder<Projector>& t) { VORNIK_FIELDS(t, fieldOfView, orthographicSize); }
};

}  // namespace engine
