/*
 * Attaches and detaches one shared listener on a pair of toggles, for a Mod type that has Normal,
 * Drift and NormalClicked. The listener ids live with the caller, which must pass the same two
 * variables to both functions.
 */
#pragma once

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Toggle.h"

namespace game {

// The bindings the two handling-choice controls share: both toggles' changes call NormalClicked.

template <class Mod>
inline void BindHandlingToggles(Mod& mod, engine::Event<bool>::ListenerId& normal,
                                engine::Event<bool>::ListenerId& drift) {
    // Both are checked before anything is attached, so a throw here leaves no half-made binding.
    if (!mod.Normal || !mod.Drift) throw std::runtime_error("handling choice: Normal or Drift is not set");
    engine::Ref<Mod> self(&mod);
    auto clicked = [self](bool) {
        if (self) self->NormalClicked();
    };
    normal = mod.Normal->onValueChanged.AddListener(clicked);
    drift = mod.Drift->onValueChanged.AddListener(clicked);
}

template <class Mod>
inline void UnbindHandlingToggles(Mod& mod, engine::Event<bool>::ListenerId& normal,
                                  engine::Event<bool>::ListenerId& drift) {
    if (mod.Normal && normal) mod.Normal->onValueChanged.RemoveListener(normal);
    if (mod.Drift && drift) mod.Drift->onValueChanged.RemoveListener(drift);
    // Zero stands for no listener, so a repeated unbind removes nothing.
    normal = drift = 0;
}

}  // namespace game
