/*
 * Reads typed values out of text cells, turning an unexpected NULL or a malformed number into a
 * DbError. Int builds on OptionalInt, so both parse alike. A column index out of range throws
 * std::out_of_range from at() instead.
 */
#include "server/db/DbTypes.h"

#include <charconv>

namespace vornik::server {

const std::string& DbRow::Text(size_t i) const {
    const auto& cell = cells.at(i);
    if (!cell) throw DbError(DbError::Kind::Other, "unexpected NULL in column " + std::to_string(i));
    return *cell;
}

std::int64_t DbRow::Int(size_t i) const {
    auto value = OptionalInt(i);
    if (!value) throw DbError(DbError::Kind::Other, "unexpected NULL in column " + std::to_string(i));
    return *value;
}

std::optional<std::int64_t> DbRow::OptionalInt(size_t i) const {
    const auto& cell = cells.at(i);
    if (!cell) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(cell->data(), cell->data() + cell->size(), value);
    // The whole cell must be used up: "12a" stops at the "a" and is refused, as are an empty cell
    // and a number beyond 64 bits.
    if (ec != std::errc() || end != cell->data() + cell->size())
        throw DbError(DbError::Kind::Other, "column " + std::to_string(i) + " is not an integer");
    return value;
}

}  // namespace vornik::server
