#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// A computer car that starts driving 5 s after the scene opens: its AI driver and car controller
/// (on the same object, disabled in the scene) are enabled then.
class GhanGhan : public engine::Component {
    VORNIK_COMPONENT(GhanGhan)
public:
    static constexpr float Delay = 5.0f;
    void Start() override;

private:
    engine::Routine StartDriving();
};

}  // namespace game
