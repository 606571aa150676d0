#include "game/extras/TakeShot.h"

#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/FrameCapture.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Ref;

// The capture's look for as long as it lives: the overlay shown and the controls hidden, then the
// other way round when it ends, however it ends (finished, failed, stopped with its component).
class CaptureLook {
public:
    CaptureLook(TakeShot& shot, bool& capturing)
        : brand_(shot.VornikBrandShot),
          controls_{shot.LookDashboard, shot.BackBtn, shot.TakeShotIcon},
          shot_(&shot),
          capturing_(capturing) {
        capturing_ = true;
        if (GameObject* brand = brand_.get()) brand->SetActive(true);
        for (const Ref<GameObject>& control : controls_)
            if (GameObject* c = control.get()) c->SetActive(false);
    }
    ~CaptureLook() {
        if (GameObject* brand = brand_.get()) brand->SetActive(false);
        for (const Ref<GameObject>& control : controls_)
            if (GameObject* c = control.get()) c->SetActive(true);
        if (shot_) capturing_ = false;
    }
    CaptureLook(const CaptureLook&) = delete;
    CaptureLook& operator=(const CaptureLook&) = delete;

private:
    Ref<GameObject> brand_;
    Ref<GameObject> controls_[3];
    Ref<TakeShot> shot_;
    bool& capturing_;
};

// Where a captured frame waits until it has its title: the data folder's "shots" (the system's
// temporary folder for an engine without one).
fs::path StagingFolder(engine::Engine& engine) {
    if (!engine.persistentDataPath().empty()) return engine.persistentDataPath() / "shots";
    std::error_code ec;
    return fs::temp_directory_path(ec) / "vornik-shots";
}

}  // namespace

std::string TakeShot::Title(std::chrono::system_clock::time_point when) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
    const long long second = ((sinceEpoch % 60) + 60) % 60;
    return "VornikGame_" + std::to_string(second);
}

void TakeShot::Take() {
    if (capturing_) return;
    StartCoroutine(Capture(engine::Screen::Of(engine()).width, engine::Screen::Of(engine()).height));
}

engine::Routine TakeShot::Capture(int width, int height) {
    CaptureLook look(*this, capturing_);
    const fs::path staging = StagingFolder(engine());
    const fs::path frame = staging / "capture.png";
    // Shared with the answer, which may come after this routine has been stopped.
    auto answer = std::make_shared<std::optional<engine::Result<void>>>();
    engine::FrameCapture::Of(engine()).CaptureFrame(
        frame, [answer](engine::Result<void> saved) { *answer = std::move(saved); });
    const float deadline = engine().time().realtimeSinceStartup() + captureTimeout;
    engine::Engine* e = &engine();
    // A named wait: GCC 12 destroys a lambda inside a co_await's temporaries twice.
    engine::WaitUntil arrived([answer, e, deadline] {
        return answer->has_value() || e->time().realtimeSinceStartup() >= deadline;
    });
    co_await arrived;
    if (!answer->has_value()) {
        ShotFailed("the frame was not captured in time");
        co_return;
    }
    if (!answer->value()) {
        ShotFailed(answer->value().error());
        co_return;
    }
    // The frame was read at the end of the frame before; it is saved one frame later, now.
    const std::string title = Title(clock());
    engine::Result<std::string> saved = SaveImageToGallery(frame, title, "");
    std::error_code ec;
    fs::remove(frame, ec);
    if (!saved) {
        ShotFailed(saved.error());
        co_return;
    }
    engine().log().Write("TakeShot: " + std::to_string(width) + "x" + std::to_string(height) +
                         " picture saved to " + *saved);
}

engine::Result<std::string> TakeShot::SaveImageToGallery(const fs::path& picture, const std::string& title,
                                                         const std::string& description) {
    (void)description;
    // The gallery names the picture after its file: the frame is given the title first.
    std::error_code ec;
    const fs::path titled = picture.parent_path() / (title + ".png");
    fs::rename(picture, titled, ec);
    if (ec)
        return engine::Result<std::string>::Fail("cannot name the picture " + title + ": " + ec.message());
    engine::Result<fs::path> stored = engine::DeviceServices::Of(engine()).SaveToGallery(titled.string());
    fs::remove(titled, ec);
    if (!stored) return engine::Result<std::string>::Fail(stored.error());
    return stored->string();
}

void TakeShot::ShotFailed(const std::string& reason) {
    engine().log().Write("TakeShot: no picture: " + reason);
    engine::DeviceServices::Of(engine()).ShowToast(
        ShotFailedMessage.empty() ? reason : ShotFailedMessage + "\n" + reason);
}

}  // namespace game
