#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/auth/AttemptThrottle.h"
#include "server/db/DbConnection.h"

namespace vornik::server {

// Slows password guessing without letting a stranger lock an owner out.
//
// Each source (the client's address) has a few free failures, then growing delays (AttemptThrottle):
// attempts that come too early are refused before the password is checked. The attempt is counted before
// the check, so parallel guesses get no more checks than the free allowance; a successful login gives its
// attempt back.
//
// Each account counts its failures too. Past `perAccount` of them the account is under attack, and then the
// sources that have already failed share one more growing delay on that account: they are slowed further,
// while a source that has not failed (the owner on their own phone) is always checked at once.
class LoginThrottle {
public:
    struct Limits {
        std::int64_t perSource = 5;    // free failures per source
        std::int64_t perAccount = 20;  // failures before an account is under attack
        std::int64_t forgetSeconds = 3600;
        std::int64_t maxDelaySeconds = 600;
    };
    explicit LoginThrottle(Limits limits);

    // A counted attempt, to be finished with Succeeded() when the password was right.
    struct Attempt {
        bool admitted = false;
        std::string source;
        std::int64_t sourceAttempts = 0;  // the source's unanswered attempts, this one included
        bool accountUnderAttack = false;
    };
    Attempt Admit(DbConnection& db, std::string_view account, std::string_view address, std::int64_t now);
    void Succeeded(DbConnection& db, const Attempt& attempt, std::string_view account);

    const Limits& GetLimits() const { return limits; }

private:
    Limits limits;
    AttemptThrottle sources;
    AttemptThrottle accounts;     // failures of an account, from anywhere
    AttemptThrottle accountGate;  // the shared delay of failed sources on an account under attack
};

}  // namespace vornik::server
