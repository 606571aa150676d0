/*
 * Runs the download offer of a map as chains of coroutines: an HTTP step checks its answer and
 * then starts the next. The normal path asks for the version file's headers, reads the file,
 * downloads the bundle to a temporary file, checks it and moves it into place. The stored active
 * flag decides whether the map is locked, and ActiveLevel turns it into what the screen shows, so
 * a change of the flag is followed by that call where the display must change. Failures on the
 * download path show an error and bring the download button back, while the update check fails
 * silently.
 */
#include "game/content/AssetDownloader.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "engine/bundle/BundleFile.h"
#include "engine/bundle/BundleScene.h"
#include "engine/core/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/content/BundlePaths.h"
#include "game/content/VersionFile.h"

namespace game {
namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void AssetDownloader::Start() {
    DATA& data = GameData::Of(engine());
    // A build newer than the one that last completed a download locks the map again. With 11
    // stored and a BuildCode of 12 the flag is cleared; a device with nothing stored counts as 0.
    if (data.prefs().GetInt(BuildCodeKey, 0) < buildCode()) {
        data.SetBool(ActiveKey(), false);
        ActiveLevel();
    }
    // The listeners hold a Ref instead of a bare pointer and test it on each click, as the button
    // may outlive this component.
    engine::Ref<AssetDownloader> self(this);
    if (CheckNewUpdateBtn)
        CheckNewUpdateBtn->onClick.AddListener([self] {
            if (self) self->StartCoroutine(self->CheckUpdateBundle());
        });
    if (DeleteBundleBtn)
        DeleteBundleBtn->onClick.AddListener([self] {
            if (self) self->MarkRemoved();
        });
    ActiveLevel();
    started_ = true;
}

void AssetDownloader::OnEnable() {
    if (!started_) return;  // the first showing is Start's
    // A chain stopped halfway has left this button hidden or the loading sign lit, so both are
    // reset before the stored state is shown.
    ShowDownloadButton(true);
    SetShown(LoadingNewUpdate, false);
    ActiveLevel();
}

// BuildCode is text from the scene. A value that is no number throws instead of counting as 0,
// which would pass for a very old build.
int32_t AssetDownloader::buildCode() const {
    auto code = VersionFile::ParseInt(BuildCode);
    if (!code) throw std::runtime_error("AssetDownloader: BuildCode \"" + BuildCode + "\" is not a number");
    return *code;
}

std::filesystem::path AssetDownloader::BundlePath() {
    return AssetDataFolder(engine()) / (AssetSaveName + BundleExtension(engine()));
}

void AssetDownloader::MarkRemoved() {
    // The file stays on the device; the next download overwrites it.
    GameData::Of(engine()).SetBool(ActiveKey(), false);
    ActiveLevel();
}

// Reads the flag afresh on each call and changes only the display, so it can be called at any
// time. DownloadBtn is not touched here; its visibility is handled by ShowDownloadButton.
void AssetDownloader::ActiveLevel() {
    const bool installed = GameData::Of(engine()).GetBool(ActiveKey());
    SetShown(DownloadPanel, !installed);
    SetShown(CheckNewUpdateBtn, installed);
    SetShown(DeleteBundleBtn, installed);
    if (LevelSelect) LevelSelect->interactable = installed;
}

void AssetDownloader::BundleRefused(const std::string& why) {
    engine().log().Write("AssetDownloader: " + AssetSaveName + " cannot be opened (" + why +
                         "); offering the download again");
    MarkRemoved();
    // A completed download leaves the button hidden, so locking the map alone would show the panel
    // without a way to start again.
    ShowDownloadButton(true);
}

void AssetDownloader::ShowError(const char* text) {
    SetShown(ErrorPanel, true);
    if (ErrorDownloadResponse) ErrorDownloadResponse->text = text;
}

void AssetDownloader::ShowDownloadButton(bool shown) {
    SetShown(DownloadBtn, shown);
}

void AssetDownloader::StartDownload() {
    StartCoroutine(CheckBundleConfig());
}

void AssetDownloader::GetSize() {
    StartCoroutine(GetSizeRoutine());
}

// The HEAD request tells a missing connection from a server fault before the file itself is read.
// The button stays hidden while the chain runs, which keeps a second tap from starting another
// download.
engine::Routine AssetDownloader::CheckBundleConfig() {
    ShowDownloadButton(false);
    engine::HttpRequest head = engine::HttpClient::Of(engine()).Head(AssetConfigUrl);
    co_await head;
    if (head.isNetworkError()) {
        ShowError(NoInternetText);
        ShowDownloadButton(true);
    } else if (head.statusCode() == 200) {
        StartCoroutine(GetContent());
    } else {
        ShowError(ServerErrorText);
        ShowDownloadButton(true);
    }
}

engine::Routine AssetDownloader::GetContent() {
    engine::HttpRequest get = engine::HttpClient::Of(engine()).Get(AssetConfigUrl);
    co_await get;
    // The chain's own checks: a failed or unreadable version file ends it with the download button back.
    if (get.isNetworkError()) {
        ShowError(NoInternetText);
        ShowDownloadButton(true);
        co_return;
    }
    std::optional<VersionFile> version =
        get.statusCode() == 200 ? VersionFile::Parse(get.text()) : std::nullopt;
    if (!version) {
        engine().log().Write("AssetDownloader: the version file at " + AssetConfigUrl +
                             " is not usable (status " + std::to_string(get.statusCode()) + ")");
        ShowError(ServerErrorText);
        ShowDownloadButton(true);
        co_return;
    }
    // Kept in a member because downloadAsset stores it as the installed version after the file is
    // in place.
    bundlee = std::to_string(version->bundleVersion);
    // A map that needs a newer game is not downloaded at all: build 12 against a minimum of 15
    // stops here, while 15 against 15 goes on.
    if (buildCode() < version->minimumBuild) {
        ShowError(UpdateGameText);
        ShowDownloadButton(true);
        co_return;
    }
    DATA& data = GameData::Of(engine());
    // With version 3 stored and 4 on the server the flag is cleared before the download begins, so
    // the old map stays locked even if that download fails. An equal version leaves the flag
    // alone.
    if (data.GetInt(BundleKey()) < version->bundleVersion) data.SetBool(ActiveKey(), false);
    StartCoroutine(downloadAsset());
}

std::string AssetDownloader::ProgressLabel(float fraction) {
    if (!(fraction > 0.0f)) fraction = 0.0f;  // also NaN
    // Both limits come before the cast, since converting NaN or a value beyond the range of int is
    // undefined. The cast cuts, so 0.999 gives "99 %".
    if (fraction > 1.0f) fraction = 1.0f;
    return std::to_string(static_cast<int>(fraction * 100.0f)) + " %";
}

engine::Routine AssetDownloader::downloadAsset() {
    ShowDownloadButton(false);
    if (ProgressText) ProgressText->text = ProgressLabel(0.0f);
    const std::filesystem::path file = BundlePath();
    // The temporary file lies in the bundle's own folder, so the later rename stays on one file
    // system and needs no copying.
    std::filesystem::path temp = file;
    temp += ".part";
    std::error_code ec;
    // The error code keeps a failure to create the folder from throwing inside the coroutine.
    std::filesystem::create_directories(file.parent_path(), ec);
    engine::HttpRequest get = engine::HttpClient::Of(engine()).GetToFile(AssetUrl, temp);
    // Polled once a frame instead of awaited, so that the progress text can follow the transfer.
    while (!get.IsDone()) {
        if (ProgressText) ProgressText->text = ProgressLabel(get.progress());
        co_await engine::NextFrame{};
    }
    // Removing a file that was never created is no error, so each failed exit can call this
    // without a check.
    auto discard = [&] { std::filesystem::remove(temp, ec); };
    if (get.isFileError()) {
        // Not swallowed: the map stays locked and the player can try again.
        engine().log().Write("AssetDownloader: " + get.error());
        discard();
        ShowDownloadButton(true);
        ShowError(ServerErrorText);
        co_return;
    }
    if (get.isNetworkError()) {
        discard();
        ShowDownloadButton(true);
        ShowError(NoInternetText);
        co_return;
    }
    if (get.statusCode() != 200) {
        discard();
        ShowDownloadButton(true);
        ShowError(ServerErrorText);
        co_return;
    }
    // The loop ends without writing a label for the finished transfer, so the full value is set
    // here.
    if (ProgressText) ProgressText->text = ProgressLabel(1.0f);
    if (std::string refused = Install(temp); !refused.empty()) {
        engine().log().Write("AssetDownloader: the download of " + AssetSaveName +
                             " was refused: " + refused);
        discard();
        ShowDownloadButton(true);
        ShowError(ServerErrorText);
        co_return;
    }
    DATA& data = GameData::Of(engine());
    // The state is stored only after Install has moved the file, so a refused download never marks
    // the map as installed. ActiveLevel comes last because it reads the flag set here.
    data.prefs().SetInt(BuildCodeKey, buildCode());
    data.SetBool(ActiveKey(), true);
    // The GetSize path reads no version file, so bundlee may still be empty. That is stored as 0,
    // and a later check then takes a positive server version for a newer one.
    data.SetInt(BundleKey(), VersionFile::ParseInt(bundlee).value_or(0));
    ActiveLevel();
}

std::string AssetDownloader::Install(const std::filesystem::path& temp) {
    engine::Result<engine::BundleFile> bundle = engine::BundleFile::ReadFile(temp);
    if (!bundle) return bundle.error();
    engine::Result<engine::BundleScene> scene = engine::BundleScene::Of(*bundle);
    if (!scene) return scene.error();
    // The name inside the bundle must equal AssetSaveName without the file extension; this catches
    // a valid bundle of another map.
    if (bundle->name != AssetSaveName)
        return "it carries \"" + bundle->name + "\", not \"" + AssetSaveName + "\"";
    std::error_code ec;
    // The rename replaces an earlier bundle and is the last step, so every refusal above leaves
    // that bundle untouched. The caller removes the temporary file when an error text is returned.
    std::filesystem::rename(temp, BundlePath(), ec);
    if (ec) return "cannot move it to " + BundlePath().string() + ": " + ec.message();
    return {};
}

engine::Routine AssetDownloader::GetSizeRoutine() {
    engine::HttpRequest head = engine::HttpClient::Of(engine()).Head(AssetUrl);
    co_await head;
    if (head.isNetworkError()) {
        ShowError(NoInternetText);
        ShowDownloadButton(true);
    } else if (head.statusCode() == 200) {
        // The size is only logged; a reply without the header still leads to the download.
        const std::string length = head.GetResponseHeader("Content-Length").value_or("unknown");
        engine().log().Write("AssetDownloader: " + AssetUrl + " has " + length + " bytes");
        StartCoroutine(downloadAsset());
    } else {
        ShowError(ServerErrorText);
        ShowDownloadButton(true);
    }
}

engine::Routine AssetDownloader::CheckUpdateBundle() {
    SetShown(LoadingNewUpdate, true);
    engine::HttpRequest head = engine::HttpClient::Of(engine()).Head(AssetConfigUrl);
    co_await head;
    // The player keeps the installed map when the server cannot be asked, so a failed check only
    // hides the loading sign.
    if (head.isNetworkError() || head.statusCode() != 200) {
        SetShown(LoadingNewUpdate, false);
        co_return;
    }
    StartCoroutine(CheckUpdateBundlee());
}

engine::Routine AssetDownloader::CheckUpdateBundlee() {
    engine::HttpRequest get = engine::HttpClient::Of(engine()).Get(AssetConfigUrl);
    co_await get;
    std::optional<VersionFile> version;
    if (!get.isNetworkError() && get.statusCode() == 200) version = VersionFile::Parse(get.text());
    if (version) {
        DATA& data = GameData::Of(engine());
        // Either reason is enough to lock the map: a build below the minimum or a stored version
        // below the server's. Nothing is downloaded here; the player starts that from the panel
        // that ActiveLevel shows.
        if (buildCode() < version->minimumBuild || data.GetInt(BundleKey()) < version->bundleVersion) {
            data.SetBool(ActiveKey(), false);
            ActiveLevel();
        }
    }
    // Reached with or without a usable version file, so the loading sign does not stay lit.
    SetShown(LoadingNewUpdate, false);
}

std::string AssetDownloader::ConvertFileSize(double bytes) {
    static constexpr const char* kUnits[] = {"Bytes", "KB", "MB", "GB", "TB"};
    size_t unit = 0;
    double value = bytes;
    // The bound keeps the index inside the table, so 2048 TB is still written in TB.
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    // Cut before printing, because "%.2f" would round: 1.999 becomes 1.99, not 2.00.
    value = std::trunc(value * 100.0) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    // Written as the shortest decimal: "1.5", "2", "0.75".
    while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.')) {
        const bool dot = number.back() == '.';
        number.pop_back();
        // Stopping at the point protects the zeros of the whole part: "100.00" becomes "100", and
        // "0.00" becomes "0". For 1536 bytes, "1.50" loses one zero and gives "1.5 KB".
        if (dot) break;
    }
    return number + " " + kUnits[unit];
}

// The update and delete buttons get their listeners in Start, so their actions are not among the
// operations named here.
void AssetDownloader::Reflect(engine::TypeBuilder<AssetDownloader>& t) {
    t.Field("AssetUrl", &AssetDownloader::AssetUrl)
        .Field("AssetConfigUrl", &AssetDownloader::AssetConfigUrl)
        .Field("AssetSaveName", &AssetDownloader::AssetSaveName)
        .Field("BuildCode", &AssetDownloader::BuildCode)
        .Field("ProgressText", &AssetDownloader::ProgressText)
        .Field("LevelSelect", &AssetDownloader::LevelSelect)
        .Field("DownloadPanel", &AssetDownloader::DownloadPanel)
        .Field("DownloadBtn", &AssetDownloader::DownloadBtn)
        .Field("ErrorPanel", &AssetDownloader::ErrorPanel)
        .Field("ErrorDownloadResponse", &AssetDownloader::ErrorDownloadResponse)
        .Field("CheckNewUpdateBtn", &AssetDownloader::CheckNewUpdateBtn)
        .Field("DeleteBundleBtn", &AssetDownloader::DeleteBundleBtn)
        .Field("LoadingNewUpdate", &AssetDownloader::LoadingNewUpdate)
        .Field("bundlee", &AssetDownloader::bundlee)
        .Op("StartDownload", &AssetDownloader::StartDownload)
        .Op("ActiveLevel", &AssetDownloader::ActiveLevel)
        .Op("GetSize", &AssetDownloader::GetSize);
}

}  // namespace game
