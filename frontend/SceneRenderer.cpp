/*
 * Draws a collected DrawList with OpenGL: a pass from the sun's side, then opaque meshes,
 * transparent meshes and particles, into the window or a smaller target that is stretched over it.
 * Create must succeed before Render, and both need a current GL context. The mesh passes cull
 * against a frustum, gather pointers in the shared batch_ and hand it to DrawMeshes, which turns
 * runs of one kind into instanced calls. GL state carries over from step to step, so the order
 * inside Render matters.
 */
#include "frontend/SceneRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

namespace frontend {
namespace {

// Must equal the length of the uLight arrays in the lit fragment shader; Render caps its count
// with it, which also bounds its local arrays.
constexpr int kMaxLights = 8;

// Radius of the sphere round each unit primitive (see PrimitiveMeshes), by MeshKind.
constexpr float kUnitRadius[] = {0.867f, 0.5f, 1.119f, 7.072f, 0.708f, 1.0f, 0.708f};
// InFrustum indexes the table by kind, so a new MeshKind without a radius fails to compile. The
// radii are half diagonals rounded up: a cylinder 2 m tall and 1 m across has sqrt(1² + 0.5²) =
// 1.118, stored as 1.119.
static_assert(std::size(kUnitRadius) == static_cast<std::size_t>(MeshKind::Count));

// The six planes (x, y, z, w; inside where dot(xyz, p) + w >= 0) of a view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm indexes by column first, so a row is gathered across the four columns.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]),
        row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. With x = row0 ·
    // p and w = row3 · p, that becomes (row3 + row0) · p >= 0 and (row3 - row0) · p >= 0.
    std::array<glm::vec4, 6> planes = {row3 + row0, row3 - row0, row3 + row1,
                                       row3 - row1, row3 + row2, row3 - row2};
    // With unit normals the plane equation yields a true distance, which InFrustum can compare
    // with a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Whether a draw's bounding sphere touches the frustum.
bool InFrustum(const std::array<glm::vec4, 6>& planes, const MeshDraw& d) {
    const glm::vec3 centre(d.model[3]);
    // The largest axis scale keeps the sphere big enough under uneven scaling: a box scaled by (2,
    // 1, 4) gets 0.867 × 4 = 3.468.
    const float scale = std::max({glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[1])),
                                  glm::length(glm::vec3(d.model[2]))});
    const float radius = kUnitRadius[static_cast<std::size_t>(d.kind)] * scale;
    // One plane with the whole sphere behind it is enough to reject. A sphere near a corner can
    // pass while being out of view, which costs a draw but loses nothing visible.
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// A matrix attribute takes one location per column: iModel fills 3 to 6 and iNormalMatrix 7 to 9,
// which is why the colour sits at 10. DrawMeshes sets up the same numbers, so the two must change
// together.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColor;
layout(location = 11) in float iReflection;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vLightSpace;
flat out vec4 vColor;
flat out float vReflection;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(iNormalMatrix * aNormal);
    vLightSpace = uLightViewProj * world;
    vColor = iColor;
    vReflection = iReflection;
    gl_Position = uViewProj * world;
}
)";

// Sun, ambient and up to eight point lights colour the surface, then reflection and fog are mixed
// in. Points outside the shadow map count as lit; mode 1 takes one sample and other non-zero modes
// average 3 × 3. A point light fades with the square of the remaining range: at 5 of 10 units it
// gives 0.25. Reflection mode 1 mixes in the computed sky; higher modes add a Fresnel term and a
// sun highlight, which shadow also darkens. Fog starts at half of uFogFar and is squared, so at
// three quarters it is 0.25.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vLightSpace;
flat in vec4 vColor;
flat in float vReflection;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uSkyColor;
uniform float uFogFar;
uniform int uFogOn;
uniform sampler2D uShadowMap;
uniform int uShadowMode;
uniform int uReflectionMode;
uniform int uLightCount;
uniform vec3 uLightPos[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
out vec4 fragColor;

float ShadowAt(vec2 uv, float depth) {
    return depth - 0.0015 > texture(uShadowMap, uv).r ? 0.0 : 1.0;
}

float Shadow(vec3 n, vec3 l) {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = max(0.002 * (1.0 - dot(n, l)), 0.0005);
    float depth = p.z - bias;
    if (uShadowMode == 1) return ShadowAt(p.xy, depth);
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += ShadowAt(p.xy + vec2(x, y) * texel, depth);
    return sum / 9.0;
}

vec3 Sky(vec3 dir) {
    vec3 horizon = mix(uSkyColor, vec3(0.85, 0.88, 0.92), 0.5);
    vec3 ground = vec3(0.22, 0.21, 0.2);
    return dir.y >= 0.0 ? mix(horizon, uSkyColor * 0.9, sqrt(dir.y)) : mix(horizon, ground, sqrt(-dir.y));
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 l = normalize(-uSunDir);
    float diffuse = max(dot(n, l), 0.0) * Shadow(n, l);
    vec3 light = uAmbient + uSunColor * diffuse;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 d = uLightPos[i] - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / max(uLightRange[i], 0.001), 0.0, 1.0);
        light += uLightColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
    }
    vec3 color = vColor.rgb * light;
    if (uReflectionMode > 0 && vReflection > 0.0) {
        vec3 r = reflect(-v, n);
        float k = vReflection;
        if (uReflectionMode > 1) {
            float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
            k = clamp(k + (1.0 - k) * fresnel * 0.5 * vReflection, 0.0, 1.0);
            float specular = pow(max(dot(r, l), 0.0), 64.0) * diffuse;
            color += uSunColor * specular * vReflection;
        }
        color = mix(color, Sky(r) * (0.5 + 0.5 * light), k * 0.6);
    }
    float alpha = vColor.a;
    if (uFogOn != 0) {
        float dist = length(uCameraPos - vWorld);
        float fog = clamp((dist - uFogFar * 0.5) / (uFogFar * 0.5), 0.0, 1.0);
        color = mix(color, uSkyColor, fog * fog);
    }
    fragColor = vec4(color, alpha);
}
)";

// Uses the locations of the lit shader for position and model matrix, so DrawMeshes serves both
// programs with one instance layout.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iModel * vec4(aPosition, 1.0); }
)";

// Empty because the shadow framebuffer has no colour attachment to write to.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Turns a world size into pixels that shrink with distance. With size 0.5, a projection scale of
// 1.732, a height of 720 and w = 10, the point is 0.5 × 1.732 × 360 / 10, about 31 pixels wide.
// The lower limit on w avoids a division by zero.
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

// Cuts the square point to a disc. r is the squared distance from the centre, so halfway out it is
// 0.25 and the alpha is still 75 %.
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

// The GL context must still be current here. The shadow map and the scaled target are made on
// first need, so their names may be zero.
SceneRenderer::~SceneRenderer() {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneColor_) glDeleteRenderbuffers(1, &sceneColor_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
}

// Stops at the first program that fails to build, with the reason in `error` and before any buffer
// is made.
bool SceneRenderer::Create(std::string& error) {
    if (!litProgram_.Build(kLitVertex, kLitFragment, error)) return false;
    if (!depthProgram_.Build(kDepthVertex, kDepthFragment, error)) return false;
    if (!particleProgram_.Build(kParticleVertex, kParticleFragment, error)) return false;
    const GlProgram& p = litProgram_;
    // Filled by position, so the order here has to match the order of the members of lit_.
    lit_ = {p.Uniform("uViewProj"),   p.Uniform("uLightViewProj"), p.Uniform("uCameraPos"),
            p.Uniform("uSunDir"),     p.Uniform("uSunColor"),      p.Uniform("uAmbient"),
            p.Uniform("uSkyColor"),   p.Uniform("uFogFar"),        p.Uniform("uFogOn"),
            p.Uniform("uShadowMap"),  p.Uniform("uShadowMode"),    p.Uniform("uReflectionMode"),
            p.Uniform("uLightCount"), p.Uniform("uLightPos"),      p.Uniform("uLightColor"),
            p.Uniform("uLightRange")};
    depth_ = {depthProgram_.Uniform("uViewProj")};
    particle_ = {particleProgram_.Uniform("uViewProj"), particleProgram_.Uniform("uViewportHeight"),
                 particleProgram_.Uniform("uProjScale")};
    meshes_.Create();
    glGenBuffers(1, &instanceVbo_);

    // A fixed number of particles: the buffer is not grown later, and DrawParticles drops what
    // exceeds it.
    particleCapacity_ = 4096;
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // Null data reserves the storage without filling it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_ * sizeof(ParticleDraw)), nullptr,
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers this layout together with the buffer bound now, so DrawParticles
    // has only to bind the array.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleDraw),
                          reinterpret_cast<void*>(offsetof(ParticleDraw, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleDraw),
                          reinterpret_cast<void*>(offsetof(ParticleDraw, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(ParticleDraw),
                          reinterpret_cast<void*>(offsetof(ParticleDraw, size)));
    glBindVertexArray(0);
    return true;
}

// Touches no GL objects; a new shadow map size is picked up by the next Render.
void SceneRenderer::SetQuality(const RenderQuality& quality) {
    quality_ = quality;
}

void SceneRenderer::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.25f, 1.0f);
}

// Reallocates when the size differs from the last one, so calling it every frame is cheap. The
// texture and framebuffer names are kept and just the storage is replaced.
void SceneRenderer::EnsureShadowMap(int size) {
    if (size == shadowSize_) return;
    if (!shadowTexture_) glGenTextures(1, &shadowTexture_);
    if (!shadowFbo_) glGenFramebuffers(1, &shadowFbo_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // The shader compares depths itself, and blending neighbouring depths first would give values
    // that belong to no surface. The minifying filter must be set anyway, as GL's default expects
    // mipmaps that this texture lacks.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The 3 × 3 samples can reach a texel past the border; clamping keeps them from wrapping to
    // the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // Without a colour attachment, drawing and reading colour have to be switched off for the
    // framebuffer to be complete in GL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSize_ = size;
}

// Renderbuffers are enough because the image is only blitted to the window, not sampled by a
// shader.
void SceneRenderer::EnsureScaledTarget(int width, int height) {
    if (width == sceneWidth_ && height == sceneHeight_) return;
    // The three names are created together, so testing one covers them all.
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenRenderbuffers(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    sceneWidth_ = width;
    sceneHeight_ = height;
}

// Looks along the sun at a square region in front of the camera and returns that view-projection
// in `lightViewProj`, which the lit shader needs to find its place in the map.
void SceneRenderer::RenderShadowPass(const DrawList& list, glm::mat4& lightViewProj) {
    EnsureShadowMap(quality_.shadowMapSize);
    glm::mat4 invView = glm::inverse(list.view.view);
    // The camera looks down its negative z axis, and the third column of the inverse view is that
    // axis in world space.
    glm::vec3 forward = -glm::vec3(invView[2]);
    // A larger map covers more ground: 90 units over 2048 texels is about 0.044 each, 60 over 1024
    // about 0.059.
    const float extent = quality_.shadowMapSize >= 2048 ? 45.0f : 30.0f;
    // Shifted forward by 27 or 18 units, since ground behind the camera is rarely seen.
    glm::vec3 centre = list.view.cameraPosition + forward * (extent * 0.6f);
    glm::vec3 sun = glm::normalize(list.view.sunDirection);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical sun uses
    // z instead.
    glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // With the eye 150 units back and a range of 1 to 300, casters up to 149 units before the
    // centre and 150 beyond it fit.
    glm::mat4 lightView = glm::lookAt(centre - sun * 150.0f, centre, up);
    lightViewProj = glm::ortho(-extent, extent, -extent, extent, 1.0f, 300.0f) * lightView;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);  // thin planes and open shapes cast too
    depthProgram_.Use();
    glUniformMatrix4fv(depth_.viewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    const std::array<glm::vec4, 6> planes = FrustumPlanes(lightViewProj);
    batch_.clear();
    for (const MeshDraw& d : list.opaque)
        if (d.castsShadow && InFrustum(planes, d)) batch_.push_back(&d);
    // DrawMeshes merges only neighbours of one kind, so grouping them keeps the calls few.
    std::stable_sort(batch_.begin(), batch_.end(),
                     [](const MeshDraw* a, const MeshDraw* b) { return a->kind < b->kind; });
    DrawMeshes(batch_);
}

// Draws with whatever program, framebuffer, blending and depth state the caller has set, and keeps
// the order of `draws`. Kinds Box, Box, Sphere take two calls; Box, Sphere, Box take three.
void SceneRenderer::DrawMeshes(const std::vector<const MeshDraw*>& draws) {
    if (draws.empty()) return;
    instances_.resize(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& d = *draws[i];
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. A
        // model matrix with a zero scale has no inverse.
        instances_[i] = {d.model, glm::transpose(glm::inverse(glm::mat3(d.model))), d.color, d.reflection};
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    if (bytes > instanceCapacity_) {
        // Growing at least twofold keeps reallocations rare as a scene fills up.
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                     GL_STREAM_DRAW);  // orphan: the previous pass may still read the old storage
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());

    for (std::size_t first = 0; first < draws.size();) {
        const MeshKind kind = draws[first]->kind;
        std::size_t end = first + 1;
        while (end < draws.size() && draws[end]->kind == kind) ++end;
        meshes_.Bind(kind);
        // GL 3.3 draws have no base instance, so the attribute pointers themselves start at the
        // run's first entry and are set again for each run.
        const std::size_t base = first * sizeof(Instance);
        auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(base + offset));
            // Advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        };
        // Each matrix column is set up as an attribute of its own.
        for (GLuint c = 0; c < 4; ++c) attribute(3 + c, 4, offsetof(Instance, model) + c * sizeof(glm::vec4));
        for (GLuint c = 0; c < 3; ++c)
            attribute(7 + c, 3, offsetof(Instance, normalMatrix) + c * sizeof(glm::vec3));
        attribute(10, 4, offsetof(Instance, color));
        attribute(11, 1, offsetof(Instance, reflection));
        meshes_.DrawInstances(kind, static_cast<int>(end - first));
        ++drawCalls_;
        first = end;
    }
}

// Draws in list order without sorting. Render sets the blending and the target beforehand.
void SceneRenderer::DrawParticles(const DrawList& list) {
    int count = std::min(static_cast<int>(list.particles.size()), particleCapacity_);
    if (count == 0) return;
    glm::mat4 viewProj = list.view.projection * list.view.view;
    particleProgram_.Use();
    glUniformMatrix4fv(particle_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    // Read back from GL, so point sizes follow the scaled target when one is in use.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glUniform1f(particle_.viewportHeight, static_cast<float>(viewport[3]));
    glUniform1f(particle_.projScale, list.view.projection[1][1]);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(ParticleDraw)),
                    list.particles.data());
    glBindVertexArray(particleVao_);
    // Without this GL ignores the size written by the vertex shader.
    glEnable(GL_PROGRAM_POINT_SIZE);
    // Particles are still tested against the scene but do not hide one another.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_POINTS, 0, count);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
}

void SceneRenderer::Render(DrawList& list, int width, int height) {
    // Reset before the size check, so a window without area reports no draw calls.
    drawCalls_ = 0;
    if (width <= 0 || height <= 0) return;
    glm::mat4 lightViewProj(1.0f);
    const bool shadows = quality_.shadowMapSize > 0;
    // Runs first because it binds its own framebuffer and viewport, which are replaced below.
    if (shadows) RenderShadowPass(list, lightViewProj);

    // A scale this close to 1 draws straight into the window and saves the copy.
    const bool scaled = renderScale_ < 0.999f;
    int w = width, h = height;
    if (scaled) {
        // 1280 × 720 at 0.5 becomes 640 × 360; the minimum of 1 guards tiny windows, where
        // rounding down would give 0.
        w = std::max(1, static_cast<int>(width * renderScale_));
        h = std::max(1, static_cast<int>(height * renderScale_));
        EnsureScaledTarget(w, h);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scaled ? sceneFbo_ : 0);
    glViewport(0, 0, w, h);
    const glm::vec4& clear = list.view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // glClear obeys the depth mask, so writing has to be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The shadow pass turns culling off, so it is switched on again here.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    glm::mat4 viewProj = list.view.projection * list.view.view;
    litProgram_.Use();
    glUniformMatrix4fv(lit_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(lit_.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUniform3fv(lit_.cameraPos, 1, glm::value_ptr(list.view.cameraPosition));
    glm::vec3 sun = glm::normalize(list.view.sunDirection);
    glUniform3fv(lit_.sunDir, 1, glm::value_ptr(sun));
    glUniform3fv(lit_.sunColor, 1, glm::value_ptr(list.view.sunColor));
    glUniform3fv(lit_.ambient, 1, glm::value_ptr(list.view.ambient));
    // Sky and fog share the clear colour, so distant geometry fades into the background.
    glUniform3f(lit_.skyColor, clear.r, clear.g, clear.b);
    glUniform1f(lit_.fogFar, list.view.farClip);
    glUniform1i(lit_.fogOn, list.view.fog ? 1 : 0);
    // Mode 0 makes the shader return before it samples, which is why no texture need be bound
    // without shadows.
    glUniform1i(lit_.shadowMode, shadows ? (quality_.softShadows ? 2 : 1) : 0);
    glUniform1i(lit_.reflectionMode, quality_.reflectionMode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture_ : 0);
    glUniform1i(lit_.shadowMap, 0);

    // The smallest of what the scene has, what the quality allows and what the shader can hold.
    int lightCount = std::min({static_cast<int>(list.lights.size()), quality_.maxLights, kMaxLights});
    glm::vec3 positions[kMaxLights], colors[kMaxLights];
    float ranges[kMaxLights];
    for (int i = 0; i < lightCount; ++i) {
        positions[i] = list.lights[i].position;
        colors[i] = list.lights[i].color;
        ranges[i] = list.lights[i].range;
    }
    glUniform1i(lit_.lightCount, lightCount);
    if (lightCount > 0) {
        // The vec3 arrays are tightly packed, so the first element's address serves for the whole
        // array.
        glUniform3fv(lit_.lightPos, lightCount, glm::value_ptr(positions[0]));
        glUniform3fv(lit_.lightColor, lightCount, glm::value_ptr(colors[0]));
        glUniform1fv(lit_.lightRange, lightCount, ranges);
    }

    // What the camera cannot see is dropped; the rest is drawn by kind, each kind nearest first, so the
    // depth test rejects hidden pixels before they are shaded.
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    batch_.clear();
    for (const MeshDraw& d : list.opaque)
        if (InFrustum(planes, d)) batch_.push_back(&d);
    std::sort(batch_.begin(), batch_.end(), [](const MeshDraw* a, const MeshDraw* b) {
        return a->kind != b->kind ? a->kind < b->kind : a->viewDepth < b->viewDepth;
    });
    DrawMeshes(batch_);

    batch_.clear();
    for (const MeshDraw& d : list.transparent)
        if (InFrustum(planes, d)) batch_.push_back(&d);
    if (!batch_.empty()) {
        // Farthest first; neighbours of the same kind share a call.
        std::sort(batch_.begin(), batch_.end(),
                  [](const MeshDraw* a, const MeshDraw* b) { return a->viewDepth > b->viewDepth; });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Depth testing stays on, so opaque meshes still hide glass, while glass does not block
        // what is drawn after it.
        glDepthMask(GL_FALSE);
        DrawMeshes(batch_);
        glDepthMask(GL_TRUE);
    }

    // Set again because the branch above is skipped when nothing transparent is in view.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    DrawParticles(list);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only colour is copied: GL does not allow linear filtering when depth is part of a blit.
        glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Leaves the window's framebuffer with its full viewport for whatever is drawn next.
    glViewport(0, 0, width, height);
}

}  // namespace frontend
