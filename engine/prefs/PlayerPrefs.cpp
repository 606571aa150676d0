#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/WalCheckpointer.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Stored values of `kind`; the numbers are part of the file format.
constexpr int kKindString = 1;
constexpr int kKindInt = 2;

constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK(kind IN (1, 2)),"
    " text TEXT, num INTEGER) WITHOUT ROWID";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Hash that looks up std::string keys by std::string_view without building a string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

struct Value {
    PlayerPrefs::Kind kind = PlayerPrefs::Kind::Missing;
    int32_t num = 0;
    std::string text;
};

std::string SqliteMessage(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// What stopped a store file from opening. `corrupt` files are moved aside; anything else
// (the file is busy, the folder is read-only) is not the file's fault and is thrown.
struct OpenFailure {
    bool corrupt = false;
    std::string reason;
};

bool IsCorruptionCode(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
            return true;
        default:
            return false;
    }
}

OpenFailure FailureOf(sqlite3* db, int code, std::string_view what) {
    return {IsCorruptionCode(code), std::string(what) + ": " + SqliteMessage(db)};
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

// Runs a statement that returns no rows of interest.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Local time stamp for the name of a file moved aside.
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

// One row of the prefs table as the game reads it; nullopt for a value of a kind this code does not
// write (left in the file untouched).
std::optional<std::pair<std::string, Value>> ReadRow(sqlite3_stmt* row) {
    std::string key;
    if (const void* bytes = sqlite3_column_blob(row, 0); bytes != nullptr)
        key.assign(static_cast<const char*>(bytes), static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    Value value;
    int kind = sqlite3_column_int(row, 1);
    if (kind == kKindString) {
        value.kind = PlayerPrefs::Kind::String;
        if (const void* text = sqlite3_column_blob(row, 2); text != nullptr)
            value.text.assign(static_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(row, 2)));
    } else if (sqlite3_int64 num = sqlite3_column_int64(row, 3); kind == kKindInt &&
                                                                 num >= std::numeric_limits<int32_t>::min() &&
                                                                 num <= std::numeric_limits<int32_t>::max()) {
        value.kind = PlayerPrefs::Kind::Int;
        value.num = static_cast<int32_t>(num);
    } else {
        return std::nullopt;
    }
    return std::pair{std::move(key), std::move(value)};
}

// What could still be read from a damaged store file.
struct Salvaged {
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    size_t damagedStretches = 0;   // scans that ran into a page that does not read
    std::optional<int64_t> total;  // rows the table says it has, when even that reads
    std::string why;               // empty when the file opened at all
};

// Reads every row that still reads, without changing the file. A scan stops at the first page that does
// not read; rows past it are reached by scanning again from the other end and from many starting keys
// (every one- and two-character prefix of the keys' alphabets), so one damaged page costs only its own
// rows.
Salvaged SalvageRows(const std::filesystem::path& file) {
    // Reading a WAL-mode file makes SQLite create its shared-memory index; remove it afterwards so that the
    // file is left exactly as it was found.
    std::error_code ec;
    const std::filesystem::path shm = WithSuffix(file, "-shm");
    struct RemoveShm {
        std::filesystem::path path;
        bool existed;
        ~RemoveShm() {
            std::error_code ignored;
            if (!existed) std::filesystem::remove(path, ignored);
        }
    } removeShm{shm, std::filesystem::exists(shm, ec)};
    Salvaged out;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        out.why = SqliteMessage(raw);
        return out;
    }
    sqlite3_busy_timeout(raw, 2000);
    if (Statement count = Prepare(raw, "SELECT count(*) FROM prefs");
        count && sqlite3_step(count.get()) == SQLITE_ROW)
        out.total = sqlite3_column_int64(count.get(), 0);
    // Steps `statement` to its end or its first unreadable page; stops early at a key already known when
    // `untilKnown` (the rest of that stretch was read before).
    auto scan = [&](sqlite3_stmt* statement, bool untilKnown) {
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            auto row = ReadRow(statement);
            if (!row) continue;
            if (untilKnown && out.values.count(row->first)) return;
            out.values.insert_or_assign(std::move(row->first), std::move(row->second));
        }
        if (step != SQLITE_DONE) ++out.damagedStretches;
    };
    Statement forward = Prepare(raw, "SELECT key, kind, text, num FROM prefs ORDER BY key");
    Statement backward = Prepare(raw, "SELECT key, kind, text, num FROM prefs ORDER BY key DESC");
    Statement from = Prepare(raw, "SELECT key, kind, text, num FROM prefs WHERE key >= ?1 ORDER BY key");
    if (!forward || !backward || !from) {
        out.why = SqliteMessage(raw);
        return out;
    }
    scan(forward.get(), false);
    if (out.damagedStretches == 0) return out;
    scan(backward.get(), false);
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/_-.";
    std::vector<std::string> starts;
    for (int c = 0x20; c < 0x7F; ++c) starts.emplace_back(1, static_cast<char>(c));
    for (char a : kAlphabet)
        for (char b : kAlphabet) starts.push_back(std::string{a, b});
    const size_t stretchesBefore = out.damagedStretches;
    for (const std::string& start : starts) {
        sqlite3_reset(from.get());
        sqlite3_bind_text(from.get(), 1, start.data(), static_cast<int>(start.size()), SQLITE_TRANSIENT);
        scan(from.get(), true);
    }
    // Count the damaged places once, not once per starting key that ran into them.
    out.damagedStretches = stretchesBefore;
    return out;
}

// The note shown to the player once, through the device's toast: "The game's store was damaged; what
// could be read was recovered." / "The game's store was empty; the game starts from the beginning."
// Stored shaped, in visual order, as every Persian text of the game.
constexpr char kSalvagedNotice[] =
    ".\xef\xba\xaa\xef\xba\xb7 "
    "\xef\xaf\xbd\xef\xba\x91\xef\xba\x8e\xef\xaf\xbe\xef\xba\xaf\xef\xba\x8e\xef\xba\x91 "
    "\xef\xba\xa9\xef\xbb\xae\xef\xba\x91 "
    "\xef\xbb\xa5\xef\xba\xaa\xef\xbb\xa7\xef\xba\x8d\xef\xbb\xae\xef\xba\xa7 "
    "\xef\xbb\x9e\xef\xba\x91\xef\xba\x8e\xef\xbb\x97 \xef\xbb\xaa\xef\xad\xbd\xef\xbb\xa7\xef\xba\x81 "
    "\xd8\x9b \xef\xba\xa9\xef\xbb\xae\xef\xba\x91 \xef\xbb\xa9\xef\xba\xaa\xef\xaf\xbe\xef\xba\xa9 "
    "\xef\xba\x90\xef\xaf\xbf\xef\xba\xb3\xef\xba\x81 \xef\xaf\xbc\xef\xba\xaf\xef\xba\x8e\xef\xba\x91 "
    "\xef\xbb\xa9\xef\xba\xae\xef\xaf\xbf\xef\xba\xa7\xef\xba\xab "
    "\xef\xbb\x9e\xef\xaf\xbe\xef\xba\x8e\xef\xbb\x93";
constexpr char kEmptyNotice[] =
    ".\xef\xba\xa9\xef\xbb\xae\xef\xba\xb7 \xef\xaf\xbd\xef\xbb\xa3 "
    "\xef\xbb\x89\xef\xbb\xad\xef\xba\xae\xef\xba\xb7 "
    "\xef\xba\x8d\xef\xba\xaa\xef\xba\x98\xef\xba\x91\xef\xba\x8d \xef\xba\xaf\xef\xba\x8d "
    "\xef\xaf\xbc\xef\xba\xaf\xef\xba\x8e\xef\xba\x91 \xd8\x9b \xef\xba\xa9\xef\xbb\xae\xef\xba\x91 "
    "\xef\xaf\xbd\xef\xbb\x9f\xef\xba\x8e\xef\xba\xa7 \xef\xaf\xbc\xef\xba\xaf\xef\xba\x8e\xef\xba\x91 "
    "\xef\xbb\xa9\xef\xba\xae\xef\xaf\xbf\xef\xba\xa7\xef\xba\xab "
    "\xef\xbb\x9e\xef\xaf\xbe\xef\xba\x8e\xef\xbb\x93";

}  // namespace

struct PlayerPrefs::Impl {
    std::filesystem::path file;
    std::string error;
    std::string commitError;
    std::string notice;  // for the player, once

    Db db;
    Statement begin, commit, rollback, upsert, remove, removeAll;
    // Declared after the connection: it is stopped before the connection closes.
    std::unique_ptr<WalCheckpointer> checkpointer;

    // Every value, as the file will hold it after the next Commit().
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    // Keys changed since the last commit: Commit() writes their current value, or deletes them.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> pending;
    // DeleteAll() was called since the last commit; written before the pending keys.
    bool pendingDeleteAll = false;
    // Opened for reading only (tools): the file is never created, set up, moved or written.
    bool readOnly = false;

    std::optional<OpenFailure> OpenFile();
    // Whether the file holds the prefs table; `empty` when it holds no table at all (new file).
    std::optional<OpenFailure> CheckSchema(bool& empty);
    std::optional<OpenFailure> LoadValues();
    std::string MoveAside();
    bool WriteChanges();

    void MarkChanged(std::string_view key) {
        if (pending.find(key) == pending.end()) pending.emplace(key);
    }
};

std::optional<OpenFailure> PlayerPrefs::Impl::OpenFile() {
    sqlite3* raw = nullptr;
    const int mode = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(file.c_str(), &raw, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) return FailureOf(raw, rc, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    // A reader in another process (a tool) may hold the file briefly; wait for it rather than
    // taking a busy file for a broken one.
    sqlite3_busy_timeout(raw, 2000);

    // Read-only checks first: a file that turns out not to be ours is moved aside unchanged.
    // The first statement reads the header, so a file that is not a database fails here.
    {
        Statement check = Prepare(raw, "PRAGMA quick_check");
        if (!check) return FailureOf(raw, sqlite3_errcode(raw), "cannot read");
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return FailureOf(raw, rc, "cannot check");
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string verdict = text != nullptr ? text : "";
        if (verdict != "ok") return OpenFailure{true, "integrity check failed: " + verdict};
    }
    bool empty = false;
    if (auto failure = CheckSchema(empty)) return failure;
    if (readOnly) return empty ? std::nullopt : LoadValues();

    if (rc = Exec(raw, "PRAGMA journal_mode=WAL"); rc != SQLITE_OK)
        return FailureOf(raw, rc, "cannot set up");
    // WAL with synchronous=NORMAL: a commit is written to the WAL before COMMIT returns, so a
    // killed or crashed process never loses a committed frame; only a power cut or kernel crash
    // can drop the last few commits (never half of one: the WAL checksums every frame). FULL
    // would close that window too, at the cost of an fsync every frame (~3x slower commits),
    // which a game that commits 60 times a second cannot afford.
    if (rc = Exec(raw, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK)
        return FailureOf(raw, rc, "cannot set up");
    // After a burst of writes, give the disk back when the log starts over.
    Exec(raw, "PRAGMA journal_size_limit=8388608");
    if (empty) {
        if (rc = Exec(raw, kCreateSchema); rc != SQLITE_OK) return FailureOf(raw, rc, "cannot create table");
    }
    // Keep the frame-end commit short: give up quickly on a lock and retry next frame.
    sqlite3_busy_timeout(raw, 100);
    return LoadValues();
}

std::optional<OpenFailure> PlayerPrefs::Impl::CheckSchema(bool& empty) {
    sqlite3* raw = db.get();
    Statement tables = Prepare(raw, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    if (!tables || sqlite3_step(tables.get()) != SQLITE_ROW) {
        return FailureOf(raw, sqlite3_errcode(raw), "cannot read schema");
    }
    empty = sqlite3_column_int(tables.get(), 0) == 0;
    if (empty) return std::nullopt;
    // The columns this code reads and writes, in order, with their declared types.
    Statement columns = Prepare(raw, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns) return FailureOf(raw, sqlite3_errcode(raw), "cannot read schema");
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"key", "TEXT"}, {"kind", "INTEGER"}, {"text", "TEXT"}, {"num", "INTEGER"}};
    size_t count = 0;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        auto name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        auto type = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
        bool primary = sqlite3_column_int(columns.get(), 2) != 0;
        if (count >= std::size(expected) || expected[count].first != (name ? name : "") ||
            expected[count].second != (type ? type : "") || primary != (count == 0)) {
            return OpenFailure{true, "not a preference store (unexpected table layout)"};
        }
        ++count;
    }
    if (count != std::size(expected)) return OpenFailure{true, "not a preference store (no prefs table)"};
    return std::nullopt;
}

std::optional<OpenFailure> PlayerPrefs::Impl::LoadValues() {
    sqlite3* raw = db.get();
    Statement select = Prepare(raw, "SELECT key, kind, text, num FROM prefs");
    if (!select) return FailureOf(raw, sqlite3_errcode(raw), "cannot read values");
    int rc;
    size_t skipped = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto row = ReadRow(select.get());
        if (!row) {
            ++skipped;  // written by something else; left in the file untouched
            continue;
        }
        values.insert_or_assign(std::move(row->first), std::move(row->second));
    }
    if (rc != SQLITE_DONE) return FailureOf(raw, rc, "cannot read values");
    if (skipped > 0) {
        error = "prefs store " + file.string() + ": ignored " + std::to_string(skipped) +
                " row(s) with a value of unknown kind";
    }
    return std::nullopt;
}

// Renames the store (and its WAL, which belongs to it) to "<file>.corrupt-<time>" and returns
// the new name. The shared-memory index is only a cache of the WAL and is removed.
std::string PlayerPrefs::Impl::MoveAside() {
    db.reset();
    std::error_code ec;
    std::string stamp = TimeStamp();
    std::filesystem::path aside = WithSuffix(file, ".corrupt-" + stamp);
    for (int n = 1;
         std::filesystem::exists(aside, ec) || std::filesystem::exists(WithSuffix(aside, "-wal"), ec); ++n) {
        aside = WithSuffix(file, ".corrupt-" + stamp + "-" + std::to_string(n));
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        throw std::runtime_error("prefs store " + file.string() +
                                 " is unusable and cannot be moved aside to " + aside.string() + ": " +
                                 ec.message());
    }
    if (std::filesystem::exists(WithSuffix(file, "-wal"), ec)) {
        std::filesystem::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), ec);
        if (ec) {
            throw std::runtime_error("cannot move aside " + WithSuffix(file, "-wal").string() + ": " +
                                     ec.message());
        }
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return aside.string();
}

bool PlayerPrefs::Impl::WriteChanges() {
    sqlite3* raw = db.get();
    auto fail = [&](std::string_view what) {
        commitError = std::string(what) + ": " + SqliteMessage(raw);
        if (sqlite3_get_autocommit(raw) == 0) {
            sqlite3_reset(rollback.get());
            sqlite3_step(rollback.get());
            sqlite3_reset(rollback.get());
        }
        return false;
    };
    auto run = [](sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    if (!run(begin.get())) return fail("cannot begin");
    if (pendingDeleteAll && !run(removeAll.get())) return fail("cannot delete all");
    for (const std::string& key : pending) {
        auto it = values.find(key);
        if (it == values.end()) {
            sqlite3_bind_text(remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (!run(remove.get())) return fail("cannot delete '" + key + "'");
            continue;
        }
        const Value& value = it->second;
        sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value.kind == Kind::String) {
            sqlite3_bind_int(upsert.get(), 2, kKindString);
            sqlite3_bind_text(upsert.get(), 3, value.text.data(), static_cast<int>(value.text.size()),
                              SQLITE_STATIC);
            sqlite3_bind_null(upsert.get(), 4);
        } else {
            sqlite3_bind_int(upsert.get(), 2, kKindInt);
            sqlite3_bind_null(upsert.get(), 3);
            sqlite3_bind_int(upsert.get(), 4, value.num);
        }
        if (!run(upsert.get())) return fail("cannot write '" + key + "'");
    }
    if (!run(commit.get())) return fail("cannot commit");
    commitError.clear();
    return true;
}

PlayerPrefs::PlayerPrefs() : impl_(std::make_unique<Impl>()) {}

PlayerPrefs::PlayerPrefs(Token) : PlayerPrefs() {}

PlayerPrefs::~PlayerPrefs() = default;

PlayerPrefs* PlayerPrefs::Of(const Engine& engine) {
    return engine.GetSystem<PlayerPrefs>();
}

void PlayerPrefs::OnFrameDone(Engine& engine) {
    if (!Commit()) engine.log().Write("prefs: commit failed; the changes stay pending");
}

void PlayerPrefs::OnShutdown(Engine& engine) {
    if (!Commit()) engine.log().Write("prefs: commit at exit failed");
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::Open(const std::filesystem::path& file) {
    auto prefs = std::make_unique<PlayerPrefs>(Token{});
    Impl& impl = *prefs->impl_;
    impl.file = file;
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            throw std::runtime_error("cannot create the folder of prefs store " + file.string() + ": " +
                                     ec.message());
        }
    }

    // A store file of 0 bytes (a full disk, a truncated copy) would open as a new, empty store: say so
    // rather than start over without a word.
    std::error_code ec;
    const bool emptyFile = std::filesystem::is_regular_file(file, ec) &&
                           std::filesystem::file_size(file, ec) == 0 &&
                           !(std::filesystem::exists(WithSuffix(file, "-wal"), ec) &&
                             std::filesystem::file_size(WithSuffix(file, "-wal"), ec) > 0);
    if (emptyFile) {
        impl.error = "prefs store " + file.string() +
                     " is an empty file (0 bytes): everything it held is lost; starting a fresh store";
        impl.notice = kEmptyNotice;
    }
    std::optional<OpenFailure> failure = impl.OpenFile();
    if (failure && failure->corrupt && !std::filesystem::exists(file, ec)) {
        // Nothing there to move aside: the file could not even be created.
        throw std::runtime_error("cannot create prefs store " + file.string() + ": " + failure->reason);
    }
    if (failure && failure->corrupt) {
        std::string reason = failure->reason;
        impl.values.clear();
        std::string aside = impl.MoveAside();
        if (reason.size() > 300) reason = reason.substr(0, 300) + "...";
        impl.error = "prefs store " + file.string() + " was unusable (" + reason + "); moved it aside as " +
                     aside + " and started a fresh store";
        failure = impl.OpenFile();
        if (failure) {
            throw std::runtime_error(impl.error + ", but the fresh store failed too: " + failure->reason);
        }
        // What still reads of the old file goes into the fresh one, row by row.
        Salvaged salvaged = SalvageRows(aside);
        for (auto& [key, value] : salvaged.values) {
            impl.MarkChanged(key);
            impl.values.insert_or_assign(key, std::move(value));
        }
        impl.error += "; salvaged " + std::to_string(salvaged.values.size()) + " row(s)";
        if (salvaged.total) {
            const int64_t lost = *salvaged.total - static_cast<int64_t>(salvaged.values.size());
            impl.error += " of " + std::to_string(*salvaged.total) + ", lost " +
                          std::to_string(std::max<int64_t>(0, lost));
        }
        if (salvaged.damagedStretches > 0)
            impl.error += " (" + std::to_string(salvaged.damagedStretches) +
                          " damaged place(s); the keys that sat there cannot be named)";
        if (!salvaged.why.empty()) impl.error += " (the old file could not be read: " + salvaged.why + ")";
        impl.notice = kSalvagedNotice;
    } else if (failure) {
        throw std::runtime_error("cannot open prefs store " + file.string() + ": " + failure->reason);
    }

    sqlite3* raw = impl.db.get();
    impl.begin = Prepare(raw, "BEGIN IMMEDIATE");
    impl.commit = Prepare(raw, "COMMIT");
    impl.rollback = Prepare(raw, "ROLLBACK");
    impl.upsert =
        Prepare(raw,
                "INSERT INTO prefs(key, kind, text, num) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(key) DO "
                "UPDATE SET kind = excluded.kind, text = excluded.text, num = excluded.num");
    impl.remove = Prepare(raw, "DELETE FROM prefs WHERE key = ?1");
    impl.removeAll = Prepare(raw, "DELETE FROM prefs");
    if (!impl.begin || !impl.commit || !impl.rollback || !impl.upsert || !impl.remove || !impl.removeAll) {
        throw std::runtime_error("cannot prepare statements of prefs store " + file.string() + ": " +
                                 SqliteMessage(raw));
    }
    if (!impl.pending.empty() && !impl.WriteChanges()) {
        impl.error += "; the salvaged rows are not written yet (" + impl.commitError + ")";
    } else {
        impl.pending.clear();
    }
    impl.checkpointer = WalCheckpointer::Start(raw, file);
    return prefs;
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenReadOnly(const std::filesystem::path& file) {
    auto prefs = std::make_unique<PlayerPrefs>(Token{});
    Impl& impl = *prefs->impl_;
    impl.file = file;
    impl.readOnly = true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw std::runtime_error("no prefs store at " + file.string());
    if (std::optional<OpenFailure> failure = impl.OpenFile()) {
        throw std::runtime_error("prefs store " + file.string() + " cannot be read (" + failure->reason +
                                 "); it was left as it is");
    }
    return prefs;
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenInMemory() {
    return std::make_unique<PlayerPrefs>(Token{});
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end() || it->second.kind != Kind::String) return std::string(defaultValue);
    return it->second.text;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end() || it->second.kind != Kind::Int) return defaultValue;
    return it->second.num;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) {
        it = impl_->values.emplace(std::string(key), Value{}).first;
    } else if (it->second.kind == Kind::String && it->second.text == value) {
        return;  // unchanged: nothing to write
    }
    it->second.kind = Kind::String;
    it->second.num = 0;
    it->second.text.assign(value);
    impl_->MarkChanged(key);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) {
        it = impl_->values.emplace(std::string(key), Value{}).first;
    } else if (it->second.kind == Kind::Int && it->second.num == value) {
        return;  // unchanged: nothing to write
    }
    it->second.kind = Kind::Int;
    it->second.num = value;
    it->second.text.clear();
    impl_->MarkChanged(key);
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->MarkChanged(key);
}

void PlayerPrefs::DeleteAll() {
    impl_->values.clear();
    impl_->pending.clear();
    impl_->pendingDeleteAll = true;
}

PlayerPrefs::Kind PlayerPrefs::KindOf(std::string_view key) const {
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? Kind::Missing : it->second.kind;
}

std::vector<std::string> PlayerPrefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(impl_->values.size());
    for (const auto& [key, value] : impl_->values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool PlayerPrefs::Commit() {
    Impl& impl = *impl_;
    if (impl.pending.empty() && !impl.pendingDeleteAll) return true;
    if (impl.readOnly) {
        impl.commitError = "the store " + impl.file.string() + " was opened for reading only";
        return false;
    }
    if (impl.db && !impl.WriteChanges()) return false;
    impl.pending.clear();
    impl.pendingDeleteAll = false;
    return true;
}

size_t PlayerPrefs::PendingChanges() const {
    return impl_->pending.size() + (impl_->pendingDeleteAll ? 1 : 0);
}

const std::filesystem::path& PlayerPrefs::file() const {
    return impl_->file;
}

const std::string& PlayerPrefs::error() const {
    return impl_->error;
}

const std::string& PlayerPrefs::playerNotice() const {
    return impl_->notice;
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenSalvaged(const std::filesystem::path& file,
                                                       std::string& report) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw std::runtime_error("no prefs store at " + file.string());
    Salvaged salvaged = SalvageRows(file);
    if (!salvaged.why.empty())
        throw std::runtime_error("prefs store " + file.string() + " cannot be read (" + salvaged.why + ")");
    auto prefs = OpenInMemory();
    for (auto& [key, value] : salvaged.values) prefs->impl_->values.insert_or_assign(key, std::move(value));
    report = std::to_string(salvaged.values.size()) + " row(s) read";
    if (salvaged.total) report += " of " + std::to_string(*salvaged.total);
    if (salvaged.damagedStretches > 0)
        report += "; " + std::to_string(salvaged.damagedStretches) + " damaged place(s) skipped";
    return prefs;
}

const std::string& PlayerPrefs::commitError() const {
    return impl_->commitError;
}

}  // namespace engine
