#include "game/drive/ObjLookAtCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace game {

void ObjLookAtCamera::Start() {
    cam = engine::Camera::main(engine());
    camWatch_ = cam;
}

void ObjLookAtCamera::Update() {
    if (cam != camWatch_.get()) camWatch_ = cam;  // set from outside since the last frame
    engine::Camera* camera = camWatch_.get();
    if (!camera) return;
    const glm::vec3 own = transform()->position();
    const glm::vec3 seen = camera->transform()->position();
    if (seen.x == own.x && seen.z == own.z) return;  // straight above or below: no direction
    transform()->LookAt({seen.x, own.y, seen.z});
}

}  // namespace game
