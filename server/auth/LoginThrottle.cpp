/*
 * Decides whether a login may go on to the password check, from counts kept per source and per
 * account and a gate shared by failing sources. Admit runs before the check and records the
 * attempt; after a right password the caller passes the same Attempt and account to Succeeded.
 * Each of the two makes its changes in one transaction, so an error midway leaves the counts as
 * they were.
 */
#include "server/auth/LoginThrottle.h"

#include "server/db/DbTransaction.h"

namespace vornik::server {

LoginThrottle::LoginThrottle(Limits limits)
    : limits(limits),
      sources({"login-source", limits.perSource, limits.maxDelaySeconds, limits.forgetSeconds}),
      accounts({"login-account", limits.perAccount, limits.maxDelaySeconds, limits.forgetSeconds}),
      accountGate({"login-account-gate", 1, limits.maxDelaySeconds, limits.forgetSeconds}) {}

LoginThrottle::Attempt LoginThrottle::Admit(DbConnection& db, std::string_view account,
                                            std::string_view address, std::int64_t now) {
    Attempt attempt;
    attempt.source = AddressSubject(address);
    // One transaction for every count, committed without waiting for the disk.
    DbTransaction transaction(db, DbTransaction::Relaxed{});
    auto fromSource = sources.Admit(db, attempt.source, now);
    // A refused source does not reach the account's counters, so its early retries do not push the
    // account towards perAccount.
    if (fromSource.admitted) {
        attempt.sourceAttempts = fromSource.attempts;
        attempt.admitted = true;
        if (!account.empty()) {
            auto onAccount = accounts.Count(db, account, now);
            attempt.accountUnderAttack = onAccount.attempts > limits.perAccount;
            // The source's count includes this attempt, so 1 means no earlier failure is
            // outstanding. The condition below tests the gate last, because Admit on it records an
            // attempt: sources with a count of 1 must not add to the shared delay.
            const bool sourceFailedBefore = fromSource.attempts > 1;
            if (sourceFailedBefore && attempt.accountUnderAttack &&
                !accountGate.Admit(db, account, now).admitted)
                attempt.admitted = false;
        }
    }
    // Refusals are committed too; returning early would roll the counts back.
    transaction.Commit();
    return attempt;
}

void LoginThrottle::Succeeded(DbConnection& db, const Attempt& attempt, std::string_view account) {
    DbTransaction transaction(db, DbTransaction::Relaxed{});
    sources.Release(db, attempt.source);
    if (!account.empty()) {
        accounts.Clear(db, account);
        if (attempt.accountUnderAttack) accountGate.Clear(db, account);
    }
    transaction.Commit();
}

}  // namespace vornik::server
