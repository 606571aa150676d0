#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/db/DbConnection.h"

namespace vornik::server {

// Growing delays between attempts of one subject (a client address, a device id, an account) in one scope
// (logins, registrations, gift codes), kept in the database so that every server instance sees the same
// counts. The first `freeAttempts` attempts go through at once; each later one has to wait twice as long
// as the one before (1 s, 2 s, 4 s ... up to `maxDelaySeconds`). A subject is forgotten after
// `forgetSeconds` without an attempt.
//
// An attempt is counted when it is admitted, before the work it guards (a password check) is done, so
// parallel requests cannot slip past the count; a successful attempt is given back with Release().
// Every call runs inside a write transaction of the caller's (a relaxed one will do: these are counters).
class AttemptThrottle {
public:
    struct Rule {
        std::string scope;
        std::int64_t freeAttempts = 5;
        std::int64_t maxDelaySeconds = 600;
        std::int64_t forgetSeconds = 3600;
    };
    struct Admission {
        bool admitted = false;
        std::int64_t attempts = 0;  // counting this one, when admitted
    };
    explicit AttemptThrottle(Rule rule) : rule(std::move(rule)) {}

    // Counts an attempt when the subject's delay has passed; otherwise refuses without counting.
    Admission Admit(DbConnection& db, std::string_view subject, std::int64_t now);
    // Counts an attempt that is never refused (it only lengthens the delay of later gated attempts).
    Admission Count(DbConnection& db, std::string_view subject, std::int64_t now);
    // Gives an admitted attempt back (it succeeded).
    void Release(DbConnection& db, std::string_view subject);
    // Forgets the subject altogether.
    void Clear(DbConnection& db, std::string_view subject);

    // The wait that follows the `attempts`-th attempt.
    std::int64_t DelayAfter(std::int64_t attempts) const;
    const Rule& GetRule() const { return rule; }

private:
    Admission Reserve(DbConnection& db, std::string_view subject, std::int64_t now, bool gated);

    Rule rule;
    std::atomic<unsigned> countsSincePurge{0};
};

// The subject under which a client address is counted: IPv4 addresses as they are, IPv6 addresses by
// their /64 network (one subscriber usually holds a whole /64).
std::string AddressSubject(std::string_view address);

}  // namespace vornik::server
