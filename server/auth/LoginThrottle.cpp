#include "server/auth/LoginThrottle.h"

#include <string>

namespace vornik::server {
namespace {
constexpr std::string_view kAccount = "account";
constexpr std::string_view kAddress = "address";
}  // namespace

LoginThrottle::Check LoginThrottle::Inspect(DbConnection& db, std::string_view account,
                                            std::string_view address, std::int64_t now) const {
    auto result = db.Run(
        "SELECT scope, failures FROM login_failures WHERE window_start > ? AND "
        "((scope = ? AND subject = ?) OR (scope = ? AND subject = ?))",
        {now - limits.windowSeconds, std::string(kAccount), std::string(account), std::string(kAddress),
         std::string(address)});
    Check check;
    for (const auto& row : result.rows) {
        std::int64_t failures = row.Int(1);
        if (row.Text(0) == kAccount) {
            check.accountHasFailures = failures > 0;
            if (failures >= limits.perAccount) check.blocked = true;
        } else if (failures >= limits.perAddress) {
            check.blocked = true;
        }
    }
    return check;
}

void LoginThrottle::Bump(DbConnection& db, std::string_view scope, std::string_view subject,
                         std::int64_t now) const {
    const std::int64_t expired = now - limits.windowSeconds;
    db.Run(
        "INSERT INTO login_failures (scope, subject, window_start, failures) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (scope, subject) DO UPDATE SET "
        "failures = CASE WHEN login_failures.window_start <= ? THEN 1 ELSE login_failures.failures + 1 END, "
        "window_start = CASE WHEN login_failures.window_start <= ? THEN ? ELSE login_failures.window_start "
        "END",
        {std::string(scope), std::string(subject), now, expired, expired, now});
}

void LoginThrottle::RecordFailure(DbConnection& db, std::string_view account, std::string_view address,
                                  std::int64_t now) {
    if (!account.empty()) Bump(db, kAccount, account, now);
    Bump(db, kAddress, address, now);
    if (++failuresSincePurge % 256 == 0)
        db.Run("DELETE FROM login_failures WHERE window_start <= ?", {now - limits.windowSeconds});
}

void LoginThrottle::ClearAccount(DbConnection& db, std::string_view account) const {
    db.Run("DELETE FROM login_failures WHERE scope = ? AND subject = ?",
           {std::string(kAccount), std::string(account)});
}

}  // namespace vornik::server
