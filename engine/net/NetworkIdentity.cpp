/*
 * Collects an object's network behaviours on the first request, keeps that list for later calls,
 * and reports the object's destruction to the Network it is attached to.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/core/GameObject.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkBehaviour.h"

namespace engine {

const std::vector<NetworkBehaviour*>& NetworkIdentity::behaviours() {
    if (!collected_) {
        behaviours_ = gameObject()->GetComponentsInChildren<NetworkBehaviour>(true);
        collected_ = true;
    }
    return behaviours_;
}

void NetworkIdentity::OnDestroy() {
    if (network_) network_->ObjectDestroyed(*this);
    network_ = nullptr;
}

}  // namespace engine
