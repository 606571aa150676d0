#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// Destroys its own object 2 s after the scene starts (what it holds is scene content).
class FirstInitCity : public engine::Component {
    VORNIK_COMPONENT(FirstInitCity)
public:
    void Start() override;

private:
    engine::Routine RemoveLater();
};

}  // namespace game
