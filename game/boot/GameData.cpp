/*
 * Builds one enciphered store per engine on the first request and returns that same one
 * afterwards.
 */
#include "game/boot/GameData.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/StoreCipher.h"

namespace game {

GameData::GameData(engine::Engine& engine) {
    engine::PlayerPrefs* prefs = engine::PlayerPrefs::Of(engine);
    if (!prefs) {
        ownPrefs_ = engine::PlayerPrefs::OpenInMemory();
        prefs = ownPrefs_.get();
    }
    // The cipher comes before DATA, which keeps a reference to it; members are destroyed in
    // reverse order, so DATA goes first.
    cipher_ = std::make_unique<StoreCipher>(BuildSetting(engine, "keypad"));
    data_ = std::make_unique<DATA>(*prefs, *cipher_, &engine.log());
}

GameData::~GameData() = default;

DATA& GameData::Of(engine::Engine& engine) {
    if (auto* existing = engine.GetSystem<GameData>()) return existing->data();
    return engine.AddSystem<GameData>(engine).data();
}

}  // namespace game
