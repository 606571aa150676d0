#include "server/auth/LoginThrottle.h"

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
    auto fromSource = sources.Admit(db, attempt.source, now);
    if (!fromSource.admitted) return attempt;
    attempt.sourceAttempts = fromSource.attempts;
    if (!account.empty()) {
        auto onAccount = accounts.Count(db, account, now);
        const bool sourceFailedBefore = fromSource.attempts > 1;
        if (sourceFailedBefore && onAccount.attempts > limits.perAccount &&
            !accountGate.Admit(db, account, now).admitted)
            return attempt;
    }
    attempt.admitted = true;
    return attempt;
}

void LoginThrottle::Succeeded(DbConnection& db, const Attempt& attempt, std::string_view account) {
    sources.Release(db, attempt.source);
    if (!account.empty()) {
        accounts.Clear(db, account);
        accountGate.Clear(db, account);
    }
}

}  // namespace vornik::server
