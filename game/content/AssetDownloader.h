#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The download offer of a map that is not installed with the game (the mountain road). Sits on the
/// map's entry in the map chooser: keeps the map's button locked until the bundle is on the device,
/// downloads it with a progress text after checking the server's version file, checks for a newer
/// bundle or a higher minimum build on demand, and lets the player mark the bundle removed.
///
/// The download goes to a temporary file beside the bundle and replaces it only once it is whole
/// and opens as a bundle of this map; a failed, cut or corrupt download keeps the previous file.
class AssetDownloader : public engine::Component {
    VORNIK_COMPONENT(AssetDownloader)
public:
    /// Plain store: the build code of the app build that last completed a download.
    static constexpr char BuildCodeKey[] = "AssetBundleBuildCode";
    static constexpr char NoInternetText[] = "ﺪﯿﻨﮐ ﯽﺳﺭﺮﺑ ﺍﺭ ﻩﺎﮕﺘﺳﺩ ﺖﻧﺮﺘﻨﯾﺍ";
    static constexpr char ServerErrorText[] = "ﺪﯿﻨﮐ ﻥﺎﺤﺘﻣﺍ ﺍﺪﻌﺑ ، ﺩﺍﺩ ﺥﺭ ﺭﻭﺮﺳ ﯽﻠﺧﺍﺩ ﯼﺎﻄﺧ";
    static constexpr char UpdateGameText[] = "ﺪﯿﻨﮐ ﺖﯾﺪﭘﺁ ﺍﺭ ﯼﺯﺎﺑ ، ! ﺖﺳﺍ ﯽﻤﯾﺪﻗ ﯼﺯﺎﺑ ﻪﺨﺴﻧ";

    /// Settings of the map's entry (the scene fills them from the build settings).
    std::string AssetUrl;
    std::string AssetConfigUrl;
    std::string AssetSaveName;
    std::string BuildCode;

    engine::Text* ProgressText = nullptr;
    engine::Button* LevelSelect = nullptr;
    engine::GameObject* DownloadPanel = nullptr;
    engine::Button* DownloadBtn = nullptr;
    engine::GameObject* ErrorPanel = nullptr;
    engine::Text* ErrorDownloadResponse = nullptr;
    engine::Button* CheckNewUpdateBtn = nullptr;
    engine::Button* DeleteBundleBtn = nullptr;
    engine::GameObject* LoadingNewUpdate = nullptr;
    /// The bundle version read from the version file during a download.
    std::string bundlee;

    void Start() override;
    /// Closing the chooser stops a running chain (its routines end with the component); shown again,
    /// the entry offers what fits its state instead of a download button that never returns.
    void OnEnable() override;

    /// Bound to DownloadBtn: the version check, then the download.
    void StartDownload();
    /// Shows the installed or the not-installed state.
    void ActiveLevel();
    /// HEAD of the bundle for its size, then the download (no flow of the game calls it).
    void GetSize();
    /// The bundle could not be opened: the map locks and the download offer comes back.
    void BundleRefused(const std::string& why);

    /// "1.5 KB": divided by 1024 up to "TB", cut (not rounded) to two decimals.
    static std::string ConvertFileSize(double bytes);
    /// The progress text of a download fraction: the whole per cent (cut), " %".
    static std::string ProgressLabel(float fraction);
    /// Where the bundle is kept: persistent data/AssetData/AssetSaveName + the bundle extension.
    std::filesystem::path BundlePath();

    /// The stored keys: AssetSaveName + "_Active" and + "_Bundle".
    std::string ActiveKey() const { return AssetSaveName + "_Active"; }
    std::string BundleKey() const { return AssetSaveName + "_Bundle"; }

    static void Reflect(engine::TypeBuilder<AssetDownloader>& t);

private:
    engine::Routine CheckBundleConfig();
    engine::Routine GetContent();
    engine::Routine downloadAsset();
    engine::Routine GetSizeRoutine();
    engine::Routine CheckUpdateBundle();
    engine::Routine CheckUpdateBundlee();
    void MarkRemoved();
    void ShowError(const char* text);
    void ShowDownloadButton(bool shown);
    /// Checks the downloaded temporary file and renames it into place; an error text when it was
    /// refused or could not be moved.
    std::string Install(const std::filesystem::path& temp);
    int32_t buildCode() const;
    bool started_ = false;
};

}  // namespace game
