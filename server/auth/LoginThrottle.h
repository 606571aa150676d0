#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "server/db/DbConnection.h"

namespace vornik::server {

// Counts failed logins per account and per client address in fixed windows, in the database, so that every
// server instance sharing the database sees the same counts.
class LoginThrottle {
public:
    struct Limits {
        std::int64_t perAccount = 5;
        std::int64_t perAddress = 20;
        std::int64_t windowSeconds = 900;
    };
    explicit LoginThrottle(Limits limits) : limits(limits) {}

    struct Check {
        bool blocked = false;
        bool accountHasFailures = false;
    };
    Check Inspect(DbConnection& db, std::string_view account, std::string_view address,
                  std::int64_t now) const;
    void RecordFailure(DbConnection& db, std::string_view account, std::string_view address,
                       std::int64_t now);
    // After a successful login: the account's count starts again (the address's does not).
    void ClearAccount(DbConnection& db, std::string_view account) const;

private:
    void Bump(DbConnection& db, std::string_view scope, std::string_view subject, std::int64_t now) const;

    Limits limits;
    std::atomic<unsigned> failuresSincePurge{0};
};

}  // namespace vornik::server
