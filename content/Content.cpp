// The game's content entry: every scene, template and start-up service, registered in the order in
// which later registrations replace earlier placeholders.

#include "content/Content.h"

#include <string>

#include "content/boot/BootScenes.h"
#include "content/drive/DriveScenes.h"
#include "content/garage/GarageScene.h"
#include "content/garage/UpgradePrices.h"
#include "content/mountain/MountainMap.h"
#include "content/online/OnlineScenes.h"
#include "engine/core/Engine.h"
#include "game/boot/BootCommands.h"
#include "game/boot/GameRules.h"
#include "game/drive/DriveCommands.h"
#include "game/multiplayer/MultiplayerCommands.h"

namespace content {

void RegisterContent(engine::Engine& engine) {
    game::InstallGameRules(engine, {.upgradeSteps = LoadGameUpgradeSteps()});
    RegisterBootScenes(engine);  // first: the scenes below replace its placeholders
    RegisterDriveScenes(engine);
    MountainMap::Register(engine);  // the downloadable map: built from its bundle's data
    RegisterOnlineScenes(engine);
    RegisterGarageScene(engine);  // after the drive content: the turntable uses its car templates
}

std::string StartScene() {
    return std::string(FirstScene);
}

void AddScriptCommands(engine::ScriptDriver& driver) {
    game::RegisterBootCommands(driver);
    game::RegisterDriveCommands(driver);
    game::RegisterMultiplayerCommands(driver);
}

}  // namespace content
