#pragma once

#include <string>

namespace frontend {

/// Most point lights and projectors one lit draw takes.
constexpr int kMaxLitLights = 8;
constexpr int kMaxLitProjectors = 4;

/// What a variant of the lit shader computes.
struct LitFeatures {
    int shadowMode = 0;      // 0 none, 1 one tap, 2 nine taps
    int reflectionMode = 0;  // as RenderQuality::reflectionMode
    int textureMode = 0;     // 0 none, 1 multiplied with the colour, 2 laid over it by its alpha
    bool fog = false;
    bool sky = false;        // fog fades to the sky's horizon instead of the clear colour
    int lightCount = 0;      // point lights, 0..kMaxLitLights
    int projectorCount = 0;  // projectors, 0..kMaxLitProjectors
    /// A small number naming the variant.
    int Key() const;
    /// Lit per vertex: nothing in the variant varies faster over a primitive than the sun's diffuse term.
    /// (A draw with point lights stays wholly per pixel: lighting only them per pixel over the rest
    /// lit per vertex was slower in the City, not faster: more values to interpolate per triangle.)
    bool VertexLit() const { return lightCount == 0 && projectorCount == 0 && reflectionMode == 0; }
};

/// The GLSL sources of the 3D view's passes (OpenGL 3.3 core).
struct SceneShaders {
    /// Lit primitives: sun with shadow map, point lights, projectors, a diffuse texture, sky reflection,
    /// fog; emissive draws skip the lighting. A variant with no lights, projectors or reflection is lit
    /// per vertex (the shadow stays per pixel).
    static std::string LitVertex(const LitFeatures& features);
    static std::string LitFragment(const LitFeatures& features);
    /// Depth only, for the shadow map; places vertices exactly as LitVertex does.
    static std::string DepthVertex();
    static std::string DepthFragment();
    /// The sky behind the geometry: one full-screen triangle at the far plane.
    static std::string SkyVertex();
    static std::string SkyFragment();
    static std::string UpscaleVertex();
    static std::string UpscaleFragment();
    static std::string ParticleVertex();
    static std::string ParticleFragment();
};

}  // namespace frontend
