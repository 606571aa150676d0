// The game's content entry: every scene, template and start-up service, registered in the order in
// which later registrations replace earlier placeholders.

#include "content/Content.h"

#include <string>

#include "content/boot/BootScenes.h"
#include "engine/core/Engine.h"
#include "game/boot/BootCommands.h"

namespace content {

void RegisterContent(engine::Engine& engine) {
    RegisterBootScenes(engine);
}

std::string StartScene() {
    return std::string(FirstScene);
}

void AddScriptCommands(engine::ScriptDriver& driver) {
    game::RegisterBootCommands(driver);
}

}  // namespace content
