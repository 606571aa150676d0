#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "game/drive/NetworkShutdown.h"

namespace game {

/// Ends the local multiplayer session when the player leaves "CityLocalMulti" for the garage: a
/// host stops server and client, a plain server its server, a client its client.
class ShotdownNetwork : public engine::Component, public NetworkShutdown {
    VORNIK_COMPONENT(ShotdownNetwork)
public:
    void ShotdownVornikNetwork() override;

    static void Reflect(engine::TypeBuilder<ShotdownNetwork>& t) {
        t.Op("ShotdownVornikNetwork", &ShotdownNetwork::ShotdownVornikNetwork);
    }
};

}  // namespace game
