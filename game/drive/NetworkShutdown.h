#pragma once

namespace game {

/// What the pause menu calls before it leaves "CityLocalMulti" for the garage: the multiplayer
/// layer's `ShotdownNetwork` component implements it on the pause menu's object.
class NetworkShutdown {
public:
    virtual ~NetworkShutdown() = default;
    /// Stops the host or client of the local multiplayer session.
    virtual void ShotdownVornikNetwork() = 0;
};

}  // namespace game
