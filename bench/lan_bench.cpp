// Local multiplayer: the cost of the replication records, and how many frames pass between a
// client's input change and the host holding it (two games in one process over 127.0.0.1).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "game/boot/SceneNames.h"
#include "game/multiplayer/VehicleRecords.h"
#include "game/multiplayer/VornikNetworkManager.h"
#include "game/multiplayer/Vornik_NetworkV3.h"

namespace {

void BM_VehicleRecordsWriteRead(benchmark::State& state) {
    game::VehicleTransform t;
    t.position = {1, 2, 3};
    game::VehicleInput in;
    in.gasInput = 1;
    size_t bytes = 0;
    for (auto _ : state) {
        // A new writer each round keeps the size at one pair of records instead of growing with
        // the iterations.
        engine::NetWriter w;
        t.Write(w);
        in.Write(w);
        engine::NetReader r(w.bytes());
        // The records are read in the order they were written, transform then input, from one
        // reader. DoNotOptimize keeps the unused results from being compiled away.
        benchmark::DoNotOptimize(game::VehicleTransform::Read(r));
        benchmark::DoNotOptimize(game::VehicleInput::Read(r));
        bytes = w.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_VehicleRecordsWriteRead);

// One complete game with its own log and engine, so that two of them can act as host and client in
// one process. The log comes first because the engine must be destroyed before it.
struct Game {
    engine::Log log;
    std::unique_ptr<engine::Engine> engine;
    Game() {
        log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &log;
        o.device = std::make_unique<engine::HeadlessDeviceServices>("bench");
        engine = std::make_unique<engine::Engine>(std::move(o));
        content::RegisterContent(*engine);
        engine->sceneManager().LoadScene(game::SceneNames::CityLocalMulti);
        engine->Tick(1.0f / 60.0f);
    }
    game::VornikNetworkManager* manager() {
        return engine->FindObjectOfType<game::VornikNetworkManager>(true);
    }
    engine::Network& net() { return engine::Network::Of(*engine); }
};

// One shared frame, with the host first in the benchmark below. Whatever the client sends during
// its tick therefore waits for the host's tick in the next round.
void TickBoth(Game& a, Game& b) {
    a.engine->Tick(1.0f / 60.0f);
    b.engine->Tick(1.0f / 60.0f);
}

// Frames (at 60 per second) from a steering change on the client to the host's copy of that car
// holding it.
void BM_InputToHostFrames(benchmark::State& state) {
    Game host, client;
    // Port 0 lets the system choose a free port. The real number is known only once the host has
    // started, so the client's port is set after StartHost.
    host.manager()->networkPort = 0;
    host.manager()->StartHost();
    client.manager()->networkAddress = "127.0.0.1";
    client.manager()->networkPort = host.net().port();
    client.manager()->StartClient();
    // Joining takes several frames of both games; the wait gives up after 600 rounds, 10 simulated
    // seconds.
    for (int i = 0; i < 600 && !client.net().localPlayer(); ++i) TickBoth(host, client);
    if (!client.net().localPlayer()) {
        state.SkipWithError("the client did not join");
        return;
    }
    // The network id is what both games share, so it finds the host's own copy of the client's
    // car.
    const uint32_t car = client.net().localPlayer()->netId();
    for (int i = 0; i < 60; ++i) TickBoth(host, client);
    std::vector<int> frames;
    float steer = 1.0f;
    for (auto _ : state) {
        // Flipping the sign makes every iteration a real change: -1 first, then 1, and so on.
        steer = -steer;
        client.engine->input().SetAxis("steer", steer);
        int n = 0;
        for (; n < 120; ++n) {
            TickBoth(host, client);
            auto* copy = host.net().FindObject(car)->GetComponent<game::Vornik_NetworkV3>();
            // The product is positive only when the host's value has the new sign. With steer at
            // -1, an old 1 gives -1 and waits, while -0.6 gives 0.6 and passes. The list can be
            // empty, so that is tested first.
            if (!copy->m_Inputs.empty() && copy->m_Inputs[0].steerInput * steer > 0.5f) break;
        }
        // n starts at 0, so a match in the first round counts as 1 frame. A change not seen within
        // 120 rounds is recorded as 121.
        frames.push_back(n + 1);
    }
    std::sort(frames.begin(), frames.end());
    // With 40 samples this is index 20, the upper of the two middle values.
    state.counters["median_frames"] = frames[frames.size() / 2];
    // Converts frames to game time, not wall time: 3 frames are 50 ms.
    state.counters["median_ms_at_60fps"] = frames[frames.size() / 2] * 1000.0 / 60.0;
    state.counters["max_frames"] = frames.back();
}
BENCHMARK(BM_InputToHostFrames)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
