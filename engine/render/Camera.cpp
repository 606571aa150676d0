#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace engine {

Camera* Camera::main(const Engine& engine) {
    Camera* found = nullptr;
    engine.VisitObjects(false, [&](GameObject& o) {
        if (o.CompareTag("MainCamera"))
            for (Camera* c : o.GetComponents<Camera>())
                if (c->enabled()) {
                    found = c;
                    break;
                }
        return found == nullptr;
    });
    return found;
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
