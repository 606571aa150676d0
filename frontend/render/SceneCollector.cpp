#include "frontend/render/SceneCollector.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/WheelCollider.h"

namespace frontend {
namespace {

glm::vec4 ToVec(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// The unit primitive for a shape and the extra local transform that fits it to the shape's size.
MeshKind KindOf(const engine::MeshShape& shape, glm::mat4& fit) {
    using K = engine::MeshShape::Kind;
    fit = glm::scale(glm::mat4(1.0f), shape.size);
    switch (shape.kind) {
        case K::Cube:
            return MeshKind::Box;
        case K::Sphere:
            return MeshKind::Sphere;
        case K::Cylinder:
            return MeshKind::Cylinder;
        case K::Capsule:
            return MeshKind::Capsule;
        case K::Plane:
            return MeshKind::Plane;
        case K::Quad:
            return MeshKind::Quad;
        case K::Named:
            // Named meshes have no model files yet: wheels are drawn as cylinders across X, the rest as
            // boxes.
            if (ContainsAny(shape.meshName, {"wheel", "Wheel", "tyre", "tire"})) {
                fit = glm::scale(glm::mat4(1.0f), shape.size) *
                      glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
                return MeshKind::Cylinder;
            }
            return MeshKind::Box;
        case K::None:
            break;
    }
    return MeshKind::Count;
}

// The material's diffuse texture name (a reference into the material, "" when it has none).
std::string_view DiffuseMap(const engine::Material& m) {
    const auto& textures = m.textures();
    for (const char* property : {"_DiffuseMap", "_MainTex"})
        if (auto it = textures.find(property); it != textures.end() && !it->second.empty()) return it->second;
    return {};
}

// The object's switched-on point or spot light, if any.
const engine::Light* LitLamp(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (auto* light = dynamic_cast<const engine::Light*>(component.get()))
            if (light->enabled() && light->type != engine::LightType::Directional && light->intensity > 0.0f)
                return light;
    return nullptr;
}

}  // namespace

glm::vec4 SceneCollector::MaterialColor(const engine::Material& m) {
    glm::vec4 color(1.0f);
    if (m.HasProperty("_BaseColor"))
        color = ToVec(m.GetColor("_BaseColor"));
    else if (m.HasProperty("_Color"))
        color = ToVec(m.GetColor("_Color"));
    if (m.HasProperty("_DiffuseColor")) color *= ToVec(m.GetColor("_DiffuseColor"));
    bool transparentShader = ContainsAny(m.shader, {"Transparent", "Glass", "Fade"});
    if (m.HasProperty("_TintColor")) {
        glm::vec4 tint = ToVec(m.GetColor("_TintColor"));
        color = glm::vec4(glm::vec3(color) * glm::vec3(tint), tint.a);
    } else if (!transparentShader) {
        color.a = 1.0f;
    }
    return color;
}

glm::vec3 SceneCollector::ProjectorColor(const engine::Material& m) {
    const engine::Color c = m.HasProperty("_Color")       ? m.GetColor("_Color")
                            : m.HasProperty("_TintColor") ? m.GetColor("_TintColor")
                                                          : engine::Color::White();
    return glm::vec3(c.r, c.g, c.b) * c.a;
}

float SceneCollector::MaterialReflection(const engine::Material& m) {
    if (m.HasProperty("_ReflectionStrength"))
        return std::clamp(m.GetFloat("_ReflectionStrength"), 0.0f, 1.0f);
    if (!m.GetTexture("_ReflectionMap").empty()) return 0.4f;
    return 0.0f;
}

void SceneCollector::Collect(engine::Engine& engine, float aspect, float dt, const RenderQuality& quality,
                             DrawList& list) {
    list.Clear();
    systems_.clear();
    wheels_.clear();
    ViewSetup& view = list.view;
    if (engine::Camera* camera = engine::Camera::main(engine)) {
        view.view = camera->worldToCameraMatrix();
        view.projection = camera->ProjectionMatrix(aspect);
        view.cameraPosition = camera->transform()->position();
        const engine::Color& bg = camera->backgroundColor;
        view.clearColor = {bg.r, bg.g, bg.b, 1.0f};
        view.nearClip = camera->nearClipPlane;
        view.farClip = camera->farClipPlane;
        view.sky = skyForSkyboxCameras_ && camera->clearFlags == engine::Camera::ClearFlags::Skybox;
    } else {
        view.cameraPosition = {0.0f, 6.0f, -12.0f};
        view.view = glm::lookAt(view.cameraPosition, glm::vec3(0.0f), glm::vec3(0, 1, 0));
        view.projection = glm::perspective(glm::radians(60.0f), aspect, view.nearClip, view.farClip);
    }
    const glm::vec3 viewForward = -glm::vec3(glm::inverse(view.view)[2]);
    bool sunFound = false;

    auto addDraw = [&](const engine::Renderer& renderer, const glm::mat4& model, MeshKind kind,
                       glm::vec4 color, std::string_view texture, bool sprite) -> MeshDraw* {
        const engine::MaterialPtr& material = renderer.sharedMaterial();
        float reflection = 0.0f;
        if (material) {
            color *= MaterialColor(*material);
            reflection = MaterialReflection(*material);
            if (texture.empty()) texture = DiffuseMap(*material);
        }
        if (color.a <= 0.001f) return nullptr;
        MeshDraw d;
        d.model = model;
        d.kind = kind;
        d.color = color;
        d.reflection = reflection;
        d.castsShadow = renderer.castShadows && !sprite;
        d.texture = texture;
        d.overlay = !sprite;
        d.viewDepth = glm::dot(glm::vec3(model[3]) - view.cameraPosition, viewForward);
        auto& target = sprite || color.a < 0.999f ? list.transparent : list.opaque;
        target.push_back(d);
        return &target.back();
    };

    engine.VisitObjects(false, [&](engine::GameObject& object) {
        const engine::Light* lamp = nullptr;
        bool lampLooked = false;
        for (const auto& component : object.components()) {
            engine::Component* c = component.get();
            if (!c->enabled()) continue;
            if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(c)) {
                glm::mat4 fit;
                MeshKind kind = KindOf(mesh->shape, fit);
                if (kind == MeshKind::Count) continue;
                const glm::mat4 model = object.transform()->localToWorld() * fit;
                MeshDraw* d = addDraw(*mesh, model, kind, glm::vec4(1.0f), {}, false);
                if (!lampLooked) {
                    lamp = LitLamp(object);
                    lampLooked = true;
                }
                if (d && lamp) {
                    d->emissive = true;
                    d->castsShadow = false;
                    const glm::vec3 halo = glm::vec3(d->color) * 0.5f +
                                           glm::vec3(lamp->color.r, lamp->color.g, lamp->color.b) * 0.5f;
                    const float size = glm::length(glm::vec3(model[0])) + glm::length(glm::vec3(model[1])) +
                                       glm::length(glm::vec3(model[2]));
                    list.halos.push_back(
                        {glm::vec3(model[3]), glm::vec4(halo, 0.55f), std::max(0.6f, size * 1.6f)});
                }
            } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(c)) {
                if (sprite->sprite.empty()) continue;  // nothing to show yet
                glm::mat4 model = object.transform()->localToWorld();
                if (sprite->flipX) model = glm::scale(model, glm::vec3(-1, 1, 1));
                if (sprite->flipY) model = glm::scale(model, glm::vec3(1, -1, 1));
                addDraw(*sprite, model, MeshKind::Quad, ToVec(sprite->color), sprite->sprite, true);
            } else if (auto* light = dynamic_cast<engine::Light*>(c)) {
                glm::vec3 color =
                    glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
                if (light->type == engine::LightType::Directional) {
                    if (!sunFound) {
                        view.sunDirection = object.transform()->forward();
                        view.sunColor = color;
                        sunFound = true;
                    }
                } else {
                    list.lights.push_back({object.transform()->position(), color, light->range});
                }
            } else if (auto* projector = dynamic_cast<engine::Projector*>(c)) {
                if (!projector->material) continue;
                const glm::vec3 color = ProjectorColor(*projector->material);
                if (color.r + color.g + color.b <= 0.01f) continue;
                const engine::Transform& t = *object.transform();
                ProjectorDraw p;
                p.position = t.position();
                p.direction = glm::normalize(t.forward());
                p.right = glm::normalize(t.right());
                p.up = glm::normalize(t.up());
                p.color = color;
                p.orthographic = projector->orthographic;
                p.halfSize = std::max(projector->orthographicSize, 0.01f);
                p.halfAngle = glm::radians(std::clamp(projector->fieldOfView, 1.0f, 170.0f) * 0.5f);
                // A lamp's pool, not the far clip: its light is spent long before 100 m.
                p.range = std::clamp(projector->farClipPlane, 0.5f, p.orthographic ? 3.0f : 30.0f);
                list.projectors.push_back(p);
            } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(c)) {
                systems_.push_back(particles);
            } else if (auto* wheel = dynamic_cast<engine::WheelCollider*>(c)) {
                wheels_.push_back(wheel);
            }
        }
        return true;
    });
    if (!wheels_.empty() || skidMarks_.liveCount() > 0) {
        const engine::VehicleSettings& settings = engine::VehicleSettings::Of(engine);
        skidMarks_.Update(wheels_, settings.useSkidmarks && !settings.dontUseAnyParticleEffects, dt);
        skidMarks_.Append(view.cameraPosition, viewForward, list.transparent);
    }
    particles_.Update(systems_, dt, quality.particleFraction, list.particles);
}

}  // namespace frontend
