#include "frontend/render/SceneRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

#include "engine/render/TriangleMesh.h"
#include "frontend/render/SceneShaders.h"
#include "frontend/render/TextureLibrary.h"

namespace frontend {
namespace {

constexpr int kMaxLights = kMaxLitLights;
constexpr int kMaxProjectors = kMaxLitProjectors;

// Radius of the sphere round each unit primitive (see PrimitiveMeshes), by MeshKind.
constexpr float kUnitRadius[] = {0.867f, 0.5f, 1.119f, 7.072f, 0.708f, 1.0f, 0.708f};
static_assert(std::size(kUnitRadius) == static_cast<std::size_t>(MeshKind::Count));
// Half the unit primitive's height (local Y), by MeshKind.
constexpr float kUnitHalfHeight[] = {0.5f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.5f};
static_assert(std::size(kUnitHalfHeight) == static_cast<std::size_t>(MeshKind::Count));

// The six planes (x, y, z, w; inside where dot(xyz, p) + w >= 0) of a view-projection matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]),
        row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> planes = {row3 + row0, row3 - row0, row3 + row1,
                                       row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool SphereInFrustum(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

// Radius of a draw's bounding sphere round BoundingCentre.
float BoundingRadius(const MeshDraw& d) {
    const float scale = std::max({glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[1])),
                                  glm::length(glm::vec3(d.model[2]))});
    return (d.mesh ? d.mesh->boundsRadius() : kUnitRadius[static_cast<std::size_t>(d.kind)]) * scale;
}

// Centre of a draw's bounding sphere: the primitive's origin, a mesh's bounds centre.
glm::vec3 BoundingCentre(const MeshDraw& d) {
    return d.mesh ? glm::vec3(d.model * glm::vec4(d.mesh->boundsCentre(), 1.0f)) : glm::vec3(d.model[3]);
}

// Whether a draw's bounding sphere touches the frustum.
bool InFrustum(const std::array<glm::vec4, 6>& planes, const MeshDraw& d) {
    return SphereInFrustum(planes, BoundingCentre(d), BoundingRadius(d));
}

// Draw order for the fewest vertex-array switches: primitives by kind, meshes after them by mesh.
bool ShapeBefore(const MeshDraw& a, const MeshDraw& b) {
    if (a.mesh != b.mesh) return std::less<const engine::TriangleMesh*>()(a.mesh, b.mesh);
    return a.kind < b.kind;
}

bool SameShape(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && (a.mesh || a.kind == b.kind);
}

// A flat piece lying on the ground (the ground itself, roads, painted lines): it can shadow nothing
// above it, and filling the shadow map with it is most of that pass's cost.
bool LiesOnGround(const MeshDraw& d) {
    if (d.mesh) return false;
    const glm::vec3 ys(d.model[0].y, d.model[1].y, d.model[2].y);
    const std::size_t k = static_cast<std::size_t>(d.kind);
    const float halfHeight =
        d.kind == MeshKind::Plane || d.kind == MeshKind::Quad
            ? std::abs(ys.y) * kUnitHalfHeight[k] + std::abs(ys.z) * 0.5f
            : (std::abs(ys.x) + std::abs(ys.z)) * 0.5f + std::abs(ys.y) * kUnitHalfHeight[k];
    return halfHeight < 0.06f && d.model[3].y < 0.3f;
}

// A shadow caster's print: its shape, detail and world matrix, so the same caster in the same place
// has the same print from frame to frame. A mesh is known by its id, not its address (a new mesh may
// take a freed one's place).
std::uint64_t CasterPrint(const MeshDraw& d, int level) {
    std::uint64_t h = (d.mesh ? d.mesh->id() + 1 : 0) * 0x9E3779B97F4A7C15ull ^
                      (static_cast<std::uint64_t>(d.kind) << 8 | static_cast<std::uint64_t>(level));
    const float* m = glm::value_ptr(d.model);
    for (int i = 0; i < 16; ++i) {
        h ^= std::bit_cast<std::uint32_t>(m[i]);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (stillFbo_) glDeleteFramebuffers(1, &stillFbo_);
    if (stillTexture_) glDeleteTextures(1, &stillTexture_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    if (sceneFbo_) glDeleteFramebuffers(1, &sceneFbo_);
    if (sceneColor_) glDeleteTextures(1, &sceneColor_);
    if (upscaleVao_) glDeleteVertexArrays(1, &upscaleVao_);
    if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColor_) glDeleteRenderbuffers(1, &msaaColor_);
    if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
}

bool SceneRenderer::Create(std::string& error) {
    if (!depthProgram_.Build(SceneShaders::DepthVertex(), SceneShaders::DepthFragment(), error)) return false;
    if (!particleProgram_.Build(SceneShaders::ParticleVertex(), SceneShaders::ParticleFragment(), error))
        return false;
    if (!sky_.Create(error)) return false;
    if (!upscaleProgram_.Build(SceneShaders::UpscaleVertex(), SceneShaders::UpscaleFragment(), error))
        return false;
    upscaleScene_ = upscaleProgram_.Uniform("uScene");
    glGenVertexArrays(1, &upscaleVao_);  // the full-screen triangle's vertices come from their ids
    // The richest variants (lit per pixel and per vertex) build now, so a driver that refuses the lit
    // shader says so at once.
    for (const LitFeatures& richest : {LitFeatures{2, 2, 2, true, true, kMaxLights, kMaxProjectors},
                                       LitFeatures{2, 0, 2, true, true, 0, 0}}) {
        GlProgram probe;
        if (!probe.Build(SceneShaders::LitVertex(richest), SceneShaders::LitFragment(richest), error))
            return false;
    }
    depth_ = {depthProgram_.Uniform("uViewProj")};
    particle_ = {particleProgram_.Uniform("uViewProj"), particleProgram_.Uniform("uViewportHeight"),
                 particleProgram_.Uniform("uProjScale")};
    meshes_.Create();
    glGenBuffers(1, &instanceVbo_);

    particleCapacity_ = 4096;
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_ * sizeof(ParticleDraw)), nullptr,
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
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

void SceneRenderer::SetQuality(const RenderQuality& quality) {
    quality_ = quality;
}

void SceneRenderer::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.25f, 1.0f);
}

void SceneRenderer::SetSamples(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = samples > 1 ? std::min(samples, static_cast<int>(most)) : 0;
    if (samples_ < 2) samples_ = 0;
}

void SceneRenderer::SetTextures(TextureLibrary* textures) {
    if (!textures) {
        lookup_ = nullptr;
        return;
    }
    lookup_ = [textures](std::string_view name) { return textures->Get(name); };
}

const GlTexture* SceneRenderer::Texture(std::string_view name) const {
    if (name.empty() || !lookup_) return nullptr;
    const GlTexture* texture = lookup_(name);
    return texture && texture->id ? texture : nullptr;
}

void SceneRenderer::EnsureShadowMap(int size) {
    if (size == shadowSize_) return;
    // The frame's map and the still layer, alike so that one is copied into the other.
    auto make = [size](unsigned& fbo, unsigned& texture) {
        if (!texture) glGenTextures(1, &texture);
        if (!fbo) glGenFramebuffers(1, &fbo);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    };
    make(shadowFbo_, shadowTexture_);
    make(stillFbo_, stillTexture_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSize_ = size;
    shadowCache_.valid = false;
}

void SceneRenderer::EnsureSceneTarget(int width, int height) {
    if (width == sceneWidth_ && height == sceneHeight_) return;
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenTextures(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    // Stored as BGRA, the window's own order: copying it into the window then takes llvmpipe's
    // byte-wise path for plain textured draws (about half the cost of its general one).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    sceneWidth_ = width;
    sceneHeight_ = height;
}

void SceneRenderer::EnsureMultisampleTarget(int width, int height) {
    if (width == msaaWidth_ && height == msaaHeight_ && samples_ == msaaSamples_) return;
    if (!msaaFbo_) {
        glGenFramebuffers(1, &msaaFbo_);
        glGenRenderbuffers(1, &msaaColor_);
        glGenRenderbuffers(1, &msaaDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    msaaWidth_ = width;
    msaaHeight_ = height;
    msaaSamples_ = samples_;
}

glm::mat4 SceneRenderer::ShadowBox(const glm::vec3& centre, const glm::vec3& sun, float extent) const {
    glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(centre - sun * 150.0f, centre, up);
    // Whole texels only: the shadow box moves on without its edges crawling.
    const float texel = 2.0f * extent / static_cast<float>(shadowSize_);
    glm::vec4 origin = lightView * glm::vec4(0, 0, 0, 1);
    lightView =
        glm::translate(glm::mat4(1.0f), glm::vec3(std::round(origin.x / texel) * texel - origin.x,
                                                  std::round(origin.y / texel) * texel - origin.y, 0)) *
        lightView;
    return glm::ortho(-extent, extent, -extent, extent, 1.0f, 300.0f) * lightView;
}

void SceneRenderer::RenderShadowPass(const DrawList& list, glm::mat4& lightViewProj) {
    EnsureShadowMap(quality_.shadowMapSize);
    ShadowCache& cache = shadowCache_;
    glm::mat4 invView = glm::inverse(list.view.view);
    glm::vec3 forward = -glm::vec3(invView[2]);
    const float extent = quality_.shadowMapSize >= 2048 ? 45.0f : 30.0f;
    const glm::vec3 centre = list.view.cameraPosition + forward * (extent * 0.6f);
    const glm::vec3 sun = glm::normalize(list.view.sunDirection);
    // The box stays put while the point it should be centred on is near (it still covers the camera
    // and most of what is ahead) and the sun has hardly turned: its still layer stays good.
    const bool keepBox = cache.valid && cache.extent == extent && glm::dot(sun, cache.sun) > 0.99999f &&
                         glm::length(centre - cache.centre) < extent * 0.2f;
    bool redraw = !keepBox;
    if (!keepBox) {
        cache.lightViewProj = ShadowBox(centre, sun, extent);
        cache.centre = centre;
        cache.sun = sun;
        cache.extent = extent;
    }
    lightViewProj = cache.lightViewProj;

    // Every caster's print and how long it has stood there; those in the box are drawn.
    const std::array<glm::vec4, 6> planes = FrustumPlanes(lightViewProj);
    const float texelsPerMetre = static_cast<float>(shadowSize_) / (2.0f * extent);
    casters_.clear();
    for (const MeshDraw& d : list.opaque) {
        if (!d.castsShadow || d.emissive || LiesOnGround(d)) continue;
        const int level = d.mesh ? 0 : PrimitiveMeshes::DetailFor(BoundingRadius(d) * texelsPerMetre);
        casters_.push_back({{&d, nullptr, 0, level}, CasterPrint(d, level), 0, InFrustum(planes, d)});
    }
    std::sort(casters_.begin(), casters_.end(),
              [](const Caster& a, const Caster& b) { return a.print < b.print; });
    auto last = cache.previous.cbegin();
    for (Caster& c : casters_) {
        while (last != cache.previous.cend() && last->first < c.print) ++last;
        if (last != cache.previous.cend() && last->first == c.print)
            c.age = std::min(last++->second + 1, 1 << 20);
    }
    cache.previous.clear();
    for (const Caster& c : casters_) cache.previous.emplace_back(c.print, c.age);

    // Which of the box's casters the still layer holds, one for one; one missing has moved or gone.
    inStill_.assign(casters_.size(), 0);
    std::size_t held = 0;
    auto still = cache.still.cbegin();
    for (std::size_t i = 0; i < casters_.size(); ++i) {
        if (!casters_[i].inBox) continue;
        while (still != cache.still.cend() && *still < casters_[i].print) ++still;
        if (still != cache.still.cend() && *still == casters_[i].print) {
            inStill_[i] = 1;
            ++held;
            ++still;
        }
    }
    if (held < cache.still.size()) redraw = true;
    // At rest for a few frames (not merely between two steps of the physics) yet drawn as moving:
    // worth a redraw once that is an eighth of the box.
    constexpr int kRestFrames = 8;
    std::size_t inBox = 0, resting = 0;
    for (std::size_t i = 0; i < casters_.size(); ++i) {
        inBox += casters_[i].inBox;
        resting += casters_[i].inBox && !inStill_[i] && casters_[i].age >= kRestFrames;
    }
    if (resting > 0 && resting >= inBox / 8) redraw = true;

    auto byShape = [](const Item& a, const Item& b) {
        if (!SameShape(*a.draw, *b.draw)) return ShapeBefore(*a.draw, *b.draw);
        return a.level < b.level;
    };
    glEnable(GL_DEPTH_TEST);  // without it nothing is written (the interface switched it off last frame)
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);  // closed shapes: their front faces hold the nearest depth (see DrawMeshes)
    glViewport(0, 0, shadowSize_, shadowSize_);
    depthProgram_.Use();
    glUniformMatrix4fv(depth_.viewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    if (redraw) {
        // The still layer: what has stood where it is for a while.
        batch_.clear();
        cache.still.clear();
        for (std::size_t i = 0; i < casters_.size(); ++i) {
            inStill_[i] = casters_[i].inBox && casters_[i].age >= kRestFrames;
            if (!inStill_[i]) continue;
            batch_.push_back(casters_[i].item);
            cache.still.push_back(casters_[i].print);
        }
        std::stable_sort(batch_.begin(), batch_.end(), byShape);
        glBindFramebuffer(GL_FRAMEBUFFER, stillFbo_);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawMeshes(batch_, false);
        cache.valid = true;
    }

    // The frame's map: the still layer, then what moves.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
    glBlitFramebuffer(0, 0, shadowSize_, shadowSize_, 0, 0, shadowSize_, shadowSize_, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    moving_.clear();
    for (std::size_t i = 0; i < casters_.size(); ++i)
        if (casters_[i].inBox && !inStill_[i]) moving_.push_back(casters_[i].item);
    std::stable_sort(moving_.begin(), moving_.end(), byShape);
    DrawMeshes(moving_, false);
}

void SceneRenderer::DrawMeshes(const std::vector<Item>& items, bool textured) {
    if (items.empty()) return;
    instances_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MeshDraw& d = *items[i].draw;
        instances_[i] = {d.model, glm::transpose(glm::inverse(glm::mat3(d.model))), d.color, d.reflection,
                         d.emissive ? 1.0f : 0.0f};
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // Fresh storage each time: the previous pass may still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());

    const GlTexture* bound = nullptr;
    int boundVariant = -1;
    for (std::size_t first = 0; first < items.size();) {
        const MeshDraw& shape = *items[first].draw;
        const MeshKind kind = shape.kind;
        const int level = items[first].level;
        const GlTexture* texture = textured ? items[first].texture : nullptr;
        const int variant = items[first].variant;
        std::size_t end = first + 1;
        while (end < items.size() && SameShape(*items[end].draw, shape) && items[end].level == level &&
               (!textured || (items[end].texture == texture && items[end].variant == variant)))
            ++end;
        if (texture != bound) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, texture ? texture->id : 0);
            bound = texture;
        }
        if (textured && variant != boundVariant) {
            boundVariant = variant;
            if (!UseLit(variant)) {
                first = end;
                continue;
            }
        }
        if (!textured) {
            // Depth only: a closed shape's back faces lie behind its front faces and change nothing,
            // so only the flat kinds (seen from both sides) pay for both.
            if (!shape.mesh && (kind == MeshKind::Plane || kind == MeshKind::Quad))
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
        }
        int meshIndices = 0;
        if (shape.mesh)
            meshIndices = meshBuffers_.Bind(*shape.mesh);
        else
            meshes_.Bind(kind, level);
        const std::size_t base = first * sizeof(Instance);
        auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<void*>(base + offset));
            glVertexAttribDivisor(location, 1);
        };
        for (GLuint c = 0; c < 4; ++c) attribute(3 + c, 4, offsetof(Instance, model) + c * sizeof(glm::vec4));
        for (GLuint c = 0; c < 3; ++c)
            attribute(7 + c, 3, offsetof(Instance, normalMatrix) + c * sizeof(glm::vec3));
        attribute(10, 4, offsetof(Instance, color));
        attribute(11, 1, offsetof(Instance, reflection));
        attribute(12, 1, offsetof(Instance, emissive));
        const auto instances = static_cast<int>(end - first);
        if (shape.mesh)
            MeshBuffers::DrawInstances(meshIndices, instances);
        else
            meshes_.DrawInstances(kind, level, instances);
        const long long drawn =
            static_cast<long long>(shape.mesh ? meshIndices / 3 : meshes_.TriangleCount(kind, level)) *
            instances;
        triangles_ += drawn;
        ++drawCalls_;
        HandOver(drawn);
        first = end;
    }
    if (textured) glActiveTexture(GL_TEXTURE0);
}

// A software rasteriser (llvmpipe) only starts on what it was given at a flush: left to the end of
// the frame, its threads wait while the whole view is submitted and the submitting thread then waits
// for them. Handed over in parts, the two overlap (about 7 % more frames in the City).
void SceneRenderer::HandOver(long long triangles, bool now) {
    constexpr long long kTrianglesPerPart = 2500;
    sinceHandOver_ += triangles;
    if (!now && sinceHandOver_ < kTrianglesPerPart) return;
    glFlush();
    sinceHandOver_ = 0;
}

void SceneRenderer::DrawPoints(const std::vector<ParticleDraw>& points, const glm::mat4& viewProj,
                               float projScale) {
    int count = std::min(static_cast<int>(points.size()), particleCapacity_);
    if (count == 0) return;
    particleProgram_.Use();
    glUniformMatrix4fv(particle_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glUniform1f(particle_.viewportHeight, static_cast<float>(viewport[3]));
    glUniform1f(particle_.projScale, projScale);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_ * sizeof(ParticleDraw)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(ParticleDraw)), points.data());
    glBindVertexArray(particleVao_);
    glEnable(GL_PROGRAM_POINT_SIZE);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_POINTS, 0, count);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
}

void SceneRenderer::PrepareLighting(const DrawList& list, const glm::mat4& viewProj,
                                    const glm::mat4& lightViewProj, bool shadows) {
    ++frame_;
    const ViewSetup& view = list.view;
    FrameLighting& f = lighting_;
    f.view = &view;
    f.viewProj = viewProj;
    f.lightViewProj = lightViewProj;
    f.features = {shadows ? (quality_.softShadows ? 2 : 1) : 0, quality_.reflectionMode, 0, view.fog,
                  view.sky};
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture_ : 0);

    // The lights and projectors that reach what the camera sees, nearest first.
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    auto choose = [&](int count, int limit, auto reach) {
        order_.clear();
        for (int i = 0; i < count; ++i) {
            auto [centre, radius] = reach(i);
            if (SphereInFrustum(planes, centre, radius)) order_.push_back(i);
        }
        auto nearer = [&](int a, int b) {
            return glm::length(reach(a).first - view.cameraPosition) - reach(a).second <
                   glm::length(reach(b).first - view.cameraPosition) - reach(b).second;
        };
        const int n = std::min(static_cast<int>(order_.size()), limit);
        std::partial_sort(order_.begin(), order_.begin() + n, order_.end(), nearer);
        order_.resize(static_cast<std::size_t>(n));
    };

    choose(static_cast<int>(list.lights.size()), std::min(quality_.maxLights, kMaxLights), [&](int i) {
        return std::pair{list.lights[i].position, list.lights[i].range};
    });
    const int lightCount = static_cast<int>(order_.size());
    f.lightCount = lightCount;
    for (int i = 0; i < lightCount; ++i) {
        const PointLightDraw& l = list.lights[order_[i]];
        f.lightPos[i] = l.position;
        f.lightColor[i] = l.color;
        f.lightRange[i] = l.range;
        f.lightReach[i] = glm::vec4(l.position, l.range);
    }

    choose(static_cast<int>(list.projectors.size()), std::min(quality_.maxProjectors, kMaxProjectors),
           [&](int i) {
               const ProjectorDraw& p = list.projectors[i];
               return std::pair{p.position + p.direction * (p.range * 0.5f), p.range * 0.75f};
           });
    const int projectorCount = static_cast<int>(order_.size());
    f.projectorCount = projectorCount;
    for (int i = 0; i < projectorCount; ++i) {
        const ProjectorDraw& p = list.projectors[order_[i]];
        f.projPos[i] = p.position;
        f.projDir[i] = p.direction;
        f.projRight[i] = p.right;
        f.projUp[i] = p.up;
        f.projColor[i] = p.color;
        f.projShape[i] = {p.range, std::tan(std::clamp(p.halfAngle, 0.01f, 1.5f)),
                          p.orthographic ? 1.0f : 0.0f, p.halfSize};
        f.projReach[i] = glm::vec4(p.position + p.direction * (p.range * 0.5f), p.range * 0.75f);
    }
}

int SceneRenderer::LightsReaching(const glm::vec3& centre, float radius) const {
    const FrameLighting& f = lighting_;
    auto touches = [&](const glm::vec4& reach) {
        const float r = reach.w + radius;
        const glm::vec3 d = glm::vec3(reach) - centre;
        return glm::dot(d, d) <= r * r;
    };
    int bits = 0;
    for (int i = 0; i < f.lightCount; ++i)
        if (touches(f.lightReach[i])) bits |= 1 << (kLightShift + i);
    for (int i = 0; i < f.projectorCount; ++i)
        if (touches(f.projReach[i])) bits |= 1 << (kProjectorShift + i);
    return bits;
}

SceneRenderer::LitVariant* SceneRenderer::UseLit(int variant) {
    const FrameLighting& f = lighting_;
    LitFeatures features = f.features;
    features.textureMode = variant & kTextureBits;
    if (!(variant & kShadowed)) features.shadowMode = 0;
    if (!(variant & kReflective)) features.reflectionMode = 0;
    if (!(variant & kFogged)) features.fog = false;
    // Only the lights and projectors that reach the draw, in the frame's order.
    const int lightBits = (variant >> kLightShift) & 0xFF, projectorBits = (variant >> kProjectorShift) & 0xF;
    features.lightCount = std::popcount(static_cast<unsigned>(lightBits));
    features.projectorCount = std::popcount(static_cast<unsigned>(projectorBits));
    std::unique_ptr<LitVariant>& slot = litVariants_[features.Key()];
    if (!slot) {
        auto variant = std::make_unique<LitVariant>();
        std::string error;
        if (!variant->program.Build(SceneShaders::LitVertex(features), SceneShaders::LitFragment(features),
                                    error))
            return nullptr;  // Create() built the richest variant, so this does not happen on a sane driver
        const GlProgram& p = variant->program;
        variant->u = {p.Uniform("uViewProj"),   p.Uniform("uLightViewProj"), p.Uniform("uCameraPos"),
                      p.Uniform("uSunDir"),     p.Uniform("uSunColor"),      p.Uniform("uAmbient"),
                      p.Uniform("uSkyColor"),   p.Uniform("uFogFar"),        p.Uniform("uShadowMap"),
                      p.Uniform("uDiffuse"),    p.Uniform("uLightPos"),      p.Uniform("uLightColor"),
                      p.Uniform("uLightRange"), p.Uniform("uProjPos"),       p.Uniform("uProjDir"),
                      p.Uniform("uProjRight"),  p.Uniform("uProjUp"),        p.Uniform("uProjColor"),
                      p.Uniform("uProjShape")};
        slot = std::move(variant);
    }
    LitVariant& v = *slot;
    v.program.Use();
    const LitUniforms& u = v.u;
    // The light arrays follow the draw's lights (they move between frames); the rest, the frame.
    const int lights = variant >> kLightShift;
    if (v.lights != lights || v.frame != frame_) {
        v.lights = lights;
        glm::vec3 pos[8], colour[8], pPos[4], pDir[4], pRight[4], pUp[4], pColour[4];
        float range[8];
        glm::vec4 shape[4];
        int n = 0;
        for (int i = 0; i < f.lightCount; ++i)
            if (lightBits & (1 << i)) {
                pos[n] = f.lightPos[i];
                colour[n] = f.lightColor[i];
                range[n++] = f.lightRange[i];
            }
        if (n > 0) {
            glUniform3fv(u.lightPos, n, glm::value_ptr(pos[0]));
            glUniform3fv(u.lightColor, n, glm::value_ptr(colour[0]));
            glUniform1fv(u.lightRange, n, range);
        }
        n = 0;
        for (int i = 0; i < f.projectorCount; ++i)
            if (projectorBits & (1 << i)) {
                pPos[n] = f.projPos[i];
                pDir[n] = f.projDir[i];
                pRight[n] = f.projRight[i];
                pUp[n] = f.projUp[i];
                pColour[n] = f.projColor[i];
                shape[n++] = f.projShape[i];
            }
        if (n > 0) {
            glUniform3fv(u.projPos, n, glm::value_ptr(pPos[0]));
            glUniform3fv(u.projDir, n, glm::value_ptr(pDir[0]));
            glUniform3fv(u.projRight, n, glm::value_ptr(pRight[0]));
            glUniform3fv(u.projUp, n, glm::value_ptr(pUp[0]));
            glUniform3fv(u.projColor, n, glm::value_ptr(pColour[0]));
            glUniform4fv(u.projShape, n, glm::value_ptr(shape[0]));
        }
    }
    if (v.frame == frame_) return &v;
    v.frame = frame_;
    const ViewSetup& view = *f.view;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
    glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(f.lightViewProj));
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(view.cameraPosition));
    const glm::vec3 sun = glm::normalize(view.sunDirection);
    glUniform3fv(u.sunDir, 1, glm::value_ptr(sun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(view.sunColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(view.ambient));
    glUniform3f(u.skyColor, view.clearColor.r, view.clearColor.g, view.clearColor.b);
    glUniform1f(u.fogFar, view.farClip);
    glUniform1i(u.shadowMap, 0);
    glUniform1i(u.diffuse, 1);
    return &v;
}

void SceneRenderer::Render(DrawList& list, int width, int height) {
    drawCalls_ = 0;
    triangles_ = 0;
    if (width <= 0 || height <= 0) return;
    glm::mat4 lightViewProj(1.0f);
    const bool shadows = quality_.shadowMapSize > 0;
    if (shadows) {
        RenderShadowPass(list, lightViewProj);
        HandOver(0, true);
    }
    Mark(PassProfile::Shadow);

    const bool scaled = renderScale_ < 0.999f;
    int w = width, h = height;
    if (scaled) {
        w = std::max(1, static_cast<int>(width * renderScale_));
        h = std::max(1, static_cast<int>(height * renderScale_));
    }
    // The view has its own target, at the window's size or scaled down, copied into the window at the
    // end; with anti-aliasing a multisampled one is resolved into it first. The window itself has no
    // depth buffer: llvmpipe takes its cheap path for the copy and the interface only into a target
    // without one.
    EnsureSceneTarget(w, h);
    const unsigned target = sceneFbo_;
    const bool multisampled = samples_ > 1;
    if (multisampled) EnsureMultisampleTarget(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? msaaFbo_ : target);
    glViewport(0, 0, w, h);
    const glm::vec4& clear = list.view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Every pixel is the geometry's or the sky's: a view with a sky leaves its colour uncleared. Depth
    // and stencil together are one plain fill (depth alone keeps the stencil bits beside it).
    glClear((list.view.sky ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    Mark(PassProfile::Clear);

    const glm::mat4 viewProj = list.view.projection * list.view.view;
    const std::array<glm::vec4, 6> planes = FrustumPlanes(viewProj);
    const std::array<glm::vec4, 6> lightPlanes = FrustumPlanes(lightViewProj);
    // What each draw needs of the lit shader: a term that is zero on all its pixels is compiled out
    // (no reflection, nearer than the fog, outside the shadow box, a clear decal).
    const float fogStart = list.view.farClip * 0.5f;
    // A radius of one metre at one metre's depth, in pixels.
    const float pixelsPerUnit = list.view.projection[1][1] * 0.5f * static_cast<float>(h);
    auto item = [&](const MeshDraw& d) {
        const GlTexture* texture = Texture(d.texture);
        if (texture && texture->clear && d.overlay) texture = nullptr;
        int variant = texture ? (d.overlay ? 2 : 1) : 0;
        if (d.reflection > 0.0f && quality_.reflectionMode > 0) variant |= kReflective;
        const float radius = BoundingRadius(d);
        const glm::vec3 centre = BoundingCentre(d);
        if (list.view.fog && glm::length(centre - list.view.cameraPosition) + radius > fogStart)
            variant |= kFogged;
        if (shadows && SphereInFrustum(lightPlanes, centre, radius)) variant |= kShadowed;
        variant |= LightsReaching(centre, radius);
        const float pixels = radius * pixelsPerUnit / std::max(d.viewDepth, 0.01f);
        return Item{&d, texture, variant, d.mesh ? 0 : PrimitiveMeshes::DetailFor(pixels)};
    };
    // What the camera cannot see is dropped; each draw takes only the lights that reach it.
    PrepareLighting(list, viewProj, lightViewProj, shadows);
    batch_.clear();
    blended_.clear();
    // So is what would cover less than a couple of pixels (a far car's lamps, handles and plate): the
    // rasteriser's cost is per triangle as much as per pixel.
    constexpr float kSmallest = 1.0f;  // radius in pixels
    for (const MeshDraw& d : list.opaque)
        if (InFrustum(planes, d) &&
            BoundingRadius(d) * pixelsPerUnit >= kSmallest * std::max(d.viewDepth, 0.01f))
            batch_.push_back(item(d));

    // Grouped by shader variant, kind and texture for the fewest switches, each group nearest first so
    // the depth test rejects hidden pixels before they are shaded. (A depth pre-pass does not pay on a
    // software rasteriser: every triangle would be set up and rasterised twice.)
    std::sort(batch_.begin(), batch_.end(), [](const Item& a, const Item& b) {
        if (a.variant != b.variant) return a.variant < b.variant;
        if (!SameShape(*a.draw, *b.draw)) return ShapeBefore(*a.draw, *b.draw);
        if (a.level != b.level) return a.level < b.level;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.draw->viewDepth < b.draw->viewDepth;
    });
    DrawMeshes(batch_, true);
    Mark(PassProfile::Opaque);

    if (list.view.sky) sky_.Draw(list.view);
    Mark(PassProfile::Sky);

    for (const MeshDraw& d : list.transparent)
        if (InFrustum(planes, d)) blended_.push_back(item(d));
    if (!blended_.empty()) {
        // Farthest first; neighbours of the same kind and texture share a call. Sprites and marks lie
        // on other surfaces: pulled towards the camera against depth fighting, seen from both sides.
        std::stable_sort(blended_.begin(), blended_.end(),
                         [](const Item& a, const Item& b) { return a.draw->viewDepth > b.draw->viewDepth; });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        DrawMeshes(blended_, true);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
    }
    Mark(PassProfile::Transparent);

    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawPoints(list.particles, viewProj, list.view.projection[1][1]);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    DrawPoints(list.halos, viewProj, list.view.projection[1][1]);
    Mark(PassProfile::Particles);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    glViewport(0, 0, width, height);
    // Copied (or stretched, with bilinear filtering) by one textured triangle: with a BGRA source and
    // a window without depth this is llvmpipe's byte-wise path, cheaper than a blit, two triangles or
    // unfiltered fetches.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    upscaleProgram_.Use();
    glUniform1i(upscaleScene_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glBindVertexArray(upscaleVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    Mark(PassProfile::Blit);
}

}  // namespace frontend
