#pragma once

namespace engine {
class ScriptDriver;
}

namespace game {

/// Adds the store queries to an automation driver, one output line each:
///   pref int|float|bool|string KEY   the encrypted value, as DATA reads it (bools True/False)
///   plain int|string KEY             the unencrypted platform value
///   has KEY                          1 when DATA holds KEY, else 0
/// and one wait: `waitscene NAME [SECONDS]` lets frames pass until NAME is the active scene and
/// no load is pending (fails after SECONDS of unscaled time, default 60).
void RegisterBootCommands(engine::ScriptDriver& driver);

}  // namespace game
