#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"
#include "tests/support/HeadlessWorld.h"

namespace nettest {

/// A network object's behaviour with one of each kind of synchronised member and a command.
class Beacon : public engine::NetworkBehaviour {
    VORNIK_COMPONENT(Beacon)
public:
    engine::SyncVar<std::string> label;
    engine::SyncVar<int32_t> level{0};
    engine::SyncVar<engine::Color> tint{engine::Color(0, 0, 0, 0)};
    engine::SyncList<float> samples;
    std::vector<std::string> hooks;
    bool startedLocal = false;

    Beacon() {
        RegisterSync(label);
        RegisterSync(level);
        RegisterSync(tint);
        RegisterSync(samples);
        label.SetHook(
            [this](const std::string&, const std::string& now) { hooks.push_back("label=" + now); });
        level.SetHook([this](int32_t, int32_t now) { hooks.push_back("level=" + std::to_string(now)); });
        tint.SetHook([this](const engine::Color&, const engine::Color& now) {
            hooks.push_back("tint.a=" + std::to_string(now.a));
        });
        cmdSet_ = RegisterCommand("CmdSet", [this](engine::NetReader& r) {
            const int32_t v = static_cast<int32_t>(r.ReadVarIntIn(-1000, 1000));
            const std::string text = r.ReadString(64);
            if (!r.ok()) return false;
            level.Set(v);
            label.Set(text);
            samples.Clear();
            samples.Add(static_cast<float>(v));
            return true;
        });
    }
    void CmdSet(int32_t v, const std::string& text) {
        engine::NetWriter w;
        w.WriteVarInt(v);
        w.WriteString(text);
        SendCommand(cmdSet_, w);
    }
    void OnStartLocalPlayer() override { startedLocal = true; }
    static void Reflect(engine::TypeBuilder<Beacon>& t) { t.Base<engine::NetworkBehaviour>(); }

private:
    int cmdSet_ = 0;
};

inline void RegisterBeacon(engine::Engine& e) {
    e.RegisterTemplate({"Beacon", [](engine::GameObject& root) {
                            root.AddComponent<engine::NetworkIdentity>();
                            root.AddComponent<Beacon>();
                        }});
}

/// A manager that spawns a Beacon for every player.
class BeaconManager : public engine::NetworkManager {
    VORNIK_COMPONENT(BeaconManager)
public:
    static void Reflect(engine::TypeBuilder<BeaconManager>& t) { t.Base<engine::NetworkManager>(); }
};

/// One headless game with a Beacon manager in an empty scene.
struct Peer {
    testsupport::HeadlessWorld world;
    engine::NetworkManager* manager = nullptr;

    Peer() {
        RegisterBeacon(*world.e);
        world.e->sceneManager().Register("Arena", [this](engine::Scene& s) {
            manager = s.CreateGameObject("Net")->AddComponent<BeaconManager>();
            manager->playerPrefab = "Beacon";
        });
        world.e->sceneManager().Register("Lobby", [this](engine::Scene& s) {
            manager = s.CreateGameObject("Net")->AddComponent<BeaconManager>();
            manager->playerPrefab = "Beacon";
        });
        world.e->sceneManager().LoadScene("Arena");
        world.e->Tick(1.0f / 60.0f);
    }
    engine::Engine& e() { return *world.e; }
    engine::Network& net() { return engine::Network::Of(*world.e); }
    Beacon* Find(uint32_t netId) {
        auto* id = net().FindObject(netId);
        return id ? id->GetComponent<Beacon>() : nullptr;
    }
};

/// Ticks every peer until `done` holds or 5 s of wall time have passed; returns done().
inline bool TickUntil(const std::vector<Peer*>& peers, const std::function<bool()>& done,
                      double seconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        for (Peer* p : peers) p->e().Tick(1.0f / 60.0f);
        if (done()) return true;
    }
    return done();
}

}  // namespace nettest
