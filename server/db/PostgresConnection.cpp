/*
 * Implements DbConnection on libpq. Run turns the parameters into text, executes the statement,
 * prepared under a cached name unless it is a session or schema statement, and copies the result
 * into DbRow cells. The transaction methods are plain statements sent through Run, so their
 * failures also pass through ThrowFor and reach the caller as DbError. The libpq handle and the
 * statement names belong together: a prepared statement exists only in the session that made it.
 */
#include "server/db/PostgresConnection.h"

#include <libpq-fe.h>

#include <cstring>
#include <vector>

namespace vornik::server {
namespace {

// Frees a PGresult when it goes out of scope.
struct ResultHolder {
    PGresult* result;
    // PQclear accepts null, which libpq returns when it could not build a result.
    ~ResultHolder() { PQclear(result); }
};

// Rewrites "a = ? AND b = ?" as "a = $1 AND b = $2" and sets count to 2. Quotes are not
// recognised, so a "?" inside a string literal would be numbered too; such text has to be passed
// as a parameter.
std::string ToNumbered(std::string_view sql, int& count) {
    std::string out;
    out.reserve(sql.size() + 16);
    count = 0;
    for (char c : sql) {
        if (c == '?') {
            out += '$';
            out += std::to_string(++count);
        } else {
            out += c;
        }
    }
    return out;
}

// The message is copied into the exception before unwinding lets the caller's ResultHolder clear
// the result it comes from. Without a result, the text comes from the connection and the code is
// "connection".
[[noreturn]] void ThrowFor(PGresult* result, PGconn* connection, const std::string& context) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    auto kind = DbError::Kind::Other;
    // The connection state is tested first because a lost connection may carry no SQLSTATE.
    // Prefixes match whole groups: "08" covers 08006, and "57P0" covers 57P01. Serialization
    // failures (40001) and deadlocks (40P01) both become Busy.
    if (PQstatus(connection) != CONNECTION_OK ||
        (state && (std::strncmp(state, "08", 2) == 0 || std::strncmp(state, "57P0", 4) == 0)))
        kind = DbError::Kind::Connection;  // lost, or the server is shutting down or restarting
    else if (state && std::strcmp(state, "23505") == 0)
        kind = DbError::Kind::UniqueViolation;
    else if (state && std::strcmp(state, "23503") == 0)
        kind = DbError::Kind::ForeignKeyViolation;
    else if (state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0))
        kind = DbError::Kind::Busy;
    else if (state && std::strncmp(state, "53", 2) == 0)
        kind = DbError::Kind::Full;  // disk full, out of memory, too many connections
    std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw DbError(kind, context + ": " + message, state ? state : "connection");
}

}  // namespace

void PostgresConnection::ConnectionDeleter::operator()(pg_conn* handle) const {
    PQfinish(handle);
}

PostgresConnection::PostgresConnection(const std::string& url) : connection(PQconnectdb(url.c_str())) {
    // PQconnectdb returns null only when it cannot allocate the handle; otherwise a failed attempt
    // still gives a handle that holds the reason. The throw destroys the `connection` member,
    // which closes that handle.
    if (!connection || PQstatus(connection.get()) != CONNECTION_OK) {
        std::string message = connection ? PQerrorMessage(connection.get()) : "out of memory";
        while (!message.empty() && message.back() == '\n') message.pop_back();
        throw DbError(DbError::Kind::Connection, "cannot connect to PostgreSQL: " + message);
    }
    Run("SET client_min_messages TO WARNING");
}

PostgresConnection::~PostgresConnection() = default;

bool PostgresConnection::IsHealthy() const {
    // An open or failed transaction also counts as unhealthy, so the pool drops such a connection
    // and the next borrower does not inherit unfinished work.
    return PQstatus(connection.get()) == CONNECTION_OK &&
           PQtransactionStatus(connection.get()) == PQTRANS_IDLE;
}

// The cache is keyed by the exact SQL text, with names "s1", "s2" and so on in order of first use.
// Entries are not removed here, so changing values belong in parameters: written into the SQL,
// each value would add another statement to the session.
const std::string& PostgresConnection::Prepare(std::string_view sql, int paramCount) {
    auto found = statementNames.find(std::string(sql));
    if (found != statementNames.end()) return found->second;
    int count = 0;
    std::string numbered = ToNumbered(sql, count);
    // (appended: GCC 12 at -O3 gives a false -Wrestrict on "literal" + std::string.)
    std::string name = std::string("s").append(std::to_string(statementNames.size() + 1));
    // No parameter types are given, so the server infers them from the statement.
    ResultHolder prepared{PQprepare(connection.get(), name.c_str(), numbered.c_str(), 0, nullptr)};
    if (PQresultStatus(prepared.result) != PGRES_COMMAND_OK)
        ThrowFor(prepared.result, connection.get(), "prepare failed");
    // Stored only after the server accepted the statement; a failed prepare leaves no entry and is
    // tried anew next time.
    return statementNames.emplace(std::string(sql), std::move(name)).first->second;
}

DbResult PostgresConnection::Run(std::string_view sql, std::initializer_list<DbParam> params) {
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    texts.reserve(params.size());
    for (const auto& param : params) {
        if (std::holds_alternative<std::nullptr_t>(param)) {
            // NULL takes an empty place so that texts[i] still belongs to parameter i; the null
            // pointer set below is what marks it as NULL.
            texts.emplace_back();
        } else if (auto* number = std::get_if<std::int64_t>(&param)) {
            texts.push_back(std::to_string(*number));
        } else {
            texts.push_back(std::get<std::string>(param));
        }
    }
    // Pointers are taken only once `texts` is complete: a growing vector moves its strings, and
    // short ones keep their characters inside the object, so earlier pointers would dangle.
    size_t i = 0;
    for (const auto& param : params) {
        values.push_back(std::holds_alternative<std::nullptr_t>(param) ? nullptr : texts[i].c_str());
        lengths.push_back(static_cast<int>(texts[i].size()));
        ++i;
    }

    PGresult* raw = nullptr;
    // The prefixes are matched in upper case only; "begin" would go through Prepare.
    if (params.size() == 0 && sql.find('?') == std::string_view::npos &&
        (sql.starts_with("BEGIN") || sql.starts_with("COMMIT") || sql.starts_with("ROLLBACK") ||
         sql.starts_with("SET") || sql.starts_with("CREATE") || sql.starts_with("ALTER") ||
         sql.starts_with("DROP"))) {
        // Session and schema statements are not worth preparing.
        raw = PQexec(connection.get(), std::string(sql).c_str());
    } else {
        const std::string& name = Prepare(sql, static_cast<int>(params.size()));
        // With no format array and a result format of 0, values travel as text both ways, which is
        // what DbRow parses.
        raw = PQexecPrepared(connection.get(), name.c_str(), static_cast<int>(params.size()), values.data(),
                             lengths.data(), nullptr, 0);
    }
    ResultHolder holder{raw};
    auto status = PQresultStatus(raw);
    // A null result reads as PGRES_FATAL_ERROR, so it ends up in ThrowFor too.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        ThrowFor(raw, connection.get(), "statement failed");

    DbResult result;
    int rows = PQntuples(raw);
    int columns = PQnfields(raw);
    result.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        DbRow row;
        row.cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            // NULL has to be asked for separately, since PQgetvalue gives an empty string for it.
            // Taking the length from libpq avoids a scan for the terminator.
            if (PQgetisnull(raw, r, c))
                row.cells.emplace_back(std::nullopt);
            else
                row.cells.emplace_back(std::string(PQgetvalue(raw, r, c), PQgetlength(raw, r, c)));
        }
        result.rows.push_back(std::move(row));
    }
    const char* affected = PQcmdTuples(raw);
    // PQcmdTuples gives an empty string for statements without a row count, such as BEGIN, and
    // std::stoll would throw on it. For a SELECT it gives the number of rows returned.
    result.affected = (affected && *affected) ? std::stoll(affected) : 0;
    return result;
}

// PostgreSQL has no single write lock to take up front, so `write` makes no difference.
void PostgresConnection::Begin(bool write) {
    Run("BEGIN");
}
void PostgresConnection::BeginRelaxed() {
    Run("BEGIN");
    // LOCAL ends with the transaction, so the next borrower of this pooled connection commits with
    // the session's usual setting. It must follow BEGIN, as it has no effect outside a
    // transaction.
    Run("SET LOCAL synchronous_commit TO OFF");
}
void PostgresConnection::Commit() {
    Run("COMMIT");
}
void PostgresConnection::Rollback() {
    // Does nothing when no transaction is open. On a lost connection the status is unknown, not
    // idle, so ROLLBACK is still sent and throws a DbError, which the DbTransaction destructor
    // catches.
    if (PQtransactionStatus(connection.get()) != PQTRANS_IDLE) Run("ROLLBACK");
}

}  // namespace vornik::server
