#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

/// Marks a place where the network manager puts a new player's object (its position and rotation).
class NetworkStartPosition : public Component {
    VORNIK_COMPONENT(NetworkStartPosition)
public:
    static void Reflect(TypeBuilder<NetworkStartPosition>&) {}
};

}  // namespace engine
