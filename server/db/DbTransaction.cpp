#include "server/db/DbTransaction.h"

namespace vornik::server {

DbTransaction::DbTransaction(DbConnection& connection, bool write) : connection(connection) {
    connection.Begin(write);
}

DbTransaction::DbTransaction(DbConnection& connection, Relaxed) : connection(connection) {
    connection.BeginRelaxed();
}

DbTransaction::~DbTransaction() {
    if (!open) return;
    try {
        connection.Rollback();
    } catch (const DbError&) {
        // The connection is marked unhealthy and will be dropped by the pool.
    }
}

void DbTransaction::Commit() {
    connection.Commit();
    open = false;
}

}  // namespace vornik::server
