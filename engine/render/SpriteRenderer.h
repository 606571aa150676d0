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
        t.Base<Renderer>()
            .Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    }
};

}  // namespace engine
