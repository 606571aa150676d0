#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class AssetDownloader;
}

namespace content {

/// The mountain road's download offer in the map chooser: on its entry `levelSelect`, an
/// AssetDownloader with the offer over the entry (download button and progress), the update-check
/// and remove buttons beside it, the busy mark and the error panel. Addresses and build code come
/// from the build settings.
game::AssetDownloader& BuildMountainDownload(engine::GameObject& maps, engine::Button& levelSelect);

}  // namespace content
