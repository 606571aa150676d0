#pragma once

#include <initializer_list>
#include <string_view>

#include "server/db/DbTypes.h"

namespace vornik::server {

// One open connection to the database. Not thread-safe: a connection is used by one request at a time
// (see ConnectionPool). Statements use "?" placeholders and are prepared once per connection.
class DbConnection {
public:
    virtual ~DbConnection() = default;

    virtual DbDialect Dialect() const = 0;
    // Runs one statement with its parameters. Throws DbError.
    virtual DbResult Run(std::string_view sql, std::initializer_list<DbParam> params = {}) = 0;
    // Starts a transaction; `write` asks for the write lock up front where the database has one (SQLite),
    // so that two writers never deadlock upgrading a read lock.
    virtual void Begin(bool write) = 0;
    // Starts a write transaction whose commit need not survive a power cut (counters that only slow
    // guessing): committed without waiting for the disk.
    virtual void BeginRelaxed() { Begin(true); }
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // False once the connection is unusable and must not go back to the pool.
    virtual bool IsHealthy() const = 0;
};

}  // namespace vornik::server
