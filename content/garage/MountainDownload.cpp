/*
 * Puts an AssetDownloader on the map's own button and hands it the widgets it works with. The
 * configuration is filled in first, then the widgets are laid out relative to the button's row, so
 * they follow it if the chooser's layout changes. The error panel is shared by the whole chooser
 * and sits at its centre instead.
 */
#include "content/garage/MountainDownload.h"

#include <string>

#include "content/Widgets.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/SceneNames.h"
#include "game/content/AssetDownloader.h"

namespace content {

using engine::GameObject;
using namespace widgets;

game::AssetDownloader& BuildMountainDownload(GameObject& maps, engine::Button& levelSelect) {
    engine::Engine& engine = maps.engine();
    auto& d = *levelSelect.gameObject()->AddComponent<game::AssetDownloader>();
    d.AssetUrl = game::BuildSetting(engine, "bundle_url");
    d.AssetConfigUrl = game::BuildSetting(engine, "bundle_version_url");
    d.AssetSaveName = std::string(game::SceneNames::MountainMap);
    // The engine's settings win when present, read as a number and turned into text; otherwise the
    // build setting is used as it is.
    d.BuildCode = engine.hasSettings() ? std::to_string(engine.settings().GetInt("build_code"))
                                       : game::BuildSetting(engine, "build_code");
    d.LevelSelect = &levelSelect;

    // With the entry at y = -160, the offer of 440 by 64 covers the 420 by 60 button with 10 to
    // spare at each side and 2 above and below.
    const glm::vec2 row = engine::RectTransform::Ensure(*levelSelect.gameObject()).anchoredPosition;
    // The offer lies over the entry while the map is not installed.
    GameObject* offer = Panel(maps, "DownloadPanel", kCentre, row, {440.0f, 64.0f},
                              engine::Color(0.05f, 0.05f, 0.08f, 0.85f));
    Label(*offer, "Title", "ﻥﺎﺘﺴﻫﻮﮐ ﻩﺩﺎﺟ", kCentre, {90.0f, 0.0f}, {220.0f, 56.0f}, 24);
    d.DownloadBtn =
        MakeButton(*offer, "DownloadBtn", "ﺩﻮﻠﻧﺍﺩ", kCentre, {-120.0f, 0.0f}, {150.0f, 52.0f}, kBuy);
    Bind(*d.DownloadBtn, d, "StartDownload");
    // Takes the same rectangle as the download button, so the progress replaces the button's place
    // on the offer; it starts empty.
    d.ProgressText = Label(*offer, "ProgressText", "", kCentre, {-120.0f, 0.0f}, {150.0f, 52.0f}, 24);
    d.DownloadPanel = offer;

    d.CheckNewUpdateBtn =
        MakeButton(maps, "CheckNewUpdateBtn", "ﺖﯾﺪﭘﺁ", kCentre, {row.x + 262.0f, row.y}, {90.0f, 52.0f});
    d.DeleteBundleBtn = MakeButton(maps, "DeleteBundleBtn", "ﻑﺬﺣ", kCentre, {row.x - 262.0f, row.y},
                                   {90.0f, 52.0f}, engine::Color(0.7f, 0.2f, 0.2f, 1.0f));
    // The downloader holds the label's object, not the label, because the mark is switched on and
    // off as a whole. It starts off.
    d.LoadingNewUpdate =
        Label(maps, "LoadingNewUpdate", "...", kCentre, {row.x + 262.0f, row.y - 40.0f}, {90.0f, 30.0f}, 24)
            ->gameObject();
    d.LoadingNewUpdate->SetActive(false);

    // Built after the other widgets so that it is drawn over them.
    GameObject* error = Panel(maps, "ErrorPanel", kCentre, {0.0f, 0.0f}, {560.0f, 200.0f}, kPanel, false);
    d.ErrorDownloadResponse =
        Label(*error, "ErrorDownloadResponse", "", kCentre, {0.0f, 20.0f}, {520.0f, 100.0f}, 26);
    AddCloseButton(*error);
    d.ErrorPanel = error;
    return d;
}

}  // namespace content
