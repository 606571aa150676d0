#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/db/DbConnection.h"

namespace vornik::server {

// Every read and write of the game's data, as parameterised statements on one connection. Writes that
// touch more than one row run in their own transaction.
class GameStore {
public:
    explicit GameStore(DbConnection& db) : db(db) {}

    struct Account {
        std::int64_t id = 0;
        std::string name;
        std::string passwordHash;
    };
    struct AccountSummary {
        std::string name;
        std::string email;
        std::int64_t createdAt = 0;
        std::optional<std::int64_t> savedAt;
    };
    struct SaveSummary {
        std::int64_t dollars = 0;
        std::int64_t savedAt = 0;
    };
    enum class SaveResult { First, Replaced, NoAccount };
    struct Gift {
        std::string code;
        std::int64_t amount = 0;
        std::int64_t maxUses = 0;
        std::int64_t used = 0;
        std::optional<std::int64_t> expiresAt;
    };
    struct Announcement {
        std::string key, msg, line1, line2, line3, line4, line5;
    };
    struct Stats {
        std::int64_t accounts = 0, saves = 0, devices = 0, devicesLast5Minutes = 0, devicesLast24Hours = 0;
        std::int64_t gifts = 0, redemptions = 0;
    };

    std::optional<Account> FindAccount(std::string_view nameKey);
    // False when the name (compared by key) is taken.
    bool CreateAccount(std::string_view name, std::string_view nameKey, std::string_view email,
                       std::string_view passwordHash, std::int64_t now);
    void UpdatePasswordHash(std::int64_t accountId, std::string_view passwordHash);

    SaveResult StoreSave(std::int64_t accountId, std::string_view items, std::int64_t dollars,
                         std::int64_t now);
    // What an account has stored; `accountExists` is false once the account was deleted.
    template <typename T>
    struct OfAccount {
        bool accountExists = false;
        std::optional<T> value;
    };
    OfAccount<SaveSummary> LastSave(std::int64_t accountId);
    OfAccount<std::string> LoadItems(std::int64_t accountId);

    // The amount granted, or nullopt (unknown, expired, used up, or already redeemed by this device).
    std::optional<std::int64_t> RedeemGift(std::string_view code, std::string_view deviceId,
                                           std::int64_t now);
    void RecordPresence(std::string_view deviceId, std::string_view money, std::int64_t now);
    std::optional<Announcement> CurrentAnnouncement();

    // Administration.
    std::vector<AccountSummary> ListAccounts();
    bool DeleteAccount(std::string_view nameKey);
    bool AddGift(const Gift& gift, std::int64_t now);
    std::vector<Gift> ListGifts();
    void SetAnnouncement(const Announcement& announcement, std::int64_t now);
    bool ClearAnnouncement();
    Stats GetStats(std::int64_t now);

private:
    DbConnection& db;
};

}  // namespace vornik::server
