#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Result.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// The garage camera: a picture of the car as the player sees it, into the desktop's gallery.
///
/// Take hides the garage's camera controls and shows the brand overlay, has the frame captured as
/// it is drawn at the end of that frame (the window's own pixels, the engine's FrameCapture), and
/// one frame later saves it into the gallery as "VornikGame_" + the second of the minute (two
/// pictures of the same title are both kept: the gallery numbers the later one). The controls come
/// back and the overlay goes in every case; a picture that could not be taken or saved shows a
/// toast with the reason.
class TakeShot : public engine::Component {
    VORNIK_COMPONENT(TakeShot)
public:
    /// Shown only while the picture is taken.
    engine::GameObject* VornikBrandShot = nullptr;
    /// The garage controls hidden while the picture is taken.
    engine::GameObject* LookDashboard = nullptr;
    engine::GameObject* BackBtn = nullptr;
    engine::GameObject* TakeShotIcon = nullptr;
    /// The toast's text when no picture was saved; the reason follows on a line of its own.
    std::string ShotFailedMessage;
    /// The wall clock the title's second is read from (a test sets its own).
    std::function<std::chrono::system_clock::time_point()> clock = [] {
        return std::chrono::system_clock::now();
    };
    /// Real seconds a capture may wait for its frame before it is given up.
    float captureTimeout = 5.0f;

    /// The camera button: starts Capture with the screen's size; nothing while a capture runs.
    void Take();
    /// The capture routine (see the class comment).
    engine::Routine Capture(int width, int height);
    /// Stores the picture file in the gallery under `title` (a PNG); where it went, or why not.
    /// `description` is kept for the galleries that take one; the desktop's does not.
    engine::Result<std::string> SaveImageToGallery(const std::filesystem::path& picture,
                                                   const std::string& title, const std::string& description);

    /// "VornikGame_" + the second of the minute of `when` (0 to 59), nothing else.
    static std::string Title(std::chrono::system_clock::time_point when);
    bool capturing() const { return capturing_; }

    static void Reflect(engine::TypeBuilder<TakeShot>& t) {
        t.Field("VornikBrandShot", &TakeShot::VornikBrandShot)
            .Field("LookDashboard", &TakeShot::LookDashboard)
            .Field("BackBtn", &TakeShot::BackBtn)
            .Field("TakeShotIcon", &TakeShot::TakeShotIcon)
            .Field("ShotFailedMessage", &TakeShot::ShotFailedMessage)
            .Op("Take", &TakeShot::Take);
    }

private:
    void ShotFailed(const std::string& reason);

    bool capturing_ = false;
};

}  // namespace game
