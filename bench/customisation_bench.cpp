// UpdateAll on a player car whose whole customisation record is stored (every key written), in a
// map scene: the store reads and every aspect applied. Goal: at most 150 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "content/cars/CarTemplates.h"
#include "content/cars/CustomisationParts.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/Customizeation_V3.h"

namespace {

using game::DATA;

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
    for (int slot = 1; slot <= 8; ++slot) data.SetInt(DATA::CarKey(c, DATA::Option_Pelak, slot), slot);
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
    for (const auto& [flag, value] : floats) {
        data.SetBool(key(flag), true);
        data.SetFloat(key(value), 0.3f);
    }
    data.SetFloat(key(DATA::Option_BodyReflectValue), 0.6f);
    data.SetBool(DATA::CarKey(c, DATA::Option_HeadLightTimer, 0), true);
    data.SetInt(DATA::CarKey(c, DATA::Option_HeadLightTimerActive, 0), 1);
    data.SetFloat(key(DATA::Option_HeadLightTimerDuration), 0.5f);
}

void BM_UpdateAllFullRecord(benchmark::State& state) {
    engine::Log log;
    log.SetEchoToStderr(false);
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    engine::Engine engine(std::move(options));
    engine.sceneManager().Register("City", [](engine::Scene&) {});
    engine.sceneManager().LoadScene("City");
    engine.Tick(1.0f / 60.0f);
    content::CarSheet sheet;
    sheet.index = 3;
    // The template carries the customisation parts, as every car of the game does.
    engine::GameObject* car = engine.Instantiate(content::MakeCarTemplate(sheet, "3", true));
    StoreFullRecord(game::GameData::Of(engine), 3);
    engine.Tick(1.0f / 60.0f);
    auto* dress = car->GetComponent<game::Customizeation_V3>();
    for (auto _ : state) dress->UpdateAll(3);
}
BENCHMARK(BM_UpdateAllFullRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
