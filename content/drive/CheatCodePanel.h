#pragma once

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace game {
class CheatCode;
}

namespace content {

/// What AddCheatCodePanel made.
struct CheatCodePanel {
    game::CheatCode* codes = nullptr;
    /// The button that opens the panel (the drag race disables it).
    engine::Button* button = nullptr;
};

/// "CheatCodeCanvas": the cheat-code button "CheatCodeButton" on the left edge and the hidden
/// panel "CheatCodePanel" with the text field "InputTXT", the accept button "Acsept" and a close
/// button, run by the canvas's CheatCode.
CheatCodePanel AddCheatCodePanel(engine::Scene& scene);

}  // namespace content
