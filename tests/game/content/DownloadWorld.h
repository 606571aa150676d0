/*
 * Runs the whole download chain in a test, from a served folder to the unlocked map. ContentServer
 * starts a child process over a temporary folder, and Put changes what it serves while it runs.
 * DownloadWorld builds the entry with Open, then Download clicks the button and RunUntil ticks the
 * engine until the widgets show an end. Results are read from the stored game data, the widgets,
 * the log and the saved file. Open must come first, because Download and the widget queries use
 * the entry without checking for null.
 */
#pragma once

// A map entry with its AssetDownloader and every widget it drives, in a headless engine whose
// persistent-data folder is a fresh temporary folder; and the servers it downloads from.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundle/BundleFile.h"
#include "engine/bundle/BundleScene.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/content/AssetDownloader.h"
#include "tests/engine/http/ServerProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace contenttest {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so a comparison with real content fails without an
// exception. Binary mode keeps the bytes unchanged on every platform.
inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the bytes are written out on return. The folder has to exist already; a failed write is not
// reported.
inline void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The mountain map's bundle packed from the repository's sources, optionally as another version
/// (a different description text, so that the bytes differ).
inline std::string MountainBundle(int variant = 0) {
    auto bundle = engine::PackBundleFolder(fs::path(VORNIK_SOURCE_DIR) / "assets/bundles/chalosmap");
    // An empty string stands for a folder that could not be packed.
    if (!bundle) return {};
    // Variant 2 adds two blanks to the first entry: other bytes, same meaning, since JSON ignores
    // blanks at the end.
    if (variant) bundle->entries[0].data += std::string(static_cast<size_t>(variant), ' ');
    return bundle->Serialize();
}

/// A content folder served by a real vornik-server, or by Python's static server.
class ContentServer {
public:
    enum class Kind { Vornik, Python };
    explicit ContentServer(Kind kind = Kind::Vornik) {
        // The folder exists before either server is started on it.
        fs::create_directories(content());
        if (kind == Kind::Vornik) {
            // Without the server binary the port stays 0, and the tests skip themselves.
            if (!fs::exists(httptest::ServerProcess::Binary())) return;
            vornik_ = std::make_unique<httptest::ServerProcess>(
                std::vector<std::string>{"--database", "sqlite:" + (dir_.path() / "server.db").string(),
                                         "--content-dir", content().string()});
            port_ = vornik_->port();
        } else {
            StartPython();
        }
    }
    int port() const { return port_; }
    fs::path content() const { return dir_.path() / "content"; }
    std::string Url(const std::string& name) const {
        // Python serves the folder as its root, while vornik-server puts it below /content/.
        return "http://127.0.0.1:" + std::to_string(port_) + (python_ ? "/" : "/content/") + name;
    }
    void Put(const std::string& name, const std::string& bytes) const { WriteAll(content() / name, bytes); }

private:
    void StartPython() {
        // Port 0 lets the system choose a free one, so the real number has to be read from the
        // output. The -u option turns off buffering, without which the first line could stay in
        // the child's buffer.
        python_ = std::make_unique<testsupport::ChildProcess>(
            std::vector<std::string>{"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                     "--directory", content().string()});
        // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
        std::string line = python_->FirstLine(10000);
        // The marker is six characters long, and atoi stops at the blank after the digits: " port
        // 40123 (" gives 40123. If the line does not come or has another form, the port stays 0.
        size_t at = line.find(" port ");
        if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + 6);
    }

    // Declared before the processes and therefore destroyed after them, so the folder is not
    // removed while a server still uses it.
    testsupport::TempFolder dir_{"vornik-content"};
    std::unique_ptr<httptest::ServerProcess> vornik_;
    std::unique_ptr<testsupport::ChildProcess> python_;
    int port_ = 0;
};

/// The map entry and its downloader.
struct DownloadWorld {
    // The order of these members matters: the engine holds a pointer to the log and writes below
    // the folder, so it is declared after both and destroyed first.
    testsupport::TempFolder dir{"vornik-download"};
    engine::Log log;
    std::unique_ptr<engine::Engine> engine;
    // Null until Open has run. The engine holds the component; this is a plain pointer.
    game::AssetDownloader* d = nullptr;
    // Progress texts in the order they appeared, without empty ones and without repeats in a row.
    std::vector<std::string> progressSeen;

    DownloadWorld() {
        log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &log;
        o.persistentDataPath = dir.path() / "persistent";
        engine = std::make_unique<engine::Engine>(std::move(o));
        engine->sceneManager().Register("Garage", [](engine::Scene&) {});
        engine->sceneManager().LoadScene("Garage");
        engine->Tick(1.0f / 60);
    }

    game::DATA& data() { return game::GameData::Of(*engine); }
    fs::path BundleFile() const { return dir.path() / "persistent" / "AssetData" / "chalosmap.vbundle"; }

    /// Builds the entry (its Start runs at the next frame, as when the chooser opens).
    game::AssetDownloader& Open(const ContentServer& server, std::string buildCode = "1",
                                std::string bundleName = "chalosmap.vbundle") {
        return Open(server.Url("chalosmap.version"), server.Url(bundleName), std::move(buildCode));
    }
    game::AssetDownloader& Open(std::string versionUrl, std::string bundleUrl, std::string buildCode) {
        engine::GameObject* entry = engine->CreateGameObject("MountainEntry");
        d = entry->AddComponent<game::AssetDownloader>();
        d->AssetConfigUrl = std::move(versionUrl);
        d->AssetUrl = std::move(bundleUrl);
        d->AssetSaveName = "chalosmap";
        d->BuildCode = std::move(buildCode);
        auto button = [&](engine::GameObject& parent, const char* name) {
            return parent.CreateChild(name)->AddComponent<engine::Button>();
        };
        d->LevelSelect = button(*entry, "LoadChalos");
        d->DownloadPanel = entry->CreateChild("DownloadPanel");
        // The button is a child of the panel but has its own active flag, so hiding the panel
        // after an install does not make the button count as hidden.
        d->DownloadBtn = button(*d->DownloadPanel, "DownloadBtn");
        d->ProgressText = d->DownloadPanel->CreateChild("ProgressText")->AddComponent<engine::Text>();
        d->ErrorPanel = entry->CreateChild("ErrorPanel");
        d->ErrorDownloadResponse = d->ErrorPanel->CreateChild("Message")->AddComponent<engine::Text>();
        d->ErrorPanel->SetActive(false);
        d->CheckNewUpdateBtn = button(*entry, "CheckNewUpdateBtn");
        d->DeleteBundleBtn = button(*entry, "DeleteBundleBtn");
        d->LoadingNewUpdate = entry->CreateChild("LoadingNewUpdate");
        d->LoadingNewUpdate->SetActive(false);
        // The listener holds a reference that tests false once the component is gone, so a late
        // click does nothing. The check and delete buttons get no listener here.
        engine::Ref<game::AssetDownloader> self(d);
        d->DownloadBtn->onClick.AddListener([self] {
            if (self) self->StartDownload();
        });
        // All fields are set by now, so Start finds a complete entry.
        Frames(1);
        return *d;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Frame() {
        engine->Tick(1.0f / 60);
        // Sampled after each tick, so a text that changes twice within one frame is recorded once,
        // with its last value.
        if (d && d->ProgressText && (progressSeen.empty() || progressSeen.back() != d->ProgressText->text) &&
            !d->ProgressText->text.empty())
            progressSeen.push_back(d->ProgressText->text);
    }
    /// Frames (with a little wall time each, for the HTTP thread) until `done`, at most ~20 s.
    bool RunUntil(const std::function<bool()>& done) {
        // 4000 rounds of 5 ms make the 20 s, plus the time the frames take. The condition is
        // tested before each frame, so one that already holds returns without running any.
        for (int i = 0; i < 4000; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    bool installed() { return data().GetBool("chalosmap_Active"); }
    bool errorShown() const { return d->ErrorPanel->activeSelf(); }
    bool downloadButtonShown() const { return d->DownloadBtn->gameObject()->activeSelf(); }

    /// Presses the download button and runs until the chain has ended (installed or an error).
    bool Download() {
        // Clears an error left from an earlier attempt, so errorShown afterwards speaks for this
        // one.
        d->ErrorPanel->SetActive(false);
        d->DownloadBtn->onClick.Invoke();
        // A visible button means the attempt failed; an installed map with a hidden panel means it
        // worked. The click has to hide the button at once, or the first test of this condition
        // would end the wait. False means the time ran out.
        bool ended = RunUntil(
            [&] { return downloadButtonShown() || (installed() && !d->DownloadPanel->activeSelf()); });
        Frames(2);
        return ended;
    }
    bool Logged(const std::string& part) const {
        // Searches everything logged since the world was built, so a match may stem from an
        // earlier step of the same test.
        for (const std::string& line : log.History())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace contenttest
