#include "game/extras/ContactUs.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/log/Log.h"
#include "game/boot/BuildSettings.h"

namespace game {

std::string ContactUs::StoreAddress(std::string_view packageId) {
    return "market://details?id=" + std::string(packageId);
}

void ContactUs::TelegramClick() {
    Open(BuildSetting(engine(), "link_messenger"));
}

void ContactUs::InstaClick() {
    Open(BuildSetting(engine(), "link_photos"));
}

void ContactUs::EmailClick() {
    Open(BuildSetting(engine(), "link_email"));
}

void ContactUs::RateClick() {
    Open(StoreAddress(BuildSetting(engine(), "store_package")));
}

void ContactUs::ExitClick() {
    // The loop ends after this frame, whose end commits the store; the program commits once more
    // as it shuts the engine down.
    engine().Quit();
}

void ContactUs::Open(const std::string& url) {
    // The answer may come after this screen is gone: it holds only the engine and the texts.
    engine::Engine* e = &engine();
    engine::DeviceServices::Of(engine()).OpenURL(url, [e, url, message = CannotOpenMessage](bool opened) {
        if (opened) return;
        e->log().Write("ContactUs: could not open " + url);
        engine::DeviceServices::Of(*e).ShowToast(message);
    });
}

}  // namespace game
