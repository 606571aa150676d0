/*
 * Answers the game's form requests for accounts, saves, gift codes and presence. Handlers check
 * field sizes before they take a database connection, so malformed requests stay cheap. Login,
 * LastSave, SaveGame and LoadGame then pass through Authenticate, which returns either an account
 * id or a finished refusal to send back. Registrations, password checks and gift codes are counted
 * by throttles in the database before the work they limit. Many refusals carry status 200, with
 * the message text as the only sign of failure.
 */
#include "server/http/GameService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

#include "server/db/DbTransaction.h"
#include "server/store/GameStore.h"
#include "server/text/Messages.h"
#include "server/text/TextRules.h"

namespace vornik::server {
namespace {

// These four are the form field names that Gift and UserOnline look up, so they must match what
// the game sends byte for byte.
constexpr std::string_view kGiftDevice = "DWDJDADNWDMANDKADJWODUFF";
constexpr std::string_view kGiftCode = "POITQFDGWDBQDNDBYCAYSGC";
constexpr std::string_view kOnlineDevice = "QMNGDYFSBDFF";
constexpr std::string_view kOnlineMoney = "MJDDGOCBWPPS";
constexpr size_t kMaxDeviceIdBytes = 128;
constexpr size_t kMaxGiftCodeBytes = 128;
constexpr size_t kMaxMoneyTextBytes = 32;

Reply Text(std::string body, int status = 200) {
    return Reply{status, std::move(body)};
}

Reply Json(const nlohmann::ordered_json& document) {
    return Reply{200, document.dump(), "application/json; charset=utf-8"};
}

// Success and failure share one shape, and only the text differs: {"STATE":[{"MSG":"ERROR"}]} or,
// for an amount of 500, {"STATE":[{"MSG":"500"}]}.
Reply GiftReply(const std::string& message, int status = 200) {
    nlohmann::ordered_json document;
    document["STATE"] = nlohmann::ordered_json::array({{{"MSG", message}}});
    Reply reply = Json(document);
    reply.status = status;
    return reply;
}

}  // namespace

// An empty clock or notice is replaced here, so the handlers can call both without a test. At
// least one registration slot exists even for a limit of 0 or less; with none, Register would
// answer 503 each time.
GameService::GameService(Database& database, PasswordHasher& hasher, CredentialCache& credentials,
                         LoginThrottle& throttle, Limits limits, Clock clock, Notice notice)
    : database(database),
      hasher(hasher),
      credentials(credentials),
      throttle(throttle),
      limits(limits),
      clock(clock ? std::move(clock) : Clock([] { return static_cast<std::int64_t>(std::time(nullptr)); })),
      notice(notice ? std::move(notice) : Notice([](const std::string&) {})),
      registrations({"register-address", limits.registersPerAddress, 600, limits.registerForgetSeconds}),
      giftAddresses({"gift-address", limits.giftFailuresPerAddress, 600, limits.giftForgetSeconds}),
      giftDevices({"gift-device", limits.giftFailuresPerDevice, 600, limits.giftForgetSeconds}),
      registering(std::make_unique<std::counting_semaphore<>>(
          std::max<std::int64_t>(1, limits.registrationsAtOnce))) {}

// Counts bytes, not characters. Items is left out because SaveGame holds it to its own limit,
// maxSaveBytes.
bool GameService::FieldsFit(const FormData& form) const {
    for (std::string_view name : {"Username", "Email", "Password", "Dollars"}) {
        if (form.GetOr(name).size() > static_cast<size_t>(limits.maxFieldBytes)) return false;
    }
    return true;
}

// Returns the account id, or the reply to send instead. The order matters: size checks, then the
// cache, then the throttle, and the slow hash last. A cached id can belong to an account deleted
// since, so callers must still handle a missing account.
std::variant<std::int64_t, Reply> GameService::Authenticate(DbConnection& db, const FormData& form,
                                                            std::string_view address, bool useCache) {
    const auto& messages = Messages::Get();
    std::string_view name = form.GetOr("Username");
    std::string_view password = form.GetOr("Password");
    if (name.empty() || password.empty() || name.size() > 64 || password.size() > 256)
        return Text(messages.loginFailed, 403);
    const std::string key = TextRules::UsernameKey(name);
    if (useCache) {
        // A hit skips both the throttle and the hash. Login passes useCache as false and so goes
        // through the full check.
        if (auto cached = credentials.Find(key, password)) return *cached;
    }

    const std::int64_t now = clock();
    // Counted before the password is checked, so that parallel guesses cannot all be checked.
    auto attempt = throttle.Admit(db, key, address, now);
    if (!attempt.admitted) return Text(messages.tooManyAttempts, 429);

    GameStore store(db);
    auto account = store.FindAccount(key);
    // An unknown name also goes through the hasher, and the comma operator then yields false. It
    // ends in the same reply as a wrong password, so this answer does not tell which names exist.
    const bool right =
        account ? hasher.Verify(account->passwordHash, password) : (hasher.VerifyDummy(password), false);
    if (!right) {
        // Equality, not ">=", so that a run of failures is reported when it reaches the limit and
        // not again for each later one: with a limit of 20, attempt 20 sends the notice and
        // attempt 21 does not.
        if (attempt.sourceAttempts == throttle.GetLimits().perSource)
            notice("login: " + std::to_string(attempt.sourceAttempts) + " failed logins in a row from " +
                   attempt.source + "; slowing it down");
        return Text(messages.loginFailed, 403);
    }
    throttle.Succeeded(db, attempt, key);
    // `right` can only be true when an account was found, so `account` is set from here on.
    if (hasher.NeedsRehash(account->passwordHash)) {
        // Skipped while registrations flood the hashing queue; the next login upgrades it.
        if (auto upgraded = hasher.TryHash(password)) store.UpdatePasswordHash(account->id, *upgraded);
    }
    // Reached only after the hash matched, so the cache holds no unverified password.
    credentials.Remember(key, password, account->id);
    return account->id;
}

// For LastSave, SaveGame and LoadGame, when the store finds no account for an id that Authenticate
// accepted. The player sees the same 403 as for a wrong password.
Reply GameService::AccountGone(const FormData& form) {
    // Deleted while this instance still remembered its credential: forgotten at once.
    credentials.Forget(TextRules::UsernameKey(form.GetOr("Username")));
    return Text(Messages::Get().loginFailed, 403);
}

Reply GameService::Register(const FormData& form, std::string_view address) {
    const auto& messages = Messages::Get();
    if (!FieldsFit(form)) return Text(messages.badRequest, 400);
    std::string_view name = form.GetOr("Username");
    std::string_view email = form.GetOr("Email");
    std::string_view password = form.GetOr("Password");
    if (!TextRules::IsValidUsername(name)) return Text(messages.usernameInvalid);
    if (!TextRules::IsValidEmail(email)) return Text(messages.emailInvalid);
    // Length is in code points: six two-byte letters are 12 bytes but count as 6. The upper limit
    // of 64 is at most 256 bytes of UTF-8, which is the most Authenticate accepts; raise both
    // together.
    size_t length = TextRules::CodePoints(password);
    if (length < 6 || length > 64) return Text(messages.passwordInvalid);

    const std::string key = TextRules::UsernameKey(name);
    // Does not wait: with the slots full, the caller gets 503 at once. Taken before the
    // connection, so registrations cannot hold more connections than there are slots.
    if (!registering->try_acquire()) return Text(messages.serverBusy, 503);
    // Frees the slot on each return and on a throw. It is declared before `db`, so the connection
    // handle is destroyed first.
    struct Leave {
        std::counting_semaphore<>& slots;
        ~Leave() { slots.release(); }
    } leave{*registering};
    auto db = database.Acquire();
    const std::int64_t now = clock();
    const std::string source = AddressSubject(address);
    AttemptThrottle::Admission admission;
    {
        // Committed on its own, before the slow hash, so the write lock is not held while hashing
        // and the attempt stays counted whatever happens next. Unlike Gift, a success is not
        // released: the limit is on registrations themselves.
        DbTransaction transaction(*db, DbTransaction::Relaxed{});
        admission = registrations.Admit(*db, source, now);
        transaction.Commit();
    }
    if (!admission.admitted) return Text(messages.tooManyRegistrations, 429);
    if (admission.attempts == limits.registersPerAddress)
        notice("register: " + std::to_string(admission.attempts) + " registrations from " + source +
               "; slowing it down");
    GameStore store(*db);
    // Spares the hash for a name already in use. Another request can still take the name while
    // this one hashes, so the result of CreateAccount must be checked as well.
    if (store.FindAccount(key)) return Text(messages.usernameTaken);
    auto hash = hasher.TryHash(password);
    if (!hash) return Text(messages.serverBusy, 503);
    if (!store.CreateAccount(name, key, email, *hash, now)) return Text(messages.usernameTaken);
    return Text(messages.registered);
}

Reply GameService::Login(const FormData& form, std::string_view address) {
    if (!FieldsFit(form)) return Text(Messages::Get().badRequest, 400);
    auto db = database.Acquire();
    auto outcome = Authenticate(*db, form, address, false);
    if (auto* refusal = std::get_if<Reply>(&outcome)) return std::move(*refusal);
    return Text("OK");
}

Reply GameService::LastSave(const FormData& form, std::string_view address) {
    if (!FieldsFit(form)) return Text(Messages::Get().badRequest, 400);
    auto db = database.Acquire();
    auto outcome = Authenticate(*db, form, address);
    if (auto* refusal = std::get_if<Reply>(&outcome)) return std::move(*refusal);
    auto summary = GameStore(*db).LastSave(std::get<std::int64_t>(outcome));
    if (!summary.accountExists) return AccountGone(form);
    // The account exists but has no save yet; the literal text "NULL" says so.
    if (!summary.value) return Text("NULL");
    // Laid out in drawn (visual) order: read right to left it says "15,000 dollars ، date". The date and the
    // amount stay left-to-right runs; the game appends its label on the right.
    return Text(TextRules::FormatUtc(summary.value->savedAt) + " ، " + Messages::Get().dollarsLabel + " " +
                TextRules::GroupThousands(summary.value->dollars));
}

Reply GameService::SaveGame(const FormData& form, std::string_view address) {
    const auto& messages = Messages::Get();
    if (!FieldsFit(form)) return Text(messages.badRequest, 400);
    std::string_view items = form.GetOr("Items");
    // The content checks come before Authenticate, so a malformed save costs neither a login
    // attempt nor a hash.
    if (items.size() > static_cast<size_t>(limits.maxSaveBytes)) return Text(messages.itemsTooLarge, 413);
    // A save of 500 characters or fewer could not be told apart from a message when loaded again.
    if (items.size() <= kMaxMessageLength || !TextRules::IsBase64(items))
        return Text(messages.itemsInvalid, 422);
    auto dollars = TextRules::ParseMoney(form.GetOr("Dollars"));
    if (!dollars) return Text(messages.dollarsInvalid, 422);

    auto db = database.Acquire();
    auto outcome = Authenticate(*db, form, address);
    if (auto* refusal = std::get_if<Reply>(&outcome)) return std::move(*refusal);
    // Without a default case, compilers can warn when a new SaveResult is not handled. NoAccount
    // leaves the switch for the reply at the end.
    switch (GameStore(*db).StoreSave(std::get<std::int64_t>(outcome), items, *dollars, clock())) {
        case GameStore::SaveResult::First:
            return Text("DONE");
        case GameStore::SaveResult::Replaced:
            return Text("REPLACED");
        case GameStore::SaveResult::NoAccount:
            break;
    }
    return AccountGone(form);
}

Reply GameService::LoadGame(const FormData& form, std::string_view address) {
    if (!FieldsFit(form)) return Text(Messages::Get().badRequest, 400);
    auto db = database.Acquire();
    auto outcome = Authenticate(*db, form, address);
    if (auto* refusal = std::get_if<Reply>(&outcome)) return std::move(*refusal);
    auto items = GameStore(*db).LoadItems(std::get<std::int64_t>(outcome));
    if (!items.accountExists) return AccountGone(form);
    if (!items.value) return Text(Messages::Get().noSave);
    // Sent with status 200 just like the "no save" message; the minimum length enforced in
    // SaveGame is what keeps the two apart.
    return Text(std::move(*items.value));
}

Reply GameService::Gift(const FormData& form, std::string_view address) {
    std::string_view device = form.GetOr(kGiftDevice);
    std::string_view code = form.GetOr(kGiftCode);
    if (device.empty() || code.empty() || device.size() > kMaxDeviceIdBytes ||
        code.size() > kMaxGiftCodeBytes)
        return GiftReply("ERROR");
    auto db = database.Acquire();
    const std::int64_t now = clock();
    // Wrong codes are limited per address (generously: many players can share one carrier address) and
    // per device id (strictly, though a guesser can send a new id each time: see the README).
    const std::string source = AddressSubject(address);
    AttemptThrottle::Admission byAddress, byDevice;
    {
        DbTransaction transaction(*db, DbTransaction::Relaxed{});
        // Both counters change in one transaction. When the device is refused, the address gets
        // its attempt back, so one blocked device does not use up the allowance of others behind
        // the same address.
        byAddress = giftAddresses.Admit(*db, source, now);
        if (byAddress.admitted) {
            byDevice = giftDevices.Admit(*db, device, now);
            if (!byDevice.admitted) giftAddresses.Release(*db, source);
        }
        transaction.Commit();
    }
    if (!byAddress.admitted || !byDevice.admitted) return GiftReply(Messages::Get().tooManyGiftCodes, 429);
    auto amount = GameStore(*db).RedeemGift(code, device, now);
    // Attempts were counted before the code was tried. A valid code takes both back, which leaves
    // only wrong ones counted.
    if (amount) {
        DbTransaction transaction(*db, DbTransaction::Relaxed{});
        giftAddresses.Release(*db, source);
        giftDevices.Release(*db, device);
        transaction.Commit();
        return GiftReply(std::to_string(*amount));
    }
    // Reached only for a wrong code. Each limit is reported when its count equals it, and both
    // notices can be sent for one request.
    if (byAddress.attempts == limits.giftFailuresPerAddress)
        notice("gift: " + std::to_string(byAddress.attempts) + " wrong codes in a row from " + source +
               "; slowing it down");
    if (byDevice.attempts == limits.giftFailuresPerDevice)
        notice("gift: " + std::to_string(byDevice.attempts) + " wrong codes in a row from one device (" +
               std::string(device.substr(0, 8)) + "...) at " + source + "; slowing it down");
    return GiftReply("ERROR");
}

// Needs no login: the device id is taken as sent, and only its presence and the field sizes are
// checked.
Reply GameService::UserOnline(const FormData& form) {
    std::string_view device = form.GetOr(kOnlineDevice);
    std::string_view money = form.GetOr(kOnlineMoney);
    if (device.empty() || device.size() > kMaxDeviceIdBytes || money.size() > kMaxMoneyTextBytes)
        return Text(Messages::Get().badRequest, 400);
    auto db = database.Acquire();
    GameStore store(*db);
    // The money is passed on as text without being parsed; an empty field is recorded as "0".
    store.RecordPresence(device, money.empty() ? "0" : money, clock());
    auto announcement = store.CurrentAnnouncement();
    // Without an announcement the reply still has all its fields, filled from a default
    // Announcement, and "ON" is "0" to tell the two cases apart.
    GameStore::Announcement shown = announcement.value_or(GameStore::Announcement{});
    nlohmann::ordered_json record = {{"MSG", shown.msg},     {"Line1", shown.line1},
                                     {"Line2", shown.line2}, {"Line3", shown.line3},
                                     {"Line4", shown.line4}, {"Line5", shown.line5},
                                     {"KEY", shown.key},     {"ON", announcement ? "1" : "0"}};
    nlohmann::ordered_json document;
    document["ECHO"] = nlohmann::ordered_json::array({record});
    return Json(document);
}

}  // namespace vornik::server
