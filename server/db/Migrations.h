#pragma once

#include "server/db/DbConnection.h"

namespace vornik::server {

// The versioned schema. Each migration runs once, in order, inside its own transaction, and is recorded in
// schema_migrations; several servers starting at once against one PostgreSQL database take turns
// (advisory lock), on SQLite the write lock does the same.
class Migrations {
public:
    // Applies every migration newer than the database's version. Throws DbError.
    static void Apply(DbConnection& connection);
    // The newest version this build knows.
    static int LatestVersion();
    // The version the database is at (0 for an empty database).
    static int CurrentVersion(DbConnection& connection);
};

}  // namespace vornik::server
