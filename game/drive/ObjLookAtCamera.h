#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace game {

/// A sign that turns about the vertical axis to face the main camera every frame.
class ObjLookAtCamera : public engine::Component {
    VORNIK_COMPONENT(ObjLookAtCamera)
public:
    /// The main camera, cached at start.
    engine::Camera* cam = nullptr;
    void Start() override;
    void Update() override;
    static void Reflect(engine::TypeBuilder<ObjLookAtCamera>& t) { VORNIK_FIELDS(t, cam); }

private:
    engine::Ref<engine::Camera> camWatch_;
};

}  // namespace game
