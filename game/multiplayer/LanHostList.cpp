/*
 * Listens for hosts on the local network and mirrors them into a fixed set of row buttons. Update
 * polls twice a second and then redraws the rows, and a click passes the row's index to Join. Row
 * i stands for entry i of the discovery list, so drawing and joining must index that list alike.
 */
#include "game/multiplayer/LanHostList.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/net/LanDiscovery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/VornikNetwork.h"

namespace game {

// Defined here because the header only declares LanDiscovery, and the unique_ptr needs the
// complete type to destroy it.
LanHostList::LanHostList() = default;
LanHostList::~LanHostList() = default;

void LanHostList::Start() {
    discovery_ = std::make_unique<engine::LanDiscovery>();
    // The setting is clamped before narrowing: 0 becomes 1 and 70000 becomes 65535.
    const uint16_t port = engine().hasSettings()
                              ? static_cast<uint16_t>(std::clamp<long long>(
                                    engine().settings().GetInt("lan_discovery_port"), 1, 65535))
                              : 7778;
    if (auto listening = discovery_->OpenListener(port); !listening)
        engine().log().Write("lan: " + listening.error());
    engine::Ref<LanHostList> self(this);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i])
            rows[i]->onClick.AddListener([self, i] {
                if (self) self.get()->Join(static_cast<int>(i));
            });
}

void LanHostList::Update() {
    const float now = engine().time().unscaledTime();
    // Unscaled time keeps the polling going while game time is paused; nextPoll_ starts at 0, so
    // the first update polls at once.
    if (now < nextPoll_ || !discovery_) return;
    nextPoll_ = now + 0.5f;
    discovery_->Poll();
    Refresh();
}

void LanHostList::Refresh() {
    const auto& hosts = discovery_->hosts();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        // With two hosts and four rows, rows 0 and 1 show and the rest hide; hosts beyond the last
        // row are not listed.
        const bool shown = i < hosts.size();
        rows[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        const auto& h = hosts[i];
        if (auto* label = rows[i]->GetComponentInChildren<engine::Text>(true))
            label->text =
                h.announcement.hostName + "   " + h.address + "   " + std::to_string(h.announcement.carCount);
    }
}

void LanHostList::Join(int index) {
    if (!discovery_ || !lobby || index < 0 || static_cast<size_t>(index) >= discovery_->hosts().size())
        return;
    const engine::LanHost& host = discovery_->hosts()[static_cast<size_t>(index)];
    lobby->JoinAddress(host.address, host.announcement.port);
}

}  // namespace game
