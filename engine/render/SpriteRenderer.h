#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a sprite (by name) in the world, tinted by color.
class SpriteRenderer : public Renderer {
    VORNIK_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    static void Reflect(TypeBuilder<SpriteRenderer>& t) {
        t.Base<Renderer>();
        VORNIK_FIELDS(t, sprite, color, flipX, flipY);
    }
};

}  // namespace engine
