/*
 * Methods bind their arguments to fixed SQL, run it on the shared connection and read the rows
 * back by column position, so a SELECT list and the reads below it must keep the same order.
 * Expected refusals, such as a taken name or a spent gift code, are read from the affected count
 * or an empty result and returned as values. StoreSave, RedeemGift and DeleteAccount group their
 * statements in a DbTransaction that counts only once Commit is reached. The current time comes in
 * as a parameter, in seconds.
 */
#include "server/store/GameStore.h"

#include "server/db/DbTransaction.h"

namespace vornik::server {
namespace {
std::string S(std::string_view text) {
    return std::string(text);
}
}  // namespace

std::optional<GameStore::Account> GameStore::FindAccount(std::string_view nameKey) {
    auto result = db.Run("SELECT id, name, password_hash FROM accounts WHERE name_key = ?", {S(nameKey)});
    if (result.rows.empty()) return std::nullopt;
    const auto& row = result.rows.front();
    return Account{row.Int(0), row.Text(1), row.Text(2)};
}

bool GameStore::CreateAccount(std::string_view name, std::string_view nameKey, std::string_view email,
                              std::string_view passwordHash, std::int64_t now) {
    // The insert itself decides whether the name is free. With a lookup first, two registrations
    // of one key could both find it free; here the second meets the conflict, affects 0 rows and
    // returns false.
    auto result = db.Run(
        "INSERT INTO accounts (name, name_key, email, password_hash, created_at) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (name_key) DO NOTHING",
        {S(name), S(nameKey), S(email), S(passwordHash), now});
    return result.affected == 1;
}

void GameStore::UpdatePasswordHash(std::int64_t accountId, std::string_view passwordHash) {
    db.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", {S(passwordHash), accountId});
}

GameStore::SaveResult GameStore::StoreSave(std::int64_t accountId, std::string_view items,
                                           std::int64_t dollars, std::int64_t now) {
    try {
        DbTransaction transaction(db, true);
        // An insert followed by an update, not a single upsert, because the affected count then
        // tells a first save (1) from a replacement (0).
        auto inserted = db.Run(
            "INSERT INTO saves (account_id, items, dollars, saved_at) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (account_id) DO NOTHING",
            {accountId, S(items), dollars, now});
        SaveResult outcome = SaveResult::First;
        if (inserted.affected == 0) {
            db.Run("UPDATE saves SET items = ?, dollars = ?, saved_at = ? WHERE account_id = ?",
                   {S(items), dollars, now, accountId});
            outcome = SaveResult::Replaced;
        }
        transaction.Commit();
        return outcome;
    } catch (const DbError& error) {
        // Saving for an account that does not exist breaks the foreign key on saves. That one
        // error becomes a result and others are rethrown; the transaction object is already
        // destroyed when this handler runs.
        if (error.kind == DbError::Kind::ForeignKeyViolation) return SaveResult::NoAccount;
        throw;
    }
}

GameStore::OfAccount<GameStore::SaveSummary> GameStore::LastSave(std::int64_t accountId) {
    // Starting from accounts with a LEFT JOIN keeps three cases apart: no row means no such
    // account, a row with NULL save columns means an account that has not saved, and otherwise the
    // save is there.
    auto result = db.Run(
        "SELECT s.dollars, s.saved_at FROM accounts a LEFT JOIN saves s ON s.account_id = a.id WHERE a.id = "
        "?",
        {accountId});
    OfAccount<SaveSummary> found;
    if (result.rows.empty()) return found;
    found.accountExists = true;
    const auto& row = result.rows[0];
    if (row.cells[0]) found.value = SaveSummary{row.Int(0), row.Int(1)};
    return found;
}

GameStore::OfAccount<std::string> GameStore::LoadItems(std::int64_t accountId) {
    auto result =
        db.Run("SELECT s.items FROM accounts a LEFT JOIN saves s ON s.account_id = a.id WHERE a.id = ?",
               {accountId});
    OfAccount<std::string> found;
    if (result.rows.empty()) return found;
    found.accountExists = true;
    // Moved rather than copied, since the items can be large and the result is not used again.
    if (result.rows[0].cells[0]) found.value = std::move(*result.rows[0].cells[0]);
    return found;
}

std::optional<std::int64_t> GameStore::RedeemGift(std::string_view code, std::string_view deviceId,
                                                  std::int64_t now) {
    DbTransaction transaction(db, true);
    // The row lock taken by this UPDATE makes concurrent redemptions of one code take turns, and the
    // use count is checked again on the updated row, so a last use is granted exactly once.
    auto claimed = db.Run(
        "UPDATE gifts SET used = used + 1 "
        "WHERE code = ? AND used < max_uses AND (expires_at IS NULL OR expires_at > ?) RETURNING amount",
        {S(code), now});
    // Unknown, expired and used-up codes all match no row and look alike here. With max_uses 3,
    // the third claim takes used from 2 to 3 and the fourth fails on 3 < 3. A code whose
    // expires_at equals now has already expired.
    if (claimed.rows.empty()) return std::nullopt;
    auto recorded = db.Run(
        "INSERT INTO gift_redemptions (code, device_id, redeemed_at) VALUES (?, ?, ?) "
        "ON CONFLICT (code, device_id) DO NOTHING",
        {S(code), S(deviceId), now});
    if (recorded.affected != 1) return std::nullopt;  // this device had it already; the use is given back
    std::int64_t amount = claimed.rows[0].Int(0);
    transaction.Commit();
    return amount;
}

void GameStore::RecordPresence(std::string_view deviceId, std::string_view money, std::int64_t now) {
    // Keeps one row per device: a repeat report overwrites money and last_seen, adds 1 to
    // seen_count and leaves first_seen as it was.
    db.Run(
        "INSERT INTO devices (device_id, money, first_seen, last_seen, seen_count) VALUES (?, ?, ?, ?, 1) "
        "ON CONFLICT (device_id) DO UPDATE SET money = excluded.money, last_seen = excluded.last_seen, "
        "seen_count = devices.seen_count + 1",
        {S(deviceId), S(money), now, now});
}

std::optional<GameStore::Announcement> GameStore::CurrentAnnouncement() {
    auto result =
        db.Run("SELECT ann_key, msg, line1, line2, line3, line4, line5 FROM announcement WHERE id = 1");
    if (result.rows.empty()) return std::nullopt;
    const auto& r = result.rows[0];
    return Announcement{r.Text(0), r.Text(1), r.Text(2), r.Text(3), r.Text(4), r.Text(5), r.Text(6)};
}

std::vector<GameStore::AccountSummary> GameStore::ListAccounts() {
    // Accounts without a save stay in the list; their saved_at is NULL and arrives as nullopt.
    auto result = db.Run(
        "SELECT a.name, a.email, a.created_at, s.saved_at FROM accounts a "
        "LEFT JOIN saves s ON s.account_id = a.id ORDER BY a.name_key");
    std::vector<AccountSummary> accounts;
    for (const auto& row : result.rows)
        accounts.push_back({row.Text(0), row.Text(1), row.Int(2), row.OptionalInt(3)});
    return accounts;
}

bool GameStore::DeleteAccount(std::string_view nameKey) {
    DbTransaction transaction(db, true);
    auto found = FindAccount(nameKey);
    if (!found) return false;
    // The save refers to the account by id, so it is removed first. Gift redemptions are keyed by
    // device and are not touched.
    db.Run("DELETE FROM saves WHERE account_id = ?", {found->id});
    db.Run("DELETE FROM accounts WHERE id = ?", {found->id});
    transaction.Commit();
    return true;
}

bool GameStore::AddGift(const Gift& gift, std::int64_t now) {
    // The use count starts at 0 whatever gift.used holds. An existing code is left unchanged and
    // the call returns false.
    static constexpr std::string_view kInsert =
        "INSERT INTO gifts (code, amount, max_uses, used, expires_at, created_at) VALUES (?, ?, ?, 0, ?, ?) "
        "ON CONFLICT (code) DO NOTHING";
    // Two calls rather than one parameter chosen by a conditional: copying a variant made on either side of
    // one misleads GCC's uninitialised-use analysis.
    auto result = gift.expiresAt
                      ? db.Run(kInsert, {gift.code, gift.amount, gift.maxUses, *gift.expiresAt, now})
                      : db.Run(kInsert, {gift.code, gift.amount, gift.maxUses, nullptr, now});
    return result.affected == 1;
}

std::vector<GameStore::Gift> GameStore::ListGifts() {
    auto result = db.Run("SELECT code, amount, max_uses, used, expires_at FROM gifts ORDER BY code");
    std::vector<Gift> gifts;
    for (const auto& row : result.rows)
        gifts.push_back({row.Text(0), row.Int(1), row.Int(2), row.Int(3), row.OptionalInt(4)});
    return gifts;
}

// The table holds a single announcement under id 1, so setting a new one overwrites the old, and
// CurrentAnnouncement reads that same row.
void GameStore::SetAnnouncement(const Announcement& a, std::int64_t now) {
    db.Run(
        "INSERT INTO announcement (id, ann_key, msg, line1, line2, line3, line4, line5, updated_at) "
        "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET ann_key = excluded.ann_key, "
        "msg = excluded.msg, line1 = excluded.line1, line2 = excluded.line2, line3 = excluded.line3, "
        "line4 = excluded.line4, line5 = excluded.line5, updated_at = excluded.updated_at",
        {a.key, a.msg, a.line1, a.line2, a.line3, a.line4, a.line5, now});
}

bool GameStore::ClearAnnouncement() {
    return db.Run("DELETE FROM announcement WHERE id = 1").affected > 0;
}

GameStore::Stats GameStore::GetStats(std::int64_t now) {
    // One row comes back even when the tables are empty, with its columns in the order of the
    // Stats members. The bound values start the two windows: 300 seconds is five minutes and 86400
    // is 24 hours, and a device seen exactly at the start still counts.
    auto result = db.Run(
        "SELECT (SELECT COUNT(*) FROM accounts), (SELECT COUNT(*) FROM saves), (SELECT COUNT(*) FROM "
        "devices), "
        "(SELECT COUNT(*) FROM devices WHERE last_seen >= ?), (SELECT COUNT(*) FROM devices WHERE last_seen "
        ">= ?), "
        "(SELECT COUNT(*) FROM gifts), (SELECT COUNT(*) FROM gift_redemptions)",
        {now - 300, now - 86400});
    const auto& r = result.rows.at(0);
    return Stats{r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6)};
}

}  // namespace vornik::server
