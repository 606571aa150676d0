#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "frontend/render/PrimitiveMeshes.h"

namespace frontend {

/// One primitive to draw: its world matrix, shape and the colours of its material.
struct MeshDraw {
    glm::mat4 model{1.0f};
    MeshKind kind = MeshKind::Box;
    glm::vec4 color{1.0f};  // base × diffuse colour; alpha < 1 draws it as transparent
    float reflection = 0.0f;
    float viewDepth = 0.0f;  // distance along the view direction, for sorting transparent draws
    bool castsShadow = true;
    bool emissive = false;  // glows in its colour, unlit (a switched-on lamp)
    // Texture name ("_DiffuseMap" or a sprite); points into the material or sprite, valid for the frame.
    std::string_view texture;
    // How the texture meets the colour: laid over it by the texture's alpha (a mesh's decal on its
    // paint), or multiplied with it, alpha too (a sprite).
    bool overlay = false;
};

/// A point or spot light reduced to what the forward shader uses.
struct PointLightDraw {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float range = 10.0f;
};

/// A projector's light: a cone (perspective) or a box (orthographic) along `direction`, lighting the
/// surfaces it falls on in its material's colour.
struct ProjectorDraw {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 color{1.0f};
    float range = 20.0f;
    float halfAngle = 0.35f;  // radians (perspective)
    bool orthographic = false;
    float halfSize = 1.0f;  // half the box's width and height (orthographic)
};

/// One particle billboard.
struct ParticleDraw {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.2f;  // metres across
};

/// The camera and the lighting environment of a frame.
struct ViewSetup {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec3 sunDirection{-0.4f, -1.0f, -0.3f};  // direction the light travels
    glm::vec3 sunColor{1.0f, 0.96f, 0.9f};
    glm::vec3 ambient{0.35f, 0.38f, 0.45f};
    bool fog = true;   // fades to the clear colour towards the far clip
    bool sky = false;  // a gradient sky with the sun behind the geometry instead of the clear colour
};

/// Everything one frame of the 3D view draws, collected from the scene; cleared (not freed) every frame.
struct DrawList {
    ViewSetup view;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    std::vector<PointLightDraw> lights;
    std::vector<ProjectorDraw> projectors;
    std::vector<ParticleDraw> particles;
    std::vector<ParticleDraw> halos;  // glows round switched-on lamps, added to what is behind them

    void Clear() {
        view = ViewSetup{};
        opaque.clear();
        transparent.clear();
        lights.clear();
        projectors.clear();
        particles.clear();
        halos.clear();
    }
};

/// What a quality level changes in the 3D view.
struct RenderQuality {
    int shadowMapSize = 0;  // 0 = no shadows
    bool softShadows = false;
    int reflectionMode = 0;  // 0 none, 1 sky reflection, 2 sky reflection with fresnel and specular
    float particleFraction = 1.0f;
    int maxLights = 8;
    int maxProjectors = 4;

    /// The game's quality levels: 0 (low), 2 (medium), 5 (high); values between round down.
    static RenderQuality FromLevel(int level) {
        if (level >= 5) return {2048, true, 2, 1.0f, 8, 4};
        if (level >= 2) return {1024, false, 1, 0.5f, 4, 4};
        return {0, false, 0, 0.25f, 2, 2};
    }
};

}  // namespace frontend
