// Boot time of the headless game: from an empty engine to "Garage" active, through the splash
// (4 s of game time at 60 frames per second) and the loading scene, over a real store file.
// Fresh: an empty data folder (first-run defaults written); Existing: a folder booted before.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "content/boot/BootScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/SceneNames.h"

namespace {

namespace fs = std::filesystem;

engine::DataFolder MakeFolder(const char* tag) {
    engine::DataFolder folder{fs::temp_directory_path() /
                              ("vornik-boot-bench-" + std::to_string(::getpid()) + tag)};
    fs::remove_all(folder.root);
    folder.Create();
    return folder;
}

// One start of the game up to the garage; returns the frames it took.
int BootOnce(const engine::DataFolder& folder) {
    engine::Log log;
    log.SetEchoToStderr(false);
    auto prefs = engine::PlayerPrefs::Open(folder.PrefsFile());
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    options.persistentDataPath = folder.PersistentDataPath();
    engine::Engine engine(std::move(options));
    content::RegisterBootScenes(engine);
    engine.sceneManager().LoadScene(content::FirstScene);
    int frames = 0;
    while (frames < 2000 && (engine.sceneManager().activeSceneName() != game::SceneNames::Garage ||
                             engine.sceneManager().loadPending())) {
        engine.Tick(1.0f / 60.0f);
        ++frames;
    }
    engine.Shutdown();
    return frames;
}

void BM_BootFreshDataFolder(benchmark::State& state) {
    const engine::DataFolder folder = MakeFolder("-fresh");
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder.root);
        folder.Create();
        state.ResumeTiming();
        frames = BootOnce(folder);
    }
    state.counters["frames"] = frames;
    fs::remove_all(folder.root);
}
BENCHMARK(BM_BootFreshDataFolder)->Unit(benchmark::kMillisecond);

void BM_BootExistingDataFolder(benchmark::State& state) {
    const engine::DataFolder folder = MakeFolder("-existing");
    BootOnce(folder);
    int frames = 0;
    for (auto _ : state) frames = BootOnce(folder);
    state.counters["frames"] = frames;
    fs::remove_all(folder.root);
}
BENCHMARK(BM_BootExistingDataFolder)->Unit(benchmark::kMillisecond);

}  // namespace
