/*
 * Connects the lobby's controls to the network manager. Port and address are settled just before a
 * host or client starts, and a repeating call keeps the label with this device's own address
 * current. Missing references are skipped, so a scene may leave some of them unset.
 */
#include "game/multiplayer/VornikNetwork.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/net/HostAddress.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/multiplayer/VornikNetworkManager.h"

namespace game {

namespace {

// For "  ab " first is 2 and last is 3, which keeps 2 characters; text made only of blanks gives
// an empty string.
std::string Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlank);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

VornikNetwork::VornikNetwork() : resolver(engine::ResolveOwnHostName) {}

void VornikNetwork::Start() {
    // Read once here, so a later change of CAR_Selected doesn't reach the manager through this
    // class.
    if (Net) Net->playerPrefabIndex = static_cast<uint16_t>(GameData::Of(engine()).GetInt("CAR_Selected"));
    InvokeRepeating("GetIPP", 1.0f, 1.0f);
}

void VornikNetwork::StartHost() {
    SetPort();
    if (Net) Net->StartHost();
}

void VornikNetwork::StartClient() {
    SetIPAddress();
    SetPort();
    if (Net) Net->StartClient();
}

void VornikNetwork::SetPort() {
    if (!Net) return;
    // Clamped as long long before the narrowing to int: 70000 becomes 65535 and 0 becomes 1.
    Net->networkPort =
        engine().hasSettings()
            ? static_cast<int>(std::clamp<long long>(engine().settings().GetInt("lan_port"), 1, 65535))
            : 7777;
}

void VornikNetwork::SetIPAddress() {
    if (!Net || !input || input->text().empty()) return;
    const std::string address = Trim(input->text());
    // Empty or blank input keeps the address the manager already has.
    if (!address.empty()) Net->networkAddress = address;
}

void VornikNetwork::JoinAddress(const std::string& address, int port) {
    if (!Net) return;
    if (input) input->SetText(address);
    Net->networkAddress = address;
    // Uses the caller's port as given; going through StartClient of this class would replace it
    // with the configured one.
    Net->networkPort = port;
    Net->StartClient();
}

void VornikNetwork::GoToLobby() {
    if (Net && Net->network().serverActive()) Net->ServerChangeScene(Net->onlineScene);
}

void VornikNetwork::GetIPP() {
    std::string address = LocalIPAddress();
    // LocalIPAddress reports failure as loopback, so this test covers both a failed lookup and a
    // device without a usable network address.
    if (address == "127.0.0.1" || address == "localhost" || address == "0.0.0.0") address = HotspotOff;
    if (IpAdress) IpAdress->text = address;
}

std::string VornikNetwork::LocalIPAddress() const {
    if (!resolver) return "127.0.0.1";
    const auto addresses = resolver();
    if (!addresses) return "127.0.0.1";
    // The first IPv4 entry in the resolver's order wins; other entries before it are passed over.
    for (const std::string& a : *addresses)
        if (engine::IsIPv4(a)) return a;
    return "127.0.0.1";
}

void VornikNetwork::Reflect(engine::TypeBuilder<VornikNetwork>& t) {
    VORNIK_FIELDS(t, Net, input, IpAdress);
    t.Op("StartHost", &VornikNetwork::StartHost)
        .Op("StartClient", &VornikNetwork::StartClient)
        .Op("SetPort", &VornikNetwork::SetPort)
        .Op("SetIPAddress", &VornikNetwork::SetIPAddress)
        .Op("GoToLobby", &VornikNetwork::GoToLobby)
        .Op("GetIPP", &VornikNetwork::GetIPP);
}

}  // namespace game
