#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/Network.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Transform;

/// The scene's face of the network: the player template, the spawnable templates, the address and
/// port to use, the online scene and the start positions; start and stop of host, server and client.
/// Its hooks (NetworkEvents) are what a game's manager overrides; the default OnServerAddPlayer puts
/// the player template at the next start position.
class NetworkManager : public Component, public NetworkEvents {
    VORNIK_COMPONENT(NetworkManager)
public:
    std::string playerPrefab;
    std::vector<std::string> spawnPrefabs;
    std::string networkAddress = "localhost";
    /// Set from the "lan_port" setting when the engine has settings.
    int networkPort = 7777;
    std::string onlineScene;
    /// Why the last start failed (empty after a good start).
    std::string lastError;

    void Awake() override;
    void OnDestroy() override;

    bool StartHost();
    bool StartServer();
    bool StartClient();
    void StopHost();
    void StopServer();
    void StopClient();
    void ServerChangeScene(const std::string& scene);

    /// The next start position (round robin over the scene's NetworkStartPosition objects in
    /// hierarchy order), or null when the scene has none.
    Transform* GetStartPosition();

    Network& network() const;

    void OnServerAddPlayer(NetConnection& conn) override;

    static void Reflect(TypeBuilder<NetworkManager>& t);

private:
    void RegisterTemplates();
    size_t nextStart_ = 0;
};

}  // namespace engine
