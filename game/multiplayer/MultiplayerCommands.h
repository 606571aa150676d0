#pragma once

namespace engine {
class ScriptDriver;
}

namespace game {

/// `netlook N`: the look and driving state replicated for the car with netId N, one line:
/// "template pelak=... ring=... rim=R,G,B,A body=R,G,B,A steer=S gas=G".
void RegisterMultiplayerCommands(engine::ScriptDriver& driver);

}  // namespace game
