// UpdateAll on a player car whose whole customisation record is stored (every key written), in a
// map scene: the store reads and every aspect applied. Goal: at most 150 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "content/cars/CarBody.h"
#include "content/cars/CarTemplates.h"
#include "content/cars/CustomisationParts.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/Customizeation_V3.h"

namespace {

using game::DATA;

// Makes 53 writes for car c: 15 options, 8 slots, 18 for colours, 8 for suspension and camber, and
// 4 single values. The index is part of each key, so it must be the one later passed to UpdateAll.
void StoreFullRecord(DATA& data, int c) {
    auto key = [c](const char* suffix) { return DATA::CarKey(c, suffix); };
    const char* ints[] = {DATA::Option_PolicyLight,  DATA::Option_Ring,
                          DATA::Option_GhabPelak,    DATA::Option_Spoiler,
                          DATA::Option_FarmoonCover, DATA::Option_EmojiDash,
                          DATA::Option_AvizAyneh,    DATA::Option_ActivePelak,
                          DATA::Option_Decals,       DATA::Option_Egzoz,
                          DATA::Option_BokselBand,   DATA::Option_Hoods,
                          DATA::Option_Roofs,        DATA::Option_BehindWindowSprite,
                          DATA::Option_BodyCubeValue};
    for (const char* k : ints) data.SetInt(key(k), 2);
    // Each slot has its own key and stores its own number, so slot 1 holds 1 and slot 8 holds 8.
    for (int slot = 1; slot <= 8; ++slot) data.SetInt(DATA::CarKey(c, DATA::Option_Pelak, slot), slot);
    // Each pair names the flag first and the value second; the loop below relies on this order, as
    // the flag is written as a bool and the value as a colour.
    const std::pair<const char*, const char*> colours[] = {
        {DATA::Option_BodyColored, DATA::Option_BodyColor},
        {DATA::Option_RimColored, DATA::Option_RimColor},
        {DATA::Option_SpoilerColored, DATA::Option_SpoilerColor},
        {DATA::Option_InteriorColored, DATA::Option_InteriorColor},
        {DATA::Option_HeadLightColored, DATA::Option_HeadLightColor},
        {DATA::Option_DoodzaColored, DATA::Option_DoodzaColor},
        {DATA::Option_NeonColored, DATA::Option_NeonColor},
        {DATA::Option_WindowColored, DATA::Option_WindowColor},
        {DATA::Option_DecalsColored, DATA::Option_DecalsColor}};
    for (const auto& [flag, value] : colours) {
        data.SetBool(key(flag), true);
        data.SetColor(key(value), engine::Color(0.3f, 0.6f, 0.9f, 1.0f));
    }
    const std::pair<const char*, const char*> floats[] = {
        {DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension},
        {DATA::Option_RearSuspensionChanged, DATA::Option_RearSuspension},
        {DATA::Option_FrontCamberChanged, DATA::Option_FrontCamber},
        {DATA::Option_RearCamberChanged, DATA::Option_RearCamber}};
    // The same flag and value scheme as for the colours, with a float as the value.
    for (const auto& [flag, value] : floats) {
        data.SetBool(key(flag), true);
        data.SetFloat(key(value), 0.3f);
    }
    data.SetFloat(key(DATA::Option_BodyReflectValue), 0.6f);
    // These two keys take a further index, here 0, so they go through CarKey directly and not
    // through the lambda.
    data.SetBool(DATA::CarKey(c, DATA::Option_HeadLightTimer, 0), true);
    data.SetInt(DATA::CarKey(c, DATA::Option_HeadLightTimerActive, 0), 1);
    data.SetFloat(key(DATA::Option_HeadLightTimerDuration), 0.5f);
}

// Dresses one car again and again from an unchanged store, so each pass reads the same record;
// building the engine, the scene and the car stays outside the timed loop.
void BM_UpdateAllFullRecord(benchmark::State& state) {
    engine::Log log;
    log.SetEchoToStderr(false);
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    engine::Engine engine(std::move(options));
    // The scene is registered with an empty builder, so the car is the only thing this benchmark
    // puts in it.
    engine.sceneManager().Register("City", [](engine::Scene&) {});
    engine.sceneManager().LoadScene("City");
    // A frame runs between the load request and the car's creation, so that the scene is in place
    // first.
    engine.Tick(1.0f / 60.0f);
    content::CarSheet sheet;
    // The same index 3 is used for the sheet, the stored record and the UpdateAll call; changing
    // just one would make the car read keys that were never written.
    sheet.index = 3;
    // The template carries the customisation parts, as every car of the game does.
    engine::GameObject* car = engine.Instantiate(content::MakeCarTemplate(sheet, "3", true));
    // Stored before the car's first frame, so its start already sees the full record and the loop
    // times repeated updates, not the first one.
    StoreFullRecord(game::GameData::Of(engine), 3);
    engine.Tick(1.0f / 60.0f);
    auto* dress = car->GetComponent<game::Customizeation_V3>();
    // No tick runs inside the loop, so work that waits for a frame is not part of the figure.
    for (auto _ : state) dress->UpdateAll(3);
}
BENCHMARK(BM_UpdateAllFullRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// Counts the object itself plus the whole tree below it: a root with two children, one of which
// has a child, gives 1 + 1 + 2 = 4.
size_t Objects(const engine::GameObject& object) {
    size_t n = 1;
    for (size_t i = 0; i < object.childCount(); ++i) n += Objects(*object.GetChild(i));
    return n;
}

// Triangles of the generated body surfaces drawn by the car (primitive parts are not counted).
size_t BodyTriangles(const engine::GameObject& car) {
    size_t n = 0;
    for (const auto* drawn : car.GetComponentsInChildren<engine::MeshRenderer>(false))
        if (drawn->shape.kind == engine::MeshShape::Kind::Mesh && drawn->shape.mesh)
            n += drawn->shape.mesh->triangleCount();
    return n;
}

// An engine with an empty scene and the loaded car sheets. The log and store come before the
// engine because it holds pointers to them and must be destroyed first.
struct CarWorld {
    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    std::unique_ptr<engine::Engine> engine;
    content::CarSheets sheets;

    CarWorld() {
        log.SetEchoToStderr(false);
        engine::EngineOptions options;
        options.log = &log;
        options.prefs = prefs.get();
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine->sceneManager().Register("City", [](engine::Scene&) {});
        engine->sceneManager().LoadScene("City");
        engine->Tick(1.0f / 60.0f);
        // If loading fails the sheets stay empty, which SpawnCar detects before it indexes them.
        if (auto loaded = content::LoadCarSheets(content::CarsFile())) sheets = *loaded;
    }
};

// A car made, dressed at its first frame and removed again, as the traffic does all the time; counts
// the objects of the car and the triangles of its drawn body.
void SpawnCar(benchmark::State& state, bool traffic) {
    CarWorld w;
    if (w.sheets.cars.empty() || w.sheets.traffic.empty()) {
        state.SkipWithError("cars file not loaded");
        return;
    }
    // The template is built once outside the loop, so the timing covers making cars from it and
    // not preparing it.
    const engine::Template templ = traffic ? content::MakeCarTemplate(w.sheets.traffic[0], "Traffic0", false)
                                           : content::MakeCarTemplate(w.sheets.cars[5], "5", true);
    size_t objects = 0, triangles = 0;
    for (auto _ : state) {
        engine::GameObject* car = w.engine->Instantiate(templ);
        w.engine->Tick(1.0f / 60.0f);  // Start: the look
        // Both counts must be taken between the first tick, which dresses the car, and Destroy,
        // after which the pointer must not be used.
        objects = Objects(*car);
        triangles = BodyTriangles(*car);
        w.engine->Destroy(car);
        // Gives the engine a frame to finish the removal, so that cars do not pile up from one
        // pass to the next.
        w.engine->Tick(1.0f / 60.0f);
    }
    // The counters hold the figures of the last pass; each pass makes its car from the same
    // template.
    state.counters["objects_per_car"] = static_cast<double>(objects);
    state.counters["body_triangles"] = static_cast<double>(triangles);
    // The same car's body at full detail, for comparison with a traffic car's coarse one.
    const auto full = content::BuildCarBody(traffic ? w.sheets.traffic[0] : w.sheets.cars[5]);
    size_t fullTriangles = 0;
    // All nine surfaces are dereferenced without a test, so BuildCarBody has to supply each of
    // them for this sheet.
    for (const auto& m : {full->paint, full->mirrors, full->windscreen, full->rearWindow, full->leftWindows,
                          full->rightWindows, full->trim, full->headLamps, full->tailLamps})
        fullTriangles += m->triangleCount();
    state.counters["full_body_triangles"] = static_cast<double>(fullTriangles);
}
void BM_SpawnTrafficCar(benchmark::State& state) {
    // The flag selects the first traffic sheet; false selects entry 5 of the player cars.
    SpawnCar(state, true);
}
void BM_SpawnPlayerCar(benchmark::State& state) {
    SpawnCar(state, false);
}
// Five repetitions are run and only their summary, such as mean, median and deviation, is printed.
BENCHMARK(BM_SpawnTrafficCar)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpawnPlayerCar)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
