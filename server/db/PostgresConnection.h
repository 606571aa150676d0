#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "server/db/DbConnection.h"

struct pg_conn;

namespace vornik::server {

// A libpq connection to PostgreSQL. "?" placeholders become $1, $2, ...; each statement is prepared once
// per connection under a generated name.
class PostgresConnection : public DbConnection {
public:
    // `url` is any connection string libpq accepts (postgresql://user@host:port/db?...). Throws DbError.
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;

    DbDialect Dialect() const override { return DbDialect::Postgres; }
    DbResult Run(std::string_view sql, std::initializer_list<DbParam> params = {}) override;
    void Begin(bool write) override;
    void BeginRelaxed() override;
    void Commit() override;
    void Rollback() override;
    bool IsHealthy() const override;

private:
    struct ConnectionDeleter {
        void operator()(pg_conn* connection) const;
    };
    const std::string& Prepare(std::string_view sql, int paramCount);

    std::unique_ptr<pg_conn, ConnectionDeleter> connection;
    std::unordered_map<std::string, std::string> statementNames;
};

}  // namespace vornik::server
