/*
 * Runs SQL on one SQLite handle and turns SQLite's result codes into DbError. Run is the common
 * path: it fetches a cached statement from Prepare, binds the parameters, steps through the rows
 * and copies them out as text. Transactions go through it as well, with Begin(true) taking the
 * shared writer mutex before SQLite's write lock and Commit or Rollback giving it back. The handle
 * is opened without SQLite's own mutex, so a connection must be used by one thread at a time.
 */
#include "server/db/SqliteConnection.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace vornik::server {

void SqliteConnection::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
void SqliteConnection::DatabaseDeleter::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

namespace {

// Process-wide SQLite settings, applied once before the library starts: no memory statistics, whose global
// mutex every allocation of every connection would otherwise take.
void ConfigureSqliteOnce() {
    // The initializer of a function-local static runs once even when several threads open their
    // first connections together. sqlite3_config is refused after sqlite3_initialize, hence the
    // order inside.
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)configured;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, bool synchronousFull,
                                   std::shared_ptr<std::mutex> writerTurns)
    : writers(std::move(writerTurns)), writing(*writers, std::defer_lock), synchronousFull(synchronousFull) {
    ConfigureSqliteOnce();
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &handle,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the code is checked: a failed open usually still yields a handle, which must be
    // closed and which holds the error text for Fail.
    db.reset(handle);
    if (code != SQLITE_OK) Fail(code, "cannot open SQLite database " + path);
    sqlite3_busy_timeout(db.get(), 15000);
    // Fail needs extended codes to tell constraints apart: a UNIQUE violation arrives as 2067,
    // while its low byte, 19, only says "constraint".
    sqlite3_extended_result_codes(db.get(), 1);
    // Switching a new file to WAL needs a lock the busy handler does not wait for: when several servers
    // open one fresh file at once, retry for a while.
    for (int attempt = 0;; ++attempt) {
        try {
            // WAL mode is stored in the file, so the switch is tried only when the file is not in
            // it yet.
            if (Run("PRAGMA journal_mode").rows.at(0).Text(0) != "wal") Run("PRAGMA journal_mode=WAL");
            break;
        } catch (const DbError& error) {
            // Other errors leave at once. Busy is retried after 500 sleeps of 10 ms at most, about
            // 5 seconds, and then rethrown.
            if (error.kind != DbError::Kind::Busy || attempt >= 500) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    Run(synchronousFull ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, not in the file.
    Run("PRAGMA foreign_keys=ON");
}

SqliteConnection::~SqliteConnection() {
    // Statements are finalized before the handle is closed; sqlite3_close_v2 would otherwise keep
    // the database open until the last one is gone.
    statements.clear();
    db.reset();
}

// Constraint kinds compare the full extended code; the rest compare the low byte, so that variants
// match too: 517 (busy snapshot) & 0xff is 5, SQLITE_BUSY. Call it before any other use of the
// handle, because sqlite3_errmsg describes the latest call.
void SqliteConnection::Fail(int code, const std::string& context) {
    auto kind = DbError::Kind::Other;
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        kind = DbError::Kind::UniqueViolation;
    else if (code == SQLITE_CONSTRAINT_FOREIGNKEY)
        kind = DbError::Kind::ForeignKeyViolation;
    else if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        kind = DbError::Kind::Busy;
    else if ((code & 0xff) == SQLITE_FULL)
        kind = DbError::Kind::Full;
    else if ((code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_CORRUPT ||
             (code & 0xff) == SQLITE_NOTADB)
        healthy = false;
    std::string detail = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    throw DbError(kind, context + ": " + detail, "sqlite " + std::to_string(code));
}

// The exact SQL text is the key, and entries stay until the connection closes, so varying values
// belong in parameters. The returned pointer remains owned by the map.
sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql) {
    auto found = statements.find(std::string(sql));
    if (found != statements.end()) return found->second.get();
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db.get(), sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) Fail(code, "prepare failed");
    auto* result = statement.get();
    statements.emplace(std::string(sql), std::move(statement));
    return result;
}

DbResult SqliteConnection::Run(std::string_view sql, std::initializer_list<DbParam> params) {
    sqlite3_stmt* statement = Prepare(sql);
    // Resets the cached statement on return and on throw. An unreset one could keep its lock and
    // would refuse new bindings, and a reset alone keeps the old values bound.
    struct Resetter {
        sqlite3_stmt* s;
        ~Resetter() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } resetter{statement};

    int index = 1;
    for (const auto& param : params) {
        int code = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(param))
            code = sqlite3_bind_null(statement, index);
        else if (auto* number = std::get_if<std::int64_t>(&param))
            code = sqlite3_bind_int64(statement, index, *number);
        else {
            const auto& text = std::get<std::string>(param);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the
            // caller's buffer.
            code = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        }
        if (code != SQLITE_OK) Fail(code, "bind failed");
        ++index;
    }

    // A write outside a transaction takes its turn too.
    std::unique_lock<std::mutex> turn(*writers, std::defer_lock);
    // Begin(true) already holds this mutex through `writing`, and locking it twice on one thread
    // would deadlock. Autocommit is off inside a transaction, so only a lone write locks here.
    if (!writing.owns_lock() && sqlite3_get_autocommit(db.get()) && !sqlite3_stmt_readonly(statement))
        turn.lock();

    DbResult result;
    for (;;) {
        int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) break;
        if (code != SQLITE_ROW) Fail(code, "statement failed");
        DbRow row;
        int columns = sqlite3_column_count(statement);
        row.cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.cells.emplace_back(std::nullopt);
                continue;
            }
            // The text call comes first because it may convert a number to text; the byte count
            // then refers to that text and keeps embedded zero bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            int size = sqlite3_column_bytes(statement, c);
            row.cells.emplace_back(std::string(text, static_cast<size_t>(size)));
        }
        result.rows.push_back(std::move(row));
    }
    // Meaningful after an INSERT, UPDATE or DELETE only; after a SELECT, SQLite still reports the
    // count of an earlier write.
    result.affected = sqlite3_changes64(db.get());
    return result;
}

void SqliteConnection::Begin(bool write) {
    if (!write) {
        Run("BEGIN");
        return;
    }
    writing.lock();
    try {
        Run("BEGIN IMMEDIATE");
    } catch (...) {
        // No transaction was opened, so no Commit or Rollback will follow to give the turn back.
        writing.unlock();
        throw;
    }
}
void SqliteConnection::BeginRelaxed() {
    // In WAL mode, NORMAL commits without a sync (the log is synced at checkpoints).
    if (synchronousFull) {
        // SQLite does not allow this change inside a transaction, so it comes before Begin, and
        // EndRelaxed runs after the transaction is over.
        Run("PRAGMA synchronous=NORMAL");
        relaxed = true;
    }
    try {
        Begin(true);
    } catch (...) {
        EndRelaxed();
        throw;
    }
}
void SqliteConnection::EndRelaxed() {
    if (!relaxed) return;
    relaxed = false;
    Run("PRAGMA synchronous=FULL");
}
void SqliteConnection::Commit() {
    Run("COMMIT");
    // When COMMIT throws, this is not reached: the transaction may still be open, and the turn is
    // kept until Rollback.
    if (writing.owns_lock() && sqlite3_get_autocommit(db.get())) writing.unlock();
    EndRelaxed();
}
void SqliteConnection::Rollback() {
    // Gives the turn back even when ROLLBACK or EndRelaxed throws; otherwise the other writers
    // would wait forever.
    struct Release {
        std::unique_lock<std::mutex>& turn;
        ~Release() {
            if (turn.owns_lock()) turn.unlock();
        }
    } release{writing};
    // Some errors, such as a full disk, make SQLite roll back by itself, and a second ROLLBACK
    // would then fail.
    if (!sqlite3_get_autocommit(db.get())) Run("ROLLBACK");
    EndRelaxed();
}

}  // namespace vornik::server
