/*
 * Builds the GLSL 3.30 source text for the renderer's passes: lit primitives, depth only, sky,
 * upscaling and particles. It returns strings and makes no OpenGL calls, so compiling, linking and
 * setting uniforms are left to the caller. Most stages are complete constants. The lit pair is put
 * together for each feature set from a block of defines, the shared sky gradient and the stage's
 * code, and both stages must be built from the same features for their interfaces to match. An
 * integer key folds a feature set into one number, so built variants can be told apart.
 */
#include "frontend/render/SceneShaders.h"

namespace frontend {
namespace {

// The sky's colours by direction, shared by the sky pass, the reflections and the fog: the camera's
// background colour at the zenith, a pale haze at the horizon, a dark ground below.
constexpr const char* kSkyGradient = R"(
uniform vec3 uSkyColor;
vec3 SkyGradient(vec3 dir) {
    vec3 horizon = mix(uSkyColor, vec3(0.85, 0.88, 0.92), 0.5);
    vec3 ground = vec3(0.22, 0.21, 0.2);
    return dir.y >= 0.0 ? mix(horizon, uSkyColor * 0.9, sqrt(dir.y)) : mix(horizon, ground, sqrt(-dir.y));
}
)";

// The lit vertex shader's start; its defines and the sky gradient come before it.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColor;
layout(location = 11) in float iReflection;
layout(location = 12) in float iEmissive;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;  // normalised
uniform vec3 uAmbient;
uniform float uFogFar;
invariant gl_Position;
out vec3 vLightSpace;  // the shadow map's coordinates: texture in xy, depth in z (0..1)
out vec2 vUv;
flat out vec4 vColor;
flat out float vEmissive;
#if VERTEX_LIT
// The cosine between the front face and the sun (the back face of a flat piece, seen from behind, takes
// its negative), and the fog's colour with the offset to the camera (whose length sets the fog per pixel).
out float vDiffuse;
#if FOG
out vec3 vFogColor;
out vec3 vToCamera;
#endif
// The light that does not depend on the pixel (rgb: the ambient, or a lamp's own glow) and how much of
// the sun's there is (a: none on a switched-on lamp); a lamp's lift above its colour.
flat out vec4 vLamp;
flat out float vGlow;
#else
out vec3 vWorld;
out vec3 vNormal;
flat out float vReflection;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(iNormalMatrix * aNormal);
    vLightSpace = (uLightViewProj * world).xyz * 0.5 + 0.5;
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = iColor;
    vEmissive = iEmissive;
#if VERTEX_LIT
    vLamp = vec4(mix(uAmbient, vec3(1.5), iEmissive), 1.0 - iEmissive);
    vGlow = 0.15 * iEmissive;
    // Without point lights, projectors and reflections the light varies smoothly over a primitive
    // (exactly not at all over a box's face or a plane): worked out per vertex, not per pixel.
    vDiffuse = dot(normal, -uSunDir);
#if FOG
    // The fog's colour varies slowly and is taken per vertex; its amount is worked out per pixel from
    // the interpolated offset to the camera (a long road's far corners are deep in the fog, its near
    // part is not).
    vec3 toCamera = uCameraPos - world.xyz;
    vToCamera = toCamera;
#if SKY
    vec3 v = toCamera / max(length(toCamera), 0.0001);
    vFogColor = SkyGradient(vec3(-v.x, max(-v.y, 0.0), -v.z));
#else
    vFogColor = uSkyColor;
#endif
#endif
#else
    vWorld = world.xyz;
    vNormal = normal;
    vReflection = iReflection;
#endif
    gl_Position = uViewProj * world;
}
)";

// These inputs mirror the lit vertex shader's outputs under the same VERTEX_LIT and FOG
// conditions; change both sides together or the program will not link. The light and projector
// arrays are guarded because GLSL does not allow an array of size zero. uSkyColor is left out on
// purpose: the gradient text that follows this head declares it.
constexpr const char* kLitFragmentHead = R"(
in vec3 vLightSpace;
in vec2 vUv;
flat in vec4 vColor;
flat in float vEmissive;
#if VERTEX_LIT
in float vDiffuse;
#if FOG
in vec3 vFogColor;
in vec3 vToCamera;
#endif
flat in vec4 vLamp;
flat in float vGlow;
#else
in vec3 vWorld;
in vec3 vNormal;
flat in float vReflection;
#endif
uniform vec3 uCameraPos;
uniform vec3 uSunDir;  // normalised
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uFogFar;
uniform sampler2D uShadowMap;
uniform sampler2D uDiffuse;
#if LIGHT_COUNT > 0
uniform vec3 uLightPos[LIGHT_COUNT];
uniform vec3 uLightColor[LIGHT_COUNT];
uniform float uLightRange[LIGHT_COUNT];
#endif
#if PROJECTOR_COUNT > 0
uniform vec3 uProjPos[PROJECTOR_COUNT];
uniform vec3 uProjDir[PROJECTOR_COUNT];
uniform vec3 uProjRight[PROJECTOR_COUNT];
uniform vec3 uProjUp[PROJECTOR_COUNT];
uniform vec3 uProjColor[PROJECTOR_COUNT];
uniform vec4 uProjShape[PROJECTOR_COUNT];  // range, tangent of the half angle, orthographic (0/1), half size
#endif
out vec4 fragColor;
)";

// One plain fetch per tap: on llvmpipe a comparing sampler with linear filtering (sampler2DShadow)
// makes the lit passes slower than this, not faster.
constexpr const char* kLitFragmentBody = R"(
float ShadowAt(vec2 uv, float depth) {
    return depth - 0.0015 > texture(uShadowMap, uv).r ? 0.0 : 1.0;
}

// How much of the sun reaches this point; `facing` is the cosine between the surface and the sun.
float Shadow(float facing) {
#if SHADOW_MODE == 0
    return 1.0;
#else
    // The sun's projection is orthographic: no divide by w.
    vec3 p = vLightSpace;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = max(0.002 * (1.0 - facing), 0.0005);
    float depth = p.z - bias;
#if SHADOW_MODE == 1
    return ShadowAt(p.xy, depth);
#else
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += ShadowAt(p.xy + vec2(x, y) * texel, depth);
    return sum / 9.0;
#endif
#endif
}

#if PROJECTOR_COUNT > 0
// Light a projector throws on this point: full inside its cone or box, soft at the edge, fading with
// distance, brighter where the surface faces it.
vec3 Projected(int i, vec3 n) {
    vec3 d = vWorld - uProjPos[i];
    float along = dot(d, uProjDir[i]);
    vec4 shape = uProjShape[i];
    if (along <= 0.0 || along > shape.x) return vec3(0.0);
    vec2 across = vec2(dot(d, uProjRight[i]), dot(d, uProjUp[i]));
    float edge, facing;
    if (shape.z > 0.5) {
        edge = 1.0 - smoothstep(0.6, 1.0, max(abs(across.x), abs(across.y)) / shape.w);
        facing = max(dot(n, -uProjDir[i]), 0.0);
    } else {
        edge = 1.0 - smoothstep(0.6, 1.0, length(across) / (along * shape.y));
        facing = sqrt(max(dot(n, -normalize(d)), 0.0));
    }
    float fall = 1.0 - along / shape.x;
    return uProjColor[i] * (edge * fall * fall * facing * 2.0);
}
#endif

void main() {
    vec4 base = vColor;
#if TEXTURE_MODE == 1
    base *= texture(uDiffuse, vUv);
#elif TEXTURE_MODE == 2
    vec4 texel = texture(uDiffuse, vUv);
    base.rgb = mix(base.rgb, texel.rgb, texel.a);
#endif
#if VERTEX_LIT
    float facing = max(gl_FrontFacing ? vDiffuse : -vDiffuse, 0.0);
    // A switched-on lamp glows in its own colour, unlit (the framebuffer keeps it at most white).
    vec3 color = base.rgb * (vLamp.rgb + uSunColor * (facing * Shadow(facing) * vLamp.a)) + vGlow;
#if FOG
    float fog = clamp((length(vToCamera) - uFogFar * 0.5) / (uFogFar * 0.5), 0.0, 1.0);
    color = mix(color, vFogColor, fog * fog);
#endif
    fragColor = vec4(color, base.a);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 l = -uSunDir;
    float facing = dot(n, l);
    float diffuse = max(facing, 0.0) * Shadow(facing);
    vec3 light = uAmbient + uSunColor * diffuse;
    // Constant counts: the loops unroll and index the arrays directly (a software rasteriser runs a
    // loop with a uniform bound at least once for every pixel, even for no lights).
#if LIGHT_COUNT > 0
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        vec3 d = uLightPos[i] - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / max(uLightRange[i], 0.001), 0.0, 1.0);
        light += uLightColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
    }
#endif
#if PROJECTOR_COUNT > 0
    for (int i = 0; i < PROJECTOR_COUNT; ++i) light += Projected(i, n);
#endif
    vec3 color = base.rgb * light;
#if REFLECTION_MODE > 0
    // (a software rasteriser runs both sides of a branch: the term is weighted, not skipped)
    vec3 r = reflect(-v, n);
    float k = vReflection;
#if REFLECTION_MODE > 1
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
    k = clamp(k + (1.0 - k) * fresnel * 0.5 * vReflection, 0.0, 1.0);
    float specular = pow(max(dot(r, l), 0.0), 64.0) * diffuse;
    color += uSunColor * specular * vReflection;
#endif
    color = mix(color, SkyGradient(r) * (0.5 + 0.5 * light), k * 0.6);
#endif
#if FOG
    float dist = length(uCameraPos - vWorld);
    float fog = clamp((dist - uFogFar * 0.5) / (uFogFar * 0.5), 0.0, 1.0);
#if SKY
    vec3 fogColor = SkyGradient(vec3(-v.x, max(-v.y, 0.0), -v.z));
#else
    vec3 fogColor = uSkyColor;
#endif
    color = mix(color, fogColor, fog * fog);
#endif
    // A switched-on lamp glows in its own colour, unlit.
    color = mix(color, min(base.rgb * 1.5 + 0.15, vec3(1.0)), vEmissive);
    fragColor = vec4(color, base.a);
#endif
}
)";

// Attribute locations 0 and 3 (the matrix takes 3 to 6) are those of the lit vertex shader, so one
// vertex layout serves both. The position is worked out by the same two expressions, also marked
// invariant: given equal matrices, both programs then yield identical depths. Rewriting the
// expression in one shader alone would lose that guarantee.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProj;
invariant gl_Position;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
}
)";

// The fixed pipeline writes the depth, so there is nothing to compute. Without a discard or a
// texture fetch, a primitive fills the depth map with its whole shape, whatever its texture's
// alpha.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Draws one triangle over the whole screen without vertex attributes: IDs 0, 1 and 2 give the
// corners (-1,-1), (3,-1) and (-1,3). With z equal to w the depth is 1.0, the far plane, so over a
// depth buffer cleared to 1.0 the test must accept equal values or no sky appears.
constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec4 vFar;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The far-plane point before its divide is linear across the screen: interpolated, not computed
    // per pixel.
    vFar = uInverseViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Has no version line and no uSkyColor, because SkyFragment puts both in front. uSunDir points
// away from the sun, hence the minus sign: s is the cosine between the view ray and the sun. At s
// = 0.999 the disc is just beginning (smoothstep gives 0), while the halo term is 0.999^300, about
// 0.74, halved to 0.37.
constexpr const char* kSkyFragment = R"(
in vec4 vFar;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;  // normalised
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - uCameraPos);
    vec3 color = SkyGradient(dir);
    float s = max(dot(dir, -uSunDir), 0.0);
    // Powers by squaring: s^12 for the glow, s^300 for the halo round the disc.
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16, s64 = s32 * s32;
    float s128 = s64 * s64, s256 = s128 * s128, s12 = s8 * s4, s300 = s256 * s32 * s12;
    vec3 sun = min(uSunColor, vec3(1.5));
    color += sun * (smoothstep(0.9990, 0.9995, s) * 1.5 + s300 * 0.5 + s12 * 0.08);
    fragColor = vec4(min(color, vec3(1.0)), 1.0);
}
)";

// The 3D view drawn at a fraction of the window, stretched over it with bilinear filtering.
constexpr const char* kUpscaleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The smoothing comes from the filter set on the bound texture, not from this code; with nearest
// filtering the view would look blocky.
constexpr const char* kUpscaleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = texture(uScene, vUv);
}
)";

// Turns a size in the world into pixels: half the viewport height converts from clip units, and w
// shrinks it with distance. Size 0.5 with uProjScale 1, height 1080 and w 10 gives 0.5 * 1 * 540 /
// 10 = 27 pixels. The floor on w prevents a division by zero at the camera, and the clamp keeps
// far particles at one pixel or more. gl_PointSize only takes effect while GL_PROGRAM_POINT_SIZE
// is enabled.
constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProj;
uniform float uViewportHeight;
uniform float uProjScale;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    gl_PointSize = clamp(aSize * uProjScale * uViewportHeight * 0.5 / max(gl_Position.w, 0.01), 1.0, 256.0);
    vColor = aColor;
}
)";

// Makes a soft disc out of the square point. r is the squared distance from the centre, so halfway
// to the rim r is 0.25 and 75% of the alpha remains; it reaches zero at the rim, leaving no hard
// edge.
constexpr const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 d = gl_PointCoord * 2.0 - 1.0;
    float r = dot(d, d);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r));
}
)";

}  // namespace

namespace {

// The variant's features as preprocessor defines, the same for both stages.
std::string LitDefines(const LitFeatures& f) {
    // Features are compiled in, not branched on: a software rasteriser pays for every branch.
    std::string defines = "#version 330 core\n";
    // 0 compiles the shadow test out, 1 takes one fetch, and other values average nine. The bias
    // grows as the surface turns from the sun: with the fixed 0.0015 it totals 0.002 when facing
    // it and 0.0035 when edge-on.
    defines += "#define SHADOW_MODE " + std::to_string(f.shadowMode) + "\n";
    // 1 mixes in the sky gradient by up to 0.6 of the reflection; 2 adds a Fresnel boost and a sun
    // highlight. The gradient is used here even when SKY is 0.
    defines += "#define REFLECTION_MODE " + std::to_string(f.reflectionMode) + "\n";
    // 1 multiplies colour and alpha by the texture; 2 lays the texture over the colour by the
    // texel's alpha and keeps the instance's own alpha.
    defines += "#define TEXTURE_MODE " + std::to_string(f.textureMode) + "\n";
    // Flags are written out as 0 too, since GLSL rejects an undefined name in an #if. Fog starts
    // at half of uFogFar and is squared: with 200, a point at 150 gets 0.5 * 0.5 = 0.25 of the fog
    // colour, and one at 200 gets all of it.
    defines += std::string("#define FOG ") + (f.fog ? "1" : "0") + "\n";
    // Picks the fog's colour: the gradient along the view ray, or plain uSkyColor. The ray's
    // downward part is clamped to zero, so fog seen from above takes the horizon's colour, not the
    // ground's.
    defines += std::string("#define SKY ") + (f.sky ? "1" : "0") + "\n";
    // Both array size and loop bound, so every entry is read and needs a value. Falloff is
    // squared: halfway through its range a light gives a quarter of its strength.
    defines += "#define LIGHT_COUNT " + std::to_string(f.lightCount) + "\n";
    // Halfway along its range, at the centre of its beam and facing it squarely, a projector adds
    // 0.25 * 2 = 0.5 of its colour.
    defines += "#define PROJECTOR_COUNT " + std::to_string(f.projectorCount) + "\n";
    // The per-vertex path has no code for lights, projectors or reflections, so VertexLit has to
    // be false for a feature set with any of these, or they drop out of the picture.
    defines += std::string("#define VERTEX_LIT ") + (f.VertexLit() ? "1" : "0") + "\n";
    return defines;
}

}  // namespace

std::string SceneShaders::LitVertex(const LitFeatures& f) {
    // The defines come first because #version must precede all other code. The gradient is needed
    // even without SKY, as it declares uSkyColor.
    return LitDefines(f) + kSkyGradient + kLitVertex;
}
std::string SceneShaders::LitFragment(const LitFeatures& f) {
    // The gradient sits between head and body: the body calls SkyGradient, and GLSL needs a
    // function declared before its use.
    return LitDefines(f) + kLitFragmentHead + kSkyGradient + kLitFragmentBody;
}

// Packs the features like digits of a number with mixed bases, so different sets get different
// keys as long as each mode stays within 0..2 and lightCount within 0..kMaxLitLights. VERTEX_LIT
// is not part of it, so VertexLit may depend only on the fields used here. A new feature needs its
// own digit, or two variants would share a key.
int LitFeatures::Key() const {
    // Weights are 1, 3, 9, 27 and 54. Shadow 2, reflection 1, no texture, fog and sky give 2 + 3 +
    // 0 + 27 + 54 = 86.
    const int base =
        shadowMode + 3 * (reflectionMode + 3 * (textureMode + 3 * ((fog ? 1 : 0) + 2 * (sky ? 1 : 0))));
    // 108 is 3 * 3 * 3 * 2 * 2, one more than the largest base. Two lights and no projector turn
    // 86 into 302.
    return base + 108 * (lightCount + (kMaxLitLights + 1) * projectorCount);
}
std::string SceneShaders::DepthVertex() {
    return kDepthVertex;
}
std::string SceneShaders::DepthFragment() {
    return kDepthFragment;
}
std::string SceneShaders::SkyVertex() {
    return kSkyVertex;
}
std::string SceneShaders::SkyFragment() {
    return std::string("#version 330 core\n") + kSkyGradient + kSkyFragment;
}
// Needs no vertex buffer, just three vertices. Its z of 0 is mid-depth, so an active depth test
// could reject it, unlike the sky's triangle at the far plane.
std::string SceneShaders::UpscaleVertex() {
    return kUpscaleVertex;
}
std::string SceneShaders::UpscaleFragment() {
    return kUpscaleFragment;
}
// Locations 1 and 2 carry colour and size here, not the meshes' normal and texture coordinates, so
// particles need a vertex layout of their own.
std::string SceneShaders::ParticleVertex() {
    return kParticleVertex;
}
// The fade is in the alpha alone and the colour is not premultiplied, so without blending the
// discs would come out solid.
std::string SceneShaders::ParticleFragment() {
    return kParticleFragment;
}

}  // namespace frontend
