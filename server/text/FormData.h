#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornik::server {

// A decoded application/x-www-form-urlencoded body: the fields in the order sent.
class FormData {
public:
    struct Limits {
        size_t maxFields = 16;
        size_t maxNameBytes = 64;
        size_t maxValueBytes = 1 << 20;
    };
    enum class Error {
        None,
        Malformed,
        TooManyFields,
        NameTooLong,
        ValueTooLong,
        DuplicateField,
        InvalidText
    };

    // Decodes `body`. Values must be valid UTF-8 without control characters other than tab and line breaks;
    // a field may appear only once.
    static FormData Parse(std::string_view body, const Limits& limits);

    Error error() const { return parseError; }
    bool ok() const { return parseError == Error::None; }
    // The value of `name`, or nullopt when the field was not sent.
    std::optional<std::string_view> Get(std::string_view name) const;
    // The value of `name`, empty when absent.
    std::string_view GetOr(std::string_view name) const { return Get(name).value_or(std::string_view()); }
    size_t size() const { return fields.size(); }

private:
    std::vector<std::pair<std::string, std::string>> fields;
    Error parseError = Error::None;
};

}  // namespace vornik::server
