/*
 * Counts attempts per scope and subject in a database table and decides from the stored row
 * whether the next one may go ahead. Admit and Count share one routine that raises the count and
 * then stores the time before which gated attempts are refused; Release and Clear undo that. The
 * address helper chooses the subject for network clients.
 */
#include "server/auth/AttemptThrottle.h"

#include <arpa/inet.h>

#include <algorithm>

namespace vornik::server {

// With 5 free attempts and a limit of 600, the 4th attempt gives 0, the 5th 1 second, the 6th 2
// and the 14th 512; the 15th would give 1024 and is held at 600.
std::int64_t AttemptThrottle::DelayAfter(std::int64_t attempts) const {
    if (attempts < rule.freeAttempts) return 0;
    const std::int64_t doublings = attempts - rule.freeAttempts;
    // Leaves before the shift, which would overflow for large counts.
    if (doublings >= 40) return rule.maxDelaySeconds;
    return std::min<std::int64_t>(rule.maxDelaySeconds, std::int64_t{1} << doublings);
}

AttemptThrottle::Admission AttemptThrottle::Reserve(DbConnection& db, std::string_view subject,
                                                    std::int64_t now, bool gated) {
    const std::string subjectText(subject);
    Admission admission;
    {
        // Inside the caller's write transaction: the upsert locks the row (PostgreSQL) or the database
        // (SQLite) until the commit, so a parallel attempt of the same subject sees the delay set below
        // before it decides.
        auto counted = db.Run(
            "INSERT INTO throttle_counts (scope, subject, attempts, last_at, next_allowed) VALUES (?, ?, 1, "
            "?, 0) "
            "ON CONFLICT (scope, subject) DO UPDATE SET "
            "attempts = CASE WHEN throttle_counts.last_at <= ? THEN 1 ELSE throttle_counts.attempts + 1 END, "
            "last_at = excluded.last_at "
            "WHERE ? = 0 OR throttle_counts.next_allowed <= ? RETURNING attempts",
            {rule.scope, subjectText, now, now - rule.forgetSeconds, std::int64_t{gated ? 1 : 0}, now});
        // No row comes back when the WHERE clause blocked the update, which happens only to gated
        // attempts. A refusal therefore changes neither the count nor last_at.
        if (counted.rows.empty()) return admission;
        admission.admitted = true;
        admission.attempts = counted.rows[0].Int(0);
        db.Run("UPDATE throttle_counts SET next_allowed = ? WHERE scope = ? AND subject = ?",
               {now + DelayAfter(admission.attempts), rule.scope, subjectText});
    }
    // Refused attempts returned earlier, so only counted ones advance this towards the next purge
    // of the scope's expired rows.
    if (++countsSincePurge % 256 == 0)
        db.Run("DELETE FROM throttle_counts WHERE scope = ? AND last_at <= ?",
               {rule.scope, now - rule.forgetSeconds});
    return admission;
}

AttemptThrottle::Admission AttemptThrottle::Admit(DbConnection& db, std::string_view subject,
                                                  std::int64_t now) {
    return Reserve(db, subject, now, true);
}

AttemptThrottle::Admission AttemptThrottle::Count(DbConnection& db, std::string_view subject,
                                                  std::int64_t now) {
    return Reserve(db, subject, now, false);
}

void AttemptThrottle::Release(DbConnection& db, std::string_view subject) {
    const std::string subjectText(subject);
    // The delay set when this attempt was admitted is withdrawn when the attempts left are still free ones.
    db.Run(
        "UPDATE throttle_counts SET attempts = attempts - 1, "
        "next_allowed = CASE WHEN attempts - 1 < ? THEN 0 ELSE next_allowed END "
        "WHERE scope = ? AND subject = ? AND attempts > 0",
        {rule.freeAttempts, rule.scope, subjectText});
    // A row whose count has dropped to zero carries no information, so it is removed.
    db.Run("DELETE FROM throttle_counts WHERE scope = ? AND subject = ? AND attempts <= 0",
           {rule.scope, subjectText});
}

void AttemptThrottle::Clear(DbConnection& db, std::string_view subject) {
    db.Run("DELETE FROM throttle_counts WHERE scope = ? AND subject = ?", {rule.scope, std::string(subject)});
}

std::string AddressSubject(std::string_view address) {
    std::string text(address);
    in6_addr v6{};
    if (text.find(':') == std::string::npos || inet_pton(AF_INET6, text.c_str(), &v6) != 1) return text;
    static const unsigned char kMappedV4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    // An IPv4 client seen through an IPv6 socket gets the same subject as over plain IPv4.
    if (std::equal(kMappedV4, kMappedV4 + 12, v6.s6_addr)) {
        char v4[INET_ADDRSTRLEN];
        inet_ntop(AF_INET, v6.s6_addr + 12, v4, sizeof v4);
        return v4;
    }
    // Clears the lower 64 bits, so all addresses of one network give the same text.
    std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
    char network[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, &v6, network, sizeof network);
    return std::string(network) + "/64";
}

}  // namespace vornik::server
