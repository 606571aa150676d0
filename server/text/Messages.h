#pragma once

#include <string>

namespace vornik::server {

// The texts the server sends to players, already in the form the game draws (shaped, visual order).
// Built once at start-up from the ordinary Persian written in Messages.cpp.
struct Messages {
    std::string registered;
    std::string usernameInvalid;
    std::string emailInvalid;
    std::string passwordInvalid;
    std::string usernameTaken;
    std::string loginFailed;
    std::string tooManyAttempts;
    std::string tooManyRegistrations;
    std::string tooManyGiftCodes;
    std::string noSave;
    std::string itemsInvalid;
    std::string itemsTooLarge;
    std::string dollarsInvalid;
    std::string badRequest;
    std::string tooLarge;
    std::string notFound;
    std::string methodNotAllowed;
    std::string serverError;
    std::string serverBusy;
    std::string dollarsLabel;  // the word after the amount in the last-save line

    static const Messages& Get();
};

}  // namespace vornik::server
