#pragma once

#include <string>

namespace frontend {

/// The GLSL sources of the 3D view's passes (OpenGL 3.3 core).
struct SceneShaders {
    /// Lit primitives: sun with shadow map, point lights, projectors, a diffuse texture, sky reflection,
    /// fog; emissive draws skip the lighting.
    static std::string LitVertex();
    static std::string LitFragment();
    /// Depth only, for the shadow map and the depth pre-pass; places vertices exactly as LitVertex does.
    static std::string DepthVertex();
    static std::string DepthFragment();
    /// The sky behind the geometry: one full-screen triangle at the far plane.
    static std::string SkyVertex();
    static std::string SkyFragment();
    static std::string ParticleVertex();
    static std::string ParticleFragment();
};

}  // namespace frontend
