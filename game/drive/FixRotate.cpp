#include "game/drive/FixRotate.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace game {

void FixRotate::Update() {
    // Kept within one turn, so that a long session does not lose precision.
    rotateEular.z = std::fmod(rotateEular.z + 360.0f * engine().time().deltaTime(), 360.0f);
    transform()->SetEulerAngles(rotateEular);
}

}  // namespace game
