#pragma once

#include "server/db/DbConnection.h"

namespace vornik::server {

// Scoped transaction: rolled back unless Commit() was called, so a failure half-way leaves nothing written.
class DbTransaction {
public:
    DbTransaction(DbConnection& connection, bool write);
    // A write transaction committed without waiting for the disk (see DbConnection::BeginRelaxed).
    struct Relaxed {};
    DbTransaction(DbConnection& connection, Relaxed);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    void Commit();

private:
    DbConnection& connection;
    bool open = true;
};

}  // namespace vornik::server
