#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class NetworkBehaviour;

/// Makes an object a network object: its id (netId, 0 until spawned), the connection that owns it
/// (on the server), and whether it is this process's own player object.
class NetworkIdentity : public Component {
    VORNIK_COMPONENT(NetworkIdentity)
public:
    uint32_t netId() const { return netId_; }
    bool isServer() const { return isServer_; }
    bool isClient() const { return isClient_; }
    bool isLocalPlayer() const { return isLocalPlayer_; }
    /// The owning connection's id on the server (-1: none).
    int ownerConnection() const { return owner_; }
    /// The template it was made from (what a client instantiates).
    const std::string& templateName() const { return template_; }

    /// The object's network behaviours in hierarchy order (the same on every peer).
    const std::vector<NetworkBehaviour*>& behaviours();

    void OnDestroy() override;

    static void Reflect(TypeBuilder<NetworkIdentity>& t) { t.Field("netId", &NetworkIdentity::netIdField_); }

private:
    friend class Network;
    uint32_t netId_ = 0;
    int netIdField_ = 0;  // netId as the automation reads it
    bool isServer_ = false;
    bool isClient_ = false;
    bool isLocalPlayer_ = false;
    int owner_ = -1;
    std::string template_;
    std::vector<NetworkBehaviour*> behaviours_;
    bool collected_ = false;
    class Network* network_ = nullptr;
};

}  // namespace engine
