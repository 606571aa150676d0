/*
 * Remembers the tagged objects of a map and switches them off when the map is left. Capture has to
 * run before Leave, which works only from the two captured lists. The lists hold references that
 * are tested before use, so an entry whose object is gone is skipped.
 */
#include "game/drive/MapExit.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/boot/LoadingScript.h"

namespace game {
namespace {

std::vector<engine::Ref<engine::GameObject>> Tagged(engine::Engine& engine, std::string_view tag) {
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::GameObject* object : engine.FindGameObjectsWithTag(tag)) found.emplace_back(object);
    return found;
}

// Drops the empty references, so callers get plain pointers without nulls.
std::vector<engine::GameObject*> Live(const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::vector<engine::GameObject*> live;
    for (const auto& object : list)
        if (object) live.push_back(object.get());
    return live;
}

}  // namespace

// Assigns both lists anew, so a second call replaces the first capture instead of adding to it.
void MapExit::Capture(engine::Engine& engine) {
    destroy_ = Tagged(engine, "Destroy");
    players_ = Tagged(engine, "Player");
}

void MapExit::Leave(LoadingScript& loader, std::string_view scene) {
    for (auto* list : {&destroy_, &players_})
        for (const auto& object : *list)
            if (object) object->SetActive(false);
    loader.LoadLevel(std::string(scene));
    if (loader.Audio) loader.Audio->mute = false;
}

std::vector<engine::GameObject*> MapExit::gameObjects() const {
    return Live(destroy_);
}

std::vector<engine::GameObject*> MapExit::players() const {
    return Live(players_);
}

LoadingScript* FindLoader(const engine::Engine& engine) {
    return engine.FindObjectOfType<LoadingScript>(true);
}

}  // namespace game
