#include "server/text/FormData.h"

#include "server/text/TextRules.h"

namespace vornik::server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decodes one name or value; nullopt on a broken escape or when the result passes `limit`.
std::optional<std::string> Decode(std::string_view text, size_t limit, bool& tooLong) {
    std::string out;
    out.reserve(std::min(text.size(), limit));
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
        if (out.size() > limit) {
            tooLong = true;
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

FormData FormData::Parse(std::string_view body, const Limits& limits) {
    FormData form;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) {
            if (end == body.size()) break;
            continue;
        }
        if (form.fields.size() >= limits.maxFields) {
            form.parseError = Error::TooManyFields;
            return form;
        }
        size_t equals = pair.find('=');
        std::string_view rawName = pair.substr(0, equals);
        std::string_view rawValue =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        bool tooLong = false;
        auto name = Decode(rawName, limits.maxNameBytes, tooLong);
        if (!name) {
            form.parseError = tooLong ? Error::NameTooLong : Error::Malformed;
            return form;
        }
        auto value = Decode(rawValue, limits.maxValueBytes, tooLong);
        if (!value) {
            form.parseError = tooLong ? Error::ValueTooLong : Error::Malformed;
            return form;
        }
        if (name->empty()) {
            form.parseError = Error::Malformed;
            return form;
        }
        if (!TextRules::IsCleanUtf8(*name) || !TextRules::IsCleanUtf8(*value)) {
            form.parseError = Error::InvalidText;
            return form;
        }
        if (form.Get(*name)) {
            form.parseError = Error::DuplicateField;
            return form;
        }
        form.fields.emplace_back(std::move(*name), std::move(*value));
        if (end == body.size()) break;
    }
    return form;
}

std::optional<std::string_view> FormData::Get(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return std::string_view(value);
    return std::nullopt;
}

}  // namespace vornik::server
