#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && enabled() && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

}  // namespace engine
