#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/db/DbConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vornik::server {

// A connection to the embedded SQLite database file (WAL mode, foreign keys on, busy waits instead of
// "database is locked" errors).
//
// SQLite lets one writer in at a time. Connections of one process that share `writers` take turns on that
// mutex before they ask SQLite for the write lock, so a writer waits exactly as long as the one before it
// writes; left to SQLite's busy handler, waiting writers sleep in steps of up to 100 ms (the cause of long
// stalls under many concurrent saves). Other processes (the admin commands) still meet the busy handler.
class SqliteConnection : public DbConnection {
public:
    // Opens (creating when missing) the database file. `synchronousFull` trades write speed for durability
    // on power loss. Throws DbError.
    SqliteConnection(const std::string& path, bool synchronousFull,
                     std::shared_ptr<std::mutex> writers = std::make_shared<std::mutex>());
    ~SqliteConnection() override;

    DbDialect Dialect() const override { return DbDialect::Sqlite; }
    DbResult Run(std::string_view sql, std::initializer_list<DbParam> params = {}) override;
    void Begin(bool write) override;
    void BeginRelaxed() override;
    void Commit() override;
    void Rollback() override;
    bool IsHealthy() const override { return healthy; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct DatabaseDeleter {
        void operator()(sqlite3* db) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3_stmt* Prepare(std::string_view sql);
    void EndRelaxed();
    [[noreturn]] void Fail(int code, const std::string& context);

    std::shared_ptr<std::mutex> writers;
    std::unique_lock<std::mutex> writing;  // held from BEGIN IMMEDIATE to COMMIT / ROLLBACK
    std::unique_ptr<sqlite3, DatabaseDeleter> db;
    std::unordered_map<std::string, Statement> statements;
    bool healthy = true;
    bool synchronousFull = true;
    bool relaxed = false;  // in a relaxed transaction: synchronous=NORMAL until it ends
};

}  // namespace vornik::server
