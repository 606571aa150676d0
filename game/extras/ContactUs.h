#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace game {

/// The menu's contact and exit buttons. The four links are settings of the build
/// ("link_messenger", "link_photos", "link_email" and the store page of "store_package"); each is
/// opened with the desktop's link handler, and one that could not be opened (a store address the
/// desktop has no handler for, above all) shows a toast. Exit quits the game; the store is
/// committed as the game ends.
class ContactUs : public engine::Component {
    VORNIK_COMPONENT(ContactUs)
public:
    /// The toast's text when a link could not be opened.
    std::string CannotOpenMessage;

    void TelegramClick();
    void InstaClick();
    void EmailClick();
    void RateClick();
    void ExitClick();

    /// The store page of a package: "market://details?id=" + the package id.
    static std::string StoreAddress(std::string_view packageId);

    static void Reflect(engine::TypeBuilder<ContactUs>& t) {
        t.Field("CannotOpenMessage", &ContactUs::CannotOpenMessage)
            .Op("TelegramClick", &ContactUs::TelegramClick)
            .Op("InstaClick", &ContactUs::InstaClick)
            .Op("EmailClick", &ContactUs::EmailClick)
            .Op("RateClick", &ContactUs::RateClick)
            .Op("ExitClick", &ContactUs::ExitClick);
    }

private:
    void Open(const std::string& url);
};

}  // namespace game
