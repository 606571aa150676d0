// Cost of the encrypted preference store: typed reads and writes through DATA, and the text
// cipher on its own, with the derived key, fetched cipher and stored-key caches and without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/StoreCipher.h"

namespace {

constexpr char kKeypad[] = "Kvq81Zp?mW~tLx2=bN;";
constexpr char kText20[] = "CAR_13_BodyReflectVa";  // 20 bytes

struct Store {
    explicit Store(size_t keyCache = 4096) {
        data.SetKeyCacheCapacity(keyCache);
        data.SetInt("Bank", 15000);
        data.SetColor("CAR_0_BodyColor", 0.25f, 0.5f, 1.0f, 1.0f);
    }
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    game::StoreCipher cipher{kKeypad};
    game::DATA data{*prefs, cipher};
};

void BM_GetInt(benchmark::State& state) {
    Store store;
    for (auto _ : state) benchmark::DoNotOptimize(store.data.GetInt("Bank"));
}
BENCHMARK(BM_GetInt);

// Encrypts the key on every read.
void BM_GetInt_NoKeyCache(benchmark::State& state) {
    Store store(0);
    for (auto _ : state) benchmark::DoNotOptimize(store.data.GetInt("Bank"));
}
BENCHMARK(BM_GetInt_NoKeyCache);

// Derives the key and fetches the cipher on every read, as a cipher without caches would.
void BM_GetInt_Uncached(benchmark::State& state) {
    Store store;
    for (auto _ : state) {
        game::StoreCipher cipher(kKeypad);
        game::DATA data(*store.prefs, cipher);
        data.SetKeyCacheCapacity(0);
        benchmark::DoNotOptimize(data.GetInt("Bank"));
    }
}
BENCHMARK(BM_GetInt_Uncached);

void BM_SetInt(benchmark::State& state) {
    Store store;
    int32_t value = 0;
    for (auto _ : state) store.data.SetInt("Bank", ++value);
}
BENCHMARK(BM_SetInt);

void BM_GetColor(benchmark::State& state) {
    Store store;
    for (auto _ : state) benchmark::DoNotOptimize(store.data.GetColor("CAR_0_BodyColor"));
}
BENCHMARK(BM_GetColor);

void BM_GetColor_NoKeyCache(benchmark::State& state) {
    Store store(0);
    for (auto _ : state) benchmark::DoNotOptimize(store.data.GetColor("CAR_0_BodyColor"));
}
BENCHMARK(BM_GetColor_NoKeyCache);

void BM_En20(benchmark::State& state) {
    game::StoreCipher cipher(kKeypad);
    for (auto _ : state) benchmark::DoNotOptimize(cipher.en(kText20));
}
BENCHMARK(BM_En20);

void BM_En20_Uncached(benchmark::State& state) {
    for (auto _ : state) {
        game::StoreCipher cipher(kKeypad);
        benchmark::DoNotOptimize(cipher.en(kText20));
    }
}
BENCHMARK(BM_En20_Uncached);

void BM_De20(benchmark::State& state) {
    game::StoreCipher cipher(kKeypad);
    std::string sealed = cipher.en(kText20);
    for (auto _ : state) benchmark::DoNotOptimize(cipher.de(sealed));
}
BENCHMARK(BM_De20);

}  // namespace
