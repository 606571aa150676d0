#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Engine;

/// A view into the world along the object's forward. Cameras draw in order of depth.
class Camera : public Component {
    VORNIK_COMPONENT(Camera)
public:
    /// The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main(const Engine& engine);

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };
    ClearFlags clearFlags = ClearFlags::Skybox;
    float depth = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;

    /// View matrix (world to camera; the camera looks along its forward) and projection for an aspect ratio.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    static void Reflect(TypeBuilder<Camera>& t);
};

}  // namespace engine
