/*
 * Lends database connections to callers and takes them back when the PooledConnection is
 * destroyed. `open` counts the idle connections, the lent ones and those being opened, and may not
 * exceed maxSize. The mutex guards `open` and `idle`, and each change that makes room wakes
 * waiting callers.
 */
#include "server/db/ConnectionPool.h"

namespace vornik::server {

PooledConnection::PooledConnection(ConnectionPool& pool, std::unique_ptr<DbConnection> connection)
    : pool(&pool), connection(std::move(connection)) {}

PooledConnection::~PooledConnection() {
    // A moved-from object holds null here, so only the last owner returns the connection.
    if (connection) pool->Release(std::move(connection));
}

ConnectionPool::ConnectionPool(Factory factory, size_t maxSize, DbDialect dialect)
    : factory(std::move(factory)), maxSize(maxSize == 0 ? 1 : maxSize), dialect(dialect) {}

PooledConnection ConnectionPool::Acquire() {
    std::unique_lock lock(mutex);
    available.wait(lock, [&] { return !idle.empty() || open < maxSize; });
    if (!idle.empty()) {
        auto connection = std::move(idle.back());
        idle.pop_back();
        return PooledConnection(*this, std::move(connection));
    }
    // The place is taken before unlocking, so other callers can go on while the factory connects
    // without exceeding maxSize. If the factory throws, the place is given back and a waiter
    // woken.
    ++open;
    lock.unlock();
    try {
        return PooledConnection(*this, factory());
    } catch (...) {
        lock.lock();
        --open;
        available.notify_one();
        throw;
    }
}

void ConnectionPool::DropIdle() {
    // Declared outside the locked block so that the connections are closed after the mutex is
    // released.
    std::vector<std::unique_ptr<DbConnection>> dropped;
    {
        std::lock_guard lock(mutex);
        open -= idle.size();
        dropped.swap(idle);
        available.notify_all();
    }
}

void ConnectionPool::Release(std::unique_ptr<DbConnection> connection) {
    std::lock_guard lock(mutex);
    // Either branch helps a waiter: a healthy connection can be reused, a broken one leaves room
    // to open another.
    if (connection->IsHealthy())
        idle.push_back(std::move(connection));
    else
        --open;
    available.notify_one();
}

}  // namespace vornik::server
