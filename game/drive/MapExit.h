#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class LoadingScript;

/// The objects a map switches off before it is left: every object tagged "Destroy", then every
/// object tagged "Player", as found when the map started. Objects made later are not touched.
class MapExit {
public:
    /// Takes the two lists from the scene now (active objects only, hierarchy order).
    void Capture(engine::Engine& engine);
    /// Leaves the map: deactivates the captured objects (the "Destroy" list first), calls
    /// `loader.LoadLevel(scene)` and unmutes the loader's music.
    void Leave(LoadingScript& loader, std::string_view scene);

    /// The captured lists, as the scene's design names them (`gameObjects`, `Player`).
    std::vector<engine::GameObject*> gameObjects() const;
    std::vector<engine::GameObject*> players() const;

private:
    std::vector<engine::Ref<engine::GameObject>> destroy_;
    std::vector<engine::Ref<engine::GameObject>> players_;
};

/// The loading-screen component of the run (it survives scene changes), or null.
LoadingScript* FindLoader(const engine::Engine& engine);

}  // namespace game
