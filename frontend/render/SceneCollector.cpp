/*
 * Turns the engine's scene into the flat DrawList of one frame. Collect sets up the view, then
 * walks the render components object by object, adding meshes, sprites, lights, halos and
 * projectors to the list. Wheels and particle systems are only gathered during that walk; the skid
 * marks and the particle field advance on them afterwards. Mesh and sprite draws share one path
 * that mixes in the material's look, which LookOf caches between frames by the material's address.
 */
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

// Matching is case sensitive, so "wheel" does not find "Wheel" and callers list each spelling they
// accept.
bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// The unit primitive for a shape and the extra local transform that fits it to the shape's size.
MeshKind KindOf(const engine::MeshShape& shape, glm::mat4& fit) {
    using K = engine::MeshShape::Kind;
    // Set ahead of the switch, so the returned kinds share it; only wheel meshes replace it.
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
                // The rotation acts on the unit cylinder first, laying its Y axis along X, and the
                // scale follows. A size of (0.2, 0.6, 0.6) therefore gives a wheel 0.2 wide along
                // X and 0.6 across.
                fit = glm::scale(glm::mat4(1.0f), shape.size) *
                      glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
                return MeshKind::Cylinder;
            }
            return MeshKind::Box;
        case K::Mesh:
            // A shape whose mesh is null yields Count, which Collect skips; Box here merely marks
            // the shape as drawable.
            return shape.mesh ? MeshKind::Box : MeshKind::Count;  // drawn from MeshDraw::mesh
        case K::None:
            break;
    }
    return MeshKind::Count;
}

// The material's diffuse texture name (a reference into the material, "" when it has none).
std::string_view DiffuseMap(const engine::Material& m) {
    // _DiffuseMap wins over _MainTex, but an empty name falls through to the next property.
    const auto& textures = m.textures();
    for (const char* property : {"_DiffuseMap", "_MainTex"})
        if (auto it = textures.find(property); it != textures.end() && !it->second.empty()) return it->second;
    return {};
}

// The light when it is a switched-on point or spot light (a lamp), else null.
const engine::Light* LitLamp(const engine::Light& light) {
    // Tests enabled() itself because the lamp search in Collect passes lights in without checking
    // them.
    return light.enabled() && light.type != engine::LightType::Directional && light.intensity > 0.0f
               ? &light
               : nullptr;
}

}  // namespace

// _BaseColor takes precedence over _Color, _DiffuseColor multiplies the result, and a tint
// multiplies the colour but sets the alpha outright. Without a tint, alpha counts only when the
// shader's name marks it as transparent: a _Color alpha of 0.3 on another shader becomes 1, so a
// mesh using it lands in the opaque list.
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

// Alpha acts as brightness: (1, 0.8, 0.6) at alpha 0.5 gives (0.5, 0.4, 0.3), and zero alpha gives
// black.
glm::vec3 SceneCollector::ProjectorColor(const engine::Material& m) {
    const engine::Color c = m.HasProperty("_Color")       ? m.GetColor("_Color")
                            : m.HasProperty("_TintColor") ? m.GetColor("_TintColor")
                                                          : engine::Color::White();
    return glm::vec3(c.r, c.g, c.b) * c.a;
}

float SceneCollector::MaterialReflection(const engine::Material& m) {
    // An explicit strength wins even when it is 0; the 0.4 is for materials that name a reflection
    // map but no strength.
    if (m.HasProperty("_ReflectionStrength"))
        return std::clamp(m.GetFloat("_ReflectionStrength"), 0.0f, 1.0f);
    if (!m.GetTexture("_ReflectionMap").empty()) return 0.4f;
    return 0.0f;
}

const SceneCollector::MaterialLook& SceneCollector::LookOf(const engine::Material& material) {
    MaterialLook& look = looks_[&material];
    // For an unchanged material these two comparisons are the whole cost; the property lookups and
    // name searches run again only after a change.
    if (look.revision != material.revision() || look.shader != material.shader) {
        look.revision = material.revision();
        look.shader = material.shader;
        look.color = MaterialColor(material);
        look.reflection = MaterialReflection(material);
        look.texture = DiffuseMap(material);
    }
    return look;
}

// Meant to run once per frame: dt advances the skid marks and particles, so a second call would
// move them on again.
void SceneCollector::Collect(engine::Engine& engine, float aspect, float dt, const RenderQuality& quality,
                             DrawList& list) {
    list.Clear();
    // Entries of materials long gone are dropped now and then (an address used again is worked out anew).
    if (looks_.size() > 8192) looks_.clear();
    // Both lists hold raw component pointers gathered last frame, so they are emptied before
    // anything reads them.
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
        // With no main camera the scene is seen from 6 up and 12 back, looking at the origin, with
        // the clip distances already in the view.
        view.cameraPosition = {0.0f, 6.0f, -12.0f};
        view.view = glm::lookAt(view.cameraPosition, glm::vec3(0.0f), glm::vec3(0, 1, 0));
        view.projection = glm::perspective(glm::radians(60.0f), aspect, view.nearClip, view.farClip);
    }
    // View space looks down its negative Z, so the negated third column of the inverse is the
    // viewing direction in world space. Its dot product with an offset from the camera is a depth:
    // for the fallback camera, the world origin lies at about 13.4.
    const glm::vec3 viewForward = -glm::vec3(glm::inverse(view.view)[2]);
    bool sunFound = false;

    // Adds one draw and returns it for further changes, or null when it is too faint to show. The
    // material multiplies the caller's colour, while its texture is used only if the caller named
    // none. The pointer leads into a list that grows, so it must not be used after the next draw
    // is added.
    auto addDraw = [&](const engine::Renderer& renderer, const glm::mat4& model, MeshKind kind,
                       glm::vec4 color, std::string_view texture, bool sprite) -> MeshDraw* {
        const engine::MaterialPtr& material = renderer.sharedMaterial();
        float reflection = 0.0f;
        if (material) {
            const MaterialLook& look = LookOf(*material);
            color *= look.color;
            reflection = look.reflection;
            if (texture.empty()) texture = look.texture;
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
        // Sprites are blended even at full alpha; a mesh goes there only below 0.999.
        auto& target = sprite || color.a < 0.999f ? list.transparent : list.opaque;
        target.push_back(d);
        return &target.back();
    };

    // The render components in hierarchy order, kept by the engine between frames; one object's
    // components are next to each other in it.
    const auto& components =
        engine.ComponentsOfKinds<engine::MeshRenderer, engine::SpriteRenderer, engine::Light,
                                 engine::Projector, engine::ParticleSystem, engine::WheelCollider>();
    // The values follow the order of the type arguments above and decide the casts below, so both
    // must be changed together.
    enum Kind { kMesh, kSprite, kLight, kProjector, kParticles, kWheel };
    for (std::size_t first = 0, end = 0; first < components.size(); first = end) {
        engine::GameObject& object = *components[first].component->gameObject();
        // Starting one past first makes each pass advance, even for an object with a single
        // component.
        end = first + 1;
        while (end < components.size() && components[end].component->gameObject() == &object) ++end;
        // This also keeps the object's particle systems out of systems_, so ParticleField forgets
        // their particles; the enabled() test below does the same for a disabled one.
        if (!object.activeInHierarchy()) continue;
        const engine::Light* lamp = nullptr;
        bool lampLooked = false;
        for (std::size_t i = first; i < end; ++i) {
            engine::Component* c = components[i].component;
            if (!c->enabled()) continue;
            switch (components[i].kind) {
                case kMesh: {
                    auto* mesh = static_cast<engine::MeshRenderer*>(c);
                    glm::mat4 fit;
                    MeshKind kind = KindOf(mesh->shape, fit);
                    if (kind == MeshKind::Count) continue;
                    const glm::mat4 model = object.transform()->localToWorld() * fit;
                    MeshDraw* d = addDraw(*mesh, model, kind, glm::vec4(1.0f), {}, false);
                    if (d && mesh->shape.kind == engine::MeshShape::Kind::Mesh) {
                        d->mesh = mesh->shape.mesh.get();
                        // Depth is taken again at the centre of the bounds, as a mesh's geometry
                        // may lie away from its origin.
                        d->viewDepth = glm::dot(
                            glm::vec3(model * glm::vec4(d->mesh->boundsCentre(), 1.0f)) - view.cameraPosition,
                            viewForward);
                    }
                    // Searched at most once per object and only when it has a mesh to draw. The
                    // first lit lamp found serves all its meshes, wherever the light stands in the
                    // run.
                    if (!lampLooked) {
                        // The object's switched-on point or spot light, if any: its lights are in this run.
                        for (std::size_t j = first; j < end && !lamp; ++j)
                            if (components[j].kind == kLight)
                                lamp = LitLamp(*static_cast<const engine::Light*>(components[j].component));
                        lampLooked = true;
                    }
                    if (d && lamp) {
                        d->emissive = true;
                        d->castsShadow = false;
                        const glm::vec3 halo = glm::vec3(d->color) * 0.5f +
                                               glm::vec3(lamp->color.r, lamp->color.g, lamp->color.b) * 0.5f;
                        // Sums the lengths of the three scaled axes: a 0.2 m cube gives 0.6 and a
                        // halo of 0.96. Below a sum of 0.375 the 0.6 minimum takes over.
                        const float size = glm::length(glm::vec3(model[0])) +
                                           glm::length(glm::vec3(model[1])) +
                                           glm::length(glm::vec3(model[2]));
                        list.halos.push_back(
                            {glm::vec3(model[3]), glm::vec4(halo, 0.55f), std::max(0.6f, size * 1.6f)});
                    }
                    break;
                }
                case kSprite: {
                    auto* sprite = static_cast<engine::SpriteRenderer*>(c);
                    if (sprite->sprite.empty()) continue;  // nothing to show yet
                    glm::mat4 model = object.transform()->localToWorld();
                    // Multiplied on the right, the flip acts in the sprite's own axes and mirrors
                    // it in place, before the object's transform.
                    if (sprite->flipX) model = glm::scale(model, glm::vec3(-1, 1, 1));
                    if (sprite->flipY) model = glm::scale(model, glm::vec3(1, -1, 1));
                    addDraw(*sprite, model, MeshKind::Quad, ToVec(sprite->color), sprite->sprite, true);
                    break;
                }
                case kLight: {
                    auto* light = static_cast<engine::Light*>(c);
                    glm::vec3 color =
                        glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
                    if (light->type == engine::LightType::Directional) {
                        // The first enabled directional light in hierarchy order becomes the sun;
                        // later ones add nothing.
                        if (!sunFound) {
                            view.sunDirection = object.transform()->forward();
                            view.sunColor = color;
                            sunFound = true;
                        }
                    } else {
                        // Point and spot lights alike are passed on as position, colour and range,
                        // without a direction.
                        list.lights.push_back({object.transform()->position(), color, light->range});
                    }
                    break;
                }
                case kProjector: {
                    auto* projector = static_cast<engine::Projector*>(c);
                    if (!projector->material) continue;
                    const glm::vec3 color = ProjectorColor(*projector->material);
                    // A projector that would add almost no light is dropped before its axes are
                    // worked out.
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
                    // The clamp keeps the half angle between 0.5 and 85 degrees, short of the 90
                    // where its tangent has no bound. A field of view of 60 gives 30 degrees,
                    // about 0.52 radians.
                    p.halfAngle = glm::radians(std::clamp(projector->fieldOfView, 1.0f, 170.0f) * 0.5f);
                    // A lamp's pool, not the far clip: its light is spent long before 100 m.
                    p.range = std::clamp(projector->farClipPlane, 0.5f, p.orthographic ? 3.0f : 30.0f);
                    list.projectors.push_back(p);
                    break;
                }
                case kParticles:
                    systems_.push_back(static_cast<engine::ParticleSystem*>(c));
                    break;
                case kWheel:
                    wheels_.push_back(static_cast<const engine::WheelCollider*>(c));
                    break;
            }
        }
    }
    // Runs on without wheels while marks remain, so these still receive dt. Update comes before
    // Append so that the list gets this frame's state.
    if (!wheels_.empty() || skidMarks_.liveCount() > 0) {
        const engine::VehicleSettings& settings = engine::VehicleSettings::Of(engine);
        skidMarks_.Update(wheels_, settings.useSkidmarks && !settings.dontUseAnyParticleEffects, dt);
        skidMarks_.Append(view.cameraPosition, viewForward, list.transparent);
    }
    // Called even when no system was found, because this call is what drops the emitters of
    // systems that have gone.
    particles_.Update(systems_, dt, quality.particleFraction, list.particles);
}

}  // namespace frontend
