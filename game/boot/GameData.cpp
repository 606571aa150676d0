#include "game/boot/GameData.h"

#include <string>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/StoreCipher.h"

namespace game {
namespace {

std::string PassPhraseOf(engine::Engine& engine) {
    if (engine.hasSettings()) return engine.settings().GetString("keypad");
    for (const auto& setting : engine::SettingsTable())
        if (setting.name == "keypad") return std::string(setting.defaultValue);
    return {};
}

}  // namespace

GameData::GameData(engine::Engine& engine) {
    engine::PlayerPrefs* prefs = engine::PlayerPrefs::Of(engine);
    if (!prefs) {
        ownPrefs_ = engine::PlayerPrefs::OpenInMemory();
        prefs = ownPrefs_.get();
    }
    cipher_ = std::make_unique<StoreCipher>(PassPhraseOf(engine));
    data_ = std::make_unique<DATA>(*prefs, *cipher_, &engine.log());
}

GameData::~GameData() = default;

DATA& GameData::Of(engine::Engine& engine) {
    if (auto* existing = engine.GetSystem<GameData>()) return existing->data();
    return engine.AddSystem<GameData>(engine).data();
}

}  // namespace game
