#pragma once

namespace engine {
class Engine;
}

namespace game {

/// Fuel is used up only in "City": every car of the vehicle package, as it initialises, has its
/// fuel consumption switched off in any other scene. In "City" the cars the player can drive (those
/// with a body collider tagged "BodyCollider") use fuel; computer cars never do.
class CityFuel {
public:
    /// Adds the rule to the vehicle package's creation hooks (once per engine).
    static void Install(engine::Engine& engine);
};

}  // namespace game
