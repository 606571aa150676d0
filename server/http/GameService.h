#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <semaphore>
#include <string>
#include <string_view>
#include <variant>

#include "server/auth/CredentialCache.h"
#include "server/auth/LoginThrottle.h"
#include "server/auth/PasswordHasher.h"
#include "server/db/Database.h"
#include "server/http/Reply.h"
#include "server/text/FormData.h"

namespace vornik::server {

// The seven operations of the game's protocol, independent of HTTP: each takes the decoded form and the
// client's address and returns the reply the game expects ("OK", "NULL", "DONE", "REPLACED", the two JSON
// shapes, the stored save, or a message for the player). Database failures escape as DbError.
class GameService {
public:
    struct Limits {
        std::int64_t maxSaveBytes = 1 << 20;
        std::int64_t maxFieldBytes = 1024;
        // Registrations per client address before growing delays, and how long an address is remembered.
        std::int64_t registersPerAddress = 10;
        std::int64_t registerForgetSeconds = 86400;
        // Wrong gift codes per client address and per device id before growing delays.
        std::int64_t giftFailuresPerAddress = 60;
        std::int64_t giftFailuresPerDevice = 10;
        std::int64_t giftForgetSeconds = 3600;
        // Registrations worked on at once (each a 64 MiB hash and a durable write); more are told the
        // server is busy at once, so that a flood leaves the hashing, the workers and the database's write
        // turn to the logins.
        std::int64_t registrationsAtOnce = 4;
    };
    using Clock = std::function<std::int64_t()>;  // seconds since the epoch
    using Notice = std::function<void(const std::string&)>;

    GameService(Database& database, PasswordHasher& hasher, CredentialCache& credentials,
                LoginThrottle& throttle, Limits limits, Clock clock = {}, Notice notice = {});

    Reply Register(const FormData& form, std::string_view address);
    Reply Login(const FormData& form, std::string_view address);
    Reply LastSave(const FormData& form, std::string_view address);
    Reply SaveGame(const FormData& form, std::string_view address);
    Reply LoadGame(const FormData& form, std::string_view address);
    Reply Gift(const FormData& form, std::string_view address);
    Reply UserOnline(const FormData& form);
    // After a lost database connection: the pooled ones are closed so that a retry connects afresh.
    void ConnectionLost() { database.DropIdleConnections(); }

    // Longest LoadGame reply that the game still reads as a message rather than a save.
    static constexpr size_t kMaxMessageLength = 500;

private:
    // The account id, or the refusal to send.
    // `useCache` lets a recently verified pair skip Argon2; Login always verifies in full.
    std::variant<std::int64_t, Reply> Authenticate(DbConnection& db, const FormData& form,
                                                   std::string_view address, bool useCache = true);
    // The account fields are within --max-field-bytes.
    bool FieldsFit(const FormData& form) const;
    // The reply for a credential whose account has been deleted.
    Reply AccountGone(const FormData& form);

    Database& database;
    PasswordHasher& hasher;
    CredentialCache& credentials;
    LoginThrottle& throttle;
    Limits limits;
    Clock clock;
    Notice notice;
    AttemptThrottle registrations;
    AttemptThrottle giftAddresses;
    AttemptThrottle giftDevices;
    std::unique_ptr<std::counting_semaphore<>> registering;
};

}  // namespace vornik::server
