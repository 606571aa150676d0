/*
 * Turns a database URL into a ready Database. Parse picks the dialect and target, and Open builds
 * a matching connection factory, wraps it in a pool and applies the migrations through a first
 * connection. The caller gets the Database only after that has succeeded, so requests do not meet
 * an outdated schema.
 */
#include "server/db/Database.h"

#include <cstdlib>
#include <filesystem>

#include "server/db/Migrations.h"
#include "server/db/PostgresConnection.h"
#include "server/db/SqliteConnection.h"

namespace vornik::server {

std::optional<DatabaseLocation> DatabaseLocation::Parse(const std::string& url) {
    if (url.starts_with("sqlite:")) {
        std::string path = url.substr(7);
        if (path.starts_with("//")) path = path.substr(2);  // sqlite:///abs/path
        if (path.empty()) return std::nullopt;
        return DatabaseLocation{DbDialect::Sqlite, path};
    }
    // The URL is kept whole, because libpq parses it itself.
    if (url.starts_with("postgresql://") || url.starts_with("postgres://"))
        return DatabaseLocation{DbDialect::Postgres, url};
    return std::nullopt;
}

std::string DatabaseLocation::DefaultUrl() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset; with neither variable the path starts at
    // the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return "sqlite:" + (base / "vornik-server" / "server.db").string();
}

std::unique_ptr<Database> Database::Open(const DatabaseLocation& location, const Options& options) {
    ConnectionPool::Factory factory;
    if (location.dialect == DbDialect::Sqlite) {
        std::filesystem::path file(location.target);
        std::error_code error;
        // A bare file name such as "server.db" has no parent to create. The error_code overload
        // does not throw a filesystem_error, which callers expecting DbError would not catch.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
        // The mutex is created once, with the factory, and handed to each connection it makes, so
        // all SQLite connections of this pool share the same one.
        factory = [path = location.target, full = options.sqliteSynchronousFull,
                   writers = std::make_shared<std::mutex>()] {
            return std::make_unique<SqliteConnection>(path, full, writers);
        };
    } else {
        factory = [url = location.target] { return std::make_unique<PostgresConnection>(url); };
    }
    auto pool = std::make_unique<ConnectionPool>(std::move(factory), options.poolSize, location.dialect);
    auto database = std::make_unique<Database>(std::move(pool));
    {
        auto connection = database->Acquire();
        Migrations::Apply(*connection);
    }
    return database;
}

}  // namespace vornik::server
