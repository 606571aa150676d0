#pragma once

#include <array>
#include <string_view>

namespace game {

/// The game's scene names. The splash scene is the first one the engine opens; "Loading" is
/// loaded once from it; every later change goes through `LoadingScript.LoadLevel`.
struct SceneNames {
    static constexpr std::string_view Splash = "Splash";
    static constexpr std::string_view Loading = "Loading";
    static constexpr std::string_view Garage = "Garage";
    static constexpr std::string_view City = "City";
    static constexpr std::string_view Airport = "Airport";
    static constexpr std::string_view Parking = "Parking";
    static constexpr std::string_view CityLocalMulti = "CityLocalMulti";
    static constexpr std::string_view SaveAndLoad = "SaveAndLoad";

    /// The mountain map: its bundle's own (scene) name, and the file name under
    /// "AssetData/" in the persistent data folder that `LoadLevel` opens it from.
    static constexpr std::string_view MountainMap = "chalosmap";
    static constexpr std::string_view BundleExtension = ".vbundle";
    static constexpr std::string_view MountainMapBundle = "chalosmap.vbundle";

    /// Every scene built into the game, in the table's order.
    static constexpr std::array<std::string_view, 8> BuiltIn = {
        Splash, Loading, Garage, City, Airport, Parking, CityLocalMulti, SaveAndLoad};
};

}  // namespace game
