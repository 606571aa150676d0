#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/db/DbConnection.h"

namespace vornik::server {

class ConnectionPool;

// A connection borrowed from the pool for the length of one request; given back on destruction
// (dropped instead when it broke).
class PooledConnection {
public:
    PooledConnection(ConnectionPool& pool, std::unique_ptr<DbConnection> connection);
    ~PooledConnection();
    PooledConnection(PooledConnection&&) noexcept = default;
    PooledConnection& operator=(PooledConnection&&) = delete;

    DbConnection& operator*() const { return *connection; }
    DbConnection* operator->() const { return connection.get(); }

private:
    ConnectionPool* pool;
    std::unique_ptr<DbConnection> connection;
};

// At most `maxSize` open connections, opened on demand and reused; callers wait when all are busy.
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<DbConnection>()>;
    ConnectionPool(Factory factory, size_t maxSize, DbDialect dialect);

    // Throws DbError when a new connection cannot be opened.
    PooledConnection Acquire();
    DbDialect Dialect() const { return dialect; }
    // Closes the idle connections (after one was found broken, the others likely are too: a restart).
    void DropIdle();

private:
    friend class PooledConnection;
    void Release(std::unique_ptr<DbConnection> connection);

    Factory factory;
    size_t maxSize;
    DbDialect dialect;
    std::mutex mutex;
    std::condition_variable available;
    std::vector<std::unique_ptr<DbConnection>> idle;
    size_t open = 0;
};

}  // namespace vornik::server
