// The mountain map's delivery from a local vornik-server (started here on 127.0.0.1, from the same
// bin folder as this benchmark): from the download button to a drivable map (bundle downloaded,
// checked, installed, opened, its scene built and the player's car on the road), and the memory a
// big download takes, streamed to disk against held in memory.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "content/AssetsDir.h"
#include "content/Content.h"
#include "engine/bundle/BundleFile.h"
#include "engine/bundle/BundleScene.h"
#include "engine/core/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/content/AssetDownloader.h"
#include "game/drive/GoToCity.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// A vornik-server over a content folder, for the life of the process.
struct LocalServer {
    // The process id in the name keeps two benchmark runs on one machine in separate folders.
    fs::path dir = fs::temp_directory_path() / ("vornik-bundle-bench-" + std::to_string(::getpid()));
    std::unique_ptr<testsupport::ChildProcess> server;
    // Stays 0 if packing the map failed, the server program is absent or its first line held no
    // address; both benchmarks test for 0 and skip.
    int port = 0;

    LocalServer() {
        fs::create_directories(dir / "content");
        auto bundle = engine::PackBundleFolder(content::AssetsDir() / "bundles" / "chalosmap");
        if (!bundle) return;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, well before the server starts serving the folder.
        std::ofstream(dir / "content" / "chalosmap.vbundle", std::ios::binary) << bundle->Serialize();
        std::ofstream(dir / "content" / "chalosmap.version") << "1,1\n";
        // A big bundle for the memory figures: one 64 MB asset.
        engine::BundleFile big;
        big.name = "chalosmap";
        big.entries = {{"scene.json", R"({"name":"chalosmap","builder":"mountain-road","assets":["blob"]})"},
                       {"blob", std::string(size_t{64} << 20, 'm')}};
        std::ofstream(dir / "content" / "big.vbundle", std::ios::binary) << big.Serialize();
        // Resolving the link to the running program finds the server beside it whatever the
        // working directory is.
        const fs::path binary = fs::read_symlink("/proc/self/exe").parent_path() / "vornik-server";
        if (!fs::exists(binary)) return;
        // Port 0 asks the system for a free port, so the real number is known only from the line
        // the server prints.
        server = std::make_unique<testsupport::ChildProcess>(std::vector<std::string>{
            binary.string(), "serve", "--listen", "127.0.0.1:0", "--access-log", "off", "--database",
            "sqlite:" + (dir / "server.db").string(), "--content-dir", (dir / "content").string()});
        // "listening on 127.0.0.1:PORT (http, sqlite)"
        std::string line = server->FirstLine(10000);
        if (size_t at = line.find("127.0.0.1:"); at != std::string::npos)
            port = std::stoi(line.substr(at + 10));
    }
    ~LocalServer() {
        // The server goes first because its database and content lie in the folder removed next;
        // left to the member's own destruction, it would outlive them.
        server.reset();
        fs::remove_all(dir);
    }
    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port) + "/content/" + name;
    }
};

// Built at the first call, which both benchmarks make before their timed loops, and shared from
// then on.
LocalServer& Server() {
    static LocalServer server;
    return server;
}

// Resident memory of this process now, in bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields of statm are total and resident size in pages: 25600 resident pages of
    // 4096 bytes give 104857600 bytes.
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The whole game in a fresh data folder, booted to the garage (not timed).
struct Game {
    // The log and the store are declared before the engine, which keeps raw pointers to them, so
    // they are also destroyed after it.
    fs::path dir;
    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    std::unique_ptr<engine::Engine> engine;

    explicit Game(int run) {
        dir = Server().dir / ("game" + std::to_string(run));
        // Clearing the folder before the boot means the map has to be downloaded again, not found
        // already installed.
        fs::remove_all(dir);
        log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &log;
        o.prefs = prefs.get();
        o.persistentDataPath = dir / "persistent";
        engine = std::make_unique<engine::Engine>(std::move(o));
        content::RegisterContent(*engine);
        engine->sceneManager().LoadScene(content::StartScene());
        Until([&] { return engine->sceneManager().activeSceneName() == "Garage"; });
        Frames(2);
    }
    ~Game() {
        // Ends the engine while its data folder, log and store still exist.
        engine.reset();
        fs::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
    }
    template <class F>
    bool Until(F&& done) {
        // The condition is tested before each tick, so one that already holds costs no frame. The
        // limit of 200000 ticks, about 3333 s of game time, keeps a failed download from hanging
        // the benchmark; the result is then false.
        for (int i = 0; i < 200000; ++i) {
            if (done()) return true;
            engine->Tick(1.0f / 60.0f);
        }
        return false;
    }
};

// Each iteration boots its own game with timing paused, then times two waits: until the stored
// flag says the map is active, and until its scene has a player vehicle.
void BM_DownloadToDrivableMountainMap(benchmark::State& state) {
    if (Server().port == 0) {
        state.SkipWithError("vornik-server could not be started");
        return;
    }
    int run = 0;
    int64_t frames = 0;
    std::string failure;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(run++);
        // The player opens the map chooser, where the mountain map's offer is.
        game.engine->FindIncludingInactive("Canvas/GarageUI/Maps")->SetActive(true);
        game.Frames(2);
        auto* offer = game.engine->FindObjectOfType<game::AssetDownloader>(true);
        // Both addresses must be replaced before StartDownload, as the local port is known only at
        // run time.
        offer->AssetUrl = Server().Url("chalosmap.vbundle");
        offer->AssetConfigUrl = Server().Url("chalosmap.version");
        auto* routes = game.engine->FindObjectOfType<game::GoToCity>(true);
        state.ResumeTiming();
        int64_t start = 0;
        offer->StartDownload();
        // The comma operator counts a test of the condition, then yields the flag: a wait that
        // ends after 100 ticks adds 101 to the count.
        game.Until([&] { return ++start, game::GameData::Of(*game.engine).GetBool("chalosmap_Active"); });
        routes->LoadChalos();
        // Both parts are needed: the scene's name alone would not show that there is a car to
        // drive.
        game.Until([&] {
            ++start;
            return game.engine->sceneManager().activeSceneName() == "chalosmap" &&
                   engine::PlayerVehicleManager::Of(*game.engine).activePlayerVehicle() != nullptr;
        });
        frames = start;
        if (game.engine->sceneManager().activeSceneName() != "chalosmap") {
            // The log lines are copied here because the game that owns them is destroyed when the
            // iteration ends.
            failure = "the map did not open:";
            for (const std::string& line : game.log.History()) failure += "\n  " + line;
            break;
        }
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["bundle_bytes"] =
        static_cast<double>(fs::file_size(Server().dir / "content" / "chalosmap.vbundle"));
    state.counters["frames"] = static_cast<double>(frames);
}
// Wall time is used because the server works in another process, whose work this process's CPU
// time would miss.
BENCHMARK(BM_DownloadToDrivableMountainMap)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peak growth of resident memory while 64 MB download: arg 1 streams to a file, 0 holds the body.
void BM_BigDownloadMemory(benchmark::State& state) {
    if (Server().port == 0) {
        state.SkipWithError("vornik-server could not be started");
        return;
    }
    const bool toFile = state.range(0) == 1;
    const fs::path file = Server().dir / "download.part";
    long peak = 0;
    for (auto _ : state) {
        engine::HttpClient client;
        // Taken after the client is made, so the client's own memory is not counted as growth.
        const long before = ResidentBytes();
        engine::HttpRequest request = toFile ? client.GetToFile(Server().Url("big.vbundle"), file)
                                             : client.Get(Server().Url("big.vbundle"));
        // Memory is sampled once per poll, with a 1 ms sleep between passes, so the peak is the
        // highest sample over all iterations.
        while (!request.IsDone()) {
            client.Poll();
            peak = std::max(peak, ResidentBytes() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more sample after the end, while the request is still alive and a body held in
        // memory still counts.
        peak = std::max(peak, ResidentBytes() - before);
        if (request.isNetworkError()) state.SkipWithError(request.error().c_str());
    }
    // Removing a file that does not exist is no error, so this also suits the run that holds the
    // body.
    fs::remove(file);
    state.counters["peak_rss_growth_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["body_MB"] = 64;
}
// Streaming is registered first, so its baseline is taken before this benchmark has held a whole
// body. Three fixed iterations bound the traffic to 192 MB per argument.
BENCHMARK(BM_BigDownloadMemory)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
