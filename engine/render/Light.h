#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class LightType { Point, Spot, Directional };

/// A light source; it shines along the object's forward (spot, directional).
class Light : public Component {
    VORNIK_COMPONENT(Light)
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    /// Full cone angle in degrees (spot).
    float spotAngle = 30.0f;

    static void Reflect(TypeBuilder<Light>& t) { VORNIK_FIELDS(t, color, intensity, range, spotAngle); }
};

}  // namespace engine
