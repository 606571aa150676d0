#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class VornikNetworkManager;

/// The host/join panel of "CityLocalMulti": host a game, or join one by the typed address; shows
/// this device's IPv4 address (refreshed every second), or a notice that the hotspot is off.
class VornikNetwork : public engine::Component {
    VORNIK_COMPONENT(VornikNetwork)
public:
    /// "Hotspot is off!", shown when the device has no usable address.
    static constexpr char HotspotOff[] = "! ﺖﺳﺍ ﺵﻮﻣﺎﺧ ﺕﺎﭙﺳﺍ ﺕﺎﻫ";

    VornikNetworkManager* Net = nullptr;
    /// The IP-address input field.
    engine::InputField* input = nullptr;
    engine::Text* IpAdress = nullptr;
    /// The system resolver's addresses for this device (replaceable for tests).
    std::function<engine::Result<std::vector<std::string>>()> resolver;

    VornikNetwork();
    void Start() override;

    void StartHost();
    void StartClient();
    /// The manager's port = the multiplayer port setting (7777 unless changed).
    void SetPort();
    /// The manager's address = the typed text without surrounding white space (an empty field keeps
    /// the previous address).
    void SetIPAddress();
    /// Joins a host heard on the network (the discovered-hosts list).
    void JoinAddress(const std::string& address, int port);
    void GoToLobby();
    void GetIPP();
    /// This device's first IPv4 address, or "127.0.0.1".
    std::string LocalIPAddress() const;

    static void Reflect(engine::TypeBuilder<VornikNetwork>& t);
};

}  // namespace game
