#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/db/ConnectionPool.h"

namespace vornik::server {

// Where the data lives, parsed from the --database URL: "sqlite:PATH" or "postgresql://...".
struct DatabaseLocation {
    DbDialect dialect = DbDialect::Sqlite;
    std::string target;  // file path for SQLite, the libpq connection string for PostgreSQL

    // Nullopt for a URL of another scheme.
    static std::optional<DatabaseLocation> Parse(const std::string& url);
    // $XDG_DATA_HOME/vornik-server/server.db (~/.local/share when unset).
    static std::string DefaultUrl();
};

// The server's database: a connection pool of the right kind, with the schema brought up to date on open.
class Database {
public:
    struct Options {
        size_t poolSize = 16;
        bool sqliteSynchronousFull = true;
    };
    // Opens the pool and applies the pending migrations. Throws DbError.
    static std::unique_ptr<Database> Open(const DatabaseLocation& location, const Options& options);

    explicit Database(std::unique_ptr<ConnectionPool> pool) : pool(std::move(pool)) {}

    PooledConnection Acquire() { return pool->Acquire(); }
    DbDialect Dialect() const { return pool->Dialect(); }
    void DropIdleConnections() { pool->DropIdle(); }

private:
    std::unique_ptr<ConnectionPool> pool;
};

}  // namespace vornik::server
