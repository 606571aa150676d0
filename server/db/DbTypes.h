#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vornik::server {

// The SQL dialects the server speaks. Statements are written once with "?" placeholders and the few
// dialect-specific pieces (identity columns, locking) are chosen by the caller.
enum class DbDialect { Sqlite, Postgres };

// A bound statement parameter: NULL, an integer or a text.
using DbParam = std::variant<std::nullptr_t, std::int64_t, std::string>;

// One result row; every cell is read as text (NULL is nullopt).
struct DbRow {
    std::vector<std::optional<std::string>> cells;

    const std::string& Text(size_t i) const;
    std::optional<std::string> OptionalText(size_t i) const { return cells.at(i); }
    std::int64_t Int(size_t i) const;
    std::optional<std::int64_t> OptionalInt(size_t i) const;
    bool IsNull(size_t i) const { return !cells.at(i).has_value(); }
};

// What a statement returned: its rows and how many rows it changed.
struct DbResult {
    std::vector<DbRow> rows;
    std::int64_t affected = 0;
};

// A database failure (connection lost, constraint, syntax). Thrown at the database boundary only.
class DbError : public std::runtime_error {
public:
    enum class Kind { Other, UniqueViolation, ForeignKeyViolation, Busy, Connection, Full };
    DbError(Kind kind, const std::string& what, std::string code = {})
        : std::runtime_error(what), kind(kind), code(std::move(code)) {}
    Kind kind;
    std::string code;  // SQLSTATE or SQLite result code: safe to log (carries no values)
};

}  // namespace vornik::server
