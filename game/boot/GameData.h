#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
class PlayerPrefs;
}  // namespace engine

namespace game {

class DATA;
class StoreCipher;

/// The game's encrypted store for one Engine: a DATA over the engine's preference store, keyed
/// with the "keypad" build setting (its table default when the engine has no settings). Made on
/// first use and kept as an engine system, so every component of that engine shares it.
class GameData : public engine::EngineSystem {
public:
    explicit GameData(engine::Engine& engine);
    ~GameData() override;

    /// The engine's DATA (made on first call). An engine without a preference store gets one in
    /// memory, so that nothing it writes is lost within the run.
    static DATA& Of(engine::Engine& engine);

    DATA& data() { return *data_; }

private:
    std::unique_ptr<engine::PlayerPrefs> ownPrefs_;  // only when the engine has no store
    std::unique_ptr<StoreCipher> cipher_;
    std::unique_ptr<DATA> data_;
};

}  // namespace game
