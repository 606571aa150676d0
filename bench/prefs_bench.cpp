// Costs of the preference store on the game's hot paths: a read of a cached key, and the
// end-of-frame commit of a frame that wrote 100 values, on a real file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "vornik-prefs-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::temp_directory_path();
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("CarUpgrade_" + std::to_string(i) + "_level");
    return keys;
}

void BM_GetIntCached(benchmark::State& state) {
    TempFolder folder;
    auto prefs = engine::PlayerPrefs::Open(folder.path() / "prefs.db");
    const auto keys = Keys(1000);  // a store about the size of a player's
    for (size_t i = 0; i < keys.size(); ++i) prefs->SetInt(keys[i], static_cast<int32_t>(i));
    prefs->Commit();
    const std::string_view key = keys[517];
    for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInt(key));
}
BENCHMARK(BM_GetIntCached);

void BM_Commit100Writes(benchmark::State& state) {
    TempFolder folder;
    auto prefs = engine::PlayerPrefs::Open(folder.path() / "prefs.db");
    const auto keys = Keys(100);
    int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : keys) prefs->SetInt(key, frame);
        if (!prefs->Commit()) state.SkipWithError(prefs->commitError().c_str());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_Commit100Writes)->Unit(benchmark::kMicrosecond);

}  // namespace
