#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace engine {

// Read from the engine's kept list of cameras (in hierarchy order), not a walk of the whole scene:
// traffic, the City's detail and the renderer ask for it every frame.
Camera* Camera::main(const Engine& engine) {
    for (const KindedComponent& k : engine.ComponentsOfKinds<Camera>()) {
        const GameObject& object = *k.component->gameObject();
        if (k.component->enabled() && object.activeInHierarchy() && object.CompareTag("MainCamera"))
            return static_cast<Camera*>(k.component);
    }
    return nullptr;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    glm::vec3 eye = t->position();
    return glm::lookAtRH(eye, eye + t->forward(), t->up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoRH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    VORNIK_FIELDS(t, fieldOfView, nearClipPlane, farClipPlane, backgroundColor, depth, orthographic,
                  orthographicSize);
}

}  // namespace engine
