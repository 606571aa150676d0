/*
 * Keeps settings as checked text and converts them to typed values on reading. Register adds rows
 * with their defaults, while LoadFile, Override and Set replace values. New values pass Normalize
 * before they are stored, so what the getters parse is already in canonical form. rows_ and
 * values_ run in parallel: the same index means the same setting in both, and they must grow
 * together. Bad user input comes back as an Error, whereas a bad declaration or a getter call with
 * a wrong name or type throws.
 */
#include "engine/config/Settings.h"

#include <toml++/toml.h>

#include "engine/platform/XdgFolders.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// The words are chosen to follow "must be" or "is not" in the error messages. The return after the
// switch covers a value outside the enum.
std::string_view TypeName(SettingType type) {
    switch (type) {
        case SettingType::String:
            return "a text";
        case SettingType::Int:
            return "a whole number";
        case SettingType::Float:
            return "a number";
        case SettingType::Bool:
            return "true or false";
    }
    return "?";
}

// Returns a view into the argument, so it lives no longer than that text. Text made of spaces
// alone gives an empty view.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

// from_chars takes a '-' but no '+': drop one '+' that starts a number.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" and "++5" keep their plus so that from_chars refuses them.
    // Without the sign test, "+-5" would be read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// Whole decimal number with an optional sign; from_chars never looks at the locale.
std::optional<long long> ParseInt(std::string_view text) {
    text = WithoutPlus(text);
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The end test refuses leftovers: "12abc" stops at the "a". Empty text, leading spaces and
    // numbers too big for long long are refused as well.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A finite number in the "C" form (point as decimal separator, optional exponent).
std::optional<double> ParseFloat(std::string_view text) {
    text = WithoutPlus(text);
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", hence the finite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string lower(text);
    // Lowers ASCII letters by hand so that the result does not depend on the locale: "YES" matches
    // "yes".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    for (std::string_view yes : {"true", "1", "yes", "on"}) {
        if (lower == yes) return true;
    }
    for (std::string_view no : {"false", "0", "no", "off"}) {
        if (lower == no) return false;
    }
    return std::nullopt;
}

// Shortest text that reads back as the same double.
std::string FormatFloat(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer has room to spare.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Checks `text` against the type; returns the value as stored (numbers and booleans in their
// canonical form, which is also valid TOML).
std::optional<std::string> Normalize(SettingType type, std::string_view text) {
    switch (type) {
        case SettingType::String:
            return std::string(text);
        case SettingType::Int: {
            auto value = ParseInt(text);
            if (!value) return std::nullopt;
            // Writing the number back drops signs and zeros that carry nothing: "+007" is stored
            // as "7".
            return std::to_string(*value);
        }
        case SettingType::Float: {
            auto value = ParseFloat(text);
            if (!value) return std::nullopt;
            return FormatFloat(*value);
        }
        case SettingType::Bool: {
            auto value = ParseBool(text);
            if (!value) return std::nullopt;
            return std::string(*value ? "true" : "false");
        }
    }
    return std::nullopt;
}

// A TOML basic string literal.
std::string QuoteToml(std::string_view text) {
    std::string out = "\"";
    // The type must be unsigned: as signed char, the bytes of non-ASCII UTF-8 text would be
    // negative, pass the test for control characters below and be escaped.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string Where(const std::filesystem::path& file, const toml::source_region& region) {
    return file.string() + ":" + std::to_string(region.begin.line) + ":" +
           std::to_string(region.begin.column);
}

// The TOML value as setting text, when its TOML type fits the setting's type.
std::optional<std::string> FromToml(SettingType type, const toml::node& node) {
    // Stricter than Normalize on text: a quoted "60" is a TOML string and does not fit an Int
    // setting, and a Bool takes true or false but not 1 or "yes".
    switch (type) {
        case SettingType::String:
            if (auto s = node.as_string()) return s->get();
            return std::nullopt;
        case SettingType::Int:
            if (auto i = node.as_integer()) return std::to_string(i->get());
            return std::nullopt;
        case SettingType::Float: {
            // TOML tells 60 from 60.0, so a Float setting must accept both kinds of node.
            if (auto i = node.as_integer()) return std::to_string(i->get());
            auto f = node.as_floating_point();
            // TOML has inf and nan literals, which Normalize would refuse too.
            if (!f || !std::isfinite(f->get())) return std::nullopt;
            return FormatFloat(f->get());
        }
        case SettingType::Bool:
            if (auto b = node.as_boolean()) return std::string(b->get() ? "true" : "false");
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings() {
    Register(EngineSettingRows());
}

void Settings::Register(const std::vector<SettingDef>& rows) {
    // Checked as a whole first: a refused table adds nothing.
    std::vector<std::string> defaults;
    defaults.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const SettingDef& def = rows[i];
        // Has sees the rows registered earlier; the inner loop compares with the rows above in
        // this same table, which are not in rows_ yet.
        bool repeated = Has(def.name);
        for (size_t j = 0; j < i && !repeated; ++j) repeated = rows[j].name == def.name;
        if (repeated) throw std::logic_error("setting '" + std::string(def.name) + "' is declared twice");
        auto value = Normalize(def.type, def.defaultValue);
        if (!value) {
            throw std::logic_error("default of setting '" + std::string(def.name) + "' is not " +
                                   std::string(TypeName(def.type)));
        }
        defaults.push_back(std::move(*value));
    }
    // Both vectors are extended in the same order, which keeps each value at the index of its row.
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    values_.insert(values_.end(), std::make_move_iterator(defaults.begin()),
                   std::make_move_iterator(defaults.end()));
}

// A linear search. rows_.size() means "not found"; as values_ has the same length, callers may
// compare with either size.
size_t Settings::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].name == name) return i;
    }
    return rows_.size();
}

Result<void> Settings::Set(std::string_view name, std::string_view value) {
    size_t index = IndexOf(name);
    if (index == rows_.size())
        return Error{"unknown setting '" + std::string(name) + "' (vornik --settings lists them)"};
    const SettingDef& def = rows_[index];
    auto normalized = Normalize(def.type, value);
    if (!normalized) {
        return Error{"setting '" + std::string(name) + "' must be " + std::string(TypeName(def.type)) +
                     ", not '" + std::string(value) + "'"};
    }
    // Reached once the value has passed its check, so a refused value leaves the old one in place.
    // Setting "vsync" to "Off" stores "false".
    values_[index] = std::move(*normalized);
    return {};
}

Result<void> Settings::Override(std::string_view assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        return Error{"expected NAME=VALUE, got '" + std::string(assignment) + "'"};
    }
    std::string_view name = Trim(assignment.substr(0, eq));
    if (name.empty()) return Error{"expected NAME=VALUE, got '" + std::string(assignment) + "'"};
    // Split at the first '=', so "a=b=c" gives the name "a" and the value "b=c". The name is
    // trimmed but the value is passed on untouched, as spaces can be part of a text.
    return Set(name, assignment.substr(eq + 1));
}

Result<void> Settings::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // A missing file is no error and changes nothing. This test must come before the one on ec,
    // which status may also set for a missing file.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return Error{"cannot read settings file " + file.string() + ": " + ec.message()};
    if (!std::filesystem::is_regular_file(status))
        return Error{"settings file " + file.string() + " is not a file"};

    toml::table root;
    try {
        root = toml::parse_file(file.string());
    } catch (const toml::parse_error& err) {
        return Error{Where(file, err.source()) + ": " + std::string(err.description())};
    }

    // Every entry is checked before any is applied: a file with a mistake changes nothing.
    const auto& table = rows_;
    std::vector<std::pair<size_t, std::string>> updates;
    std::vector<std::string> errors;
    // A lambda cannot call itself by name, so it receives itself as the first argument.
    auto visit = [&](auto& self, const toml::table& node, const std::string& prefix) -> void {
        for (const auto& [key, value] : node) {
            std::string name = prefix + std::string(key.str());
            if (const toml::table* inner = value.as_table()) {
                // Nested tables become dotted names: key c inside [a.b] is looked up as "a.b.c".
                self(self, *inner, name + ".");
                continue;
            }
            size_t index = IndexOf(name);
            if (index == table.size()) {
                errors.push_back(Where(file, value.source()) + ": unknown setting '" + name + "'");
                continue;
            }
            const SettingDef& def = table[index];
            auto text = FromToml(def.type, value);
            // A node of the wrong TOML type gives no text and skips Normalize; both kinds of
            // failure end in the one message below.
            std::optional<std::string> normalized = text ? Normalize(def.type, *text) : std::nullopt;
            if (!normalized) {
                errors.push_back(Where(file, value.source()) + ": setting '" + name + "' must be " +
                                 std::string(TypeName(def.type)));
                continue;
            }
            updates.emplace_back(index, std::move(*normalized));
        }
    };
    visit(visit, root, "");
    // Mistakes are collected over the whole file and returned together, one per line.
    if (!errors.empty()) {
        std::string message;
        for (const std::string& e : errors) message += (message.empty() ? "" : "\n") + e;
        return Error{std::move(message)};
    }
    // The saved indexes still hold, since nothing has changed rows_ since they were looked up.
    for (auto& [index, value] : updates) values_[index] = std::move(value);
    return {};
}

// Accepts either of two types and names the first in the error. Callers with one allowed type pass
// it twice.
const std::string& Settings::Checked(std::string_view name, SettingType a, SettingType b) const {
    size_t index = IndexOf(name);
    if (index == values_.size()) throw std::out_of_range("unknown setting '" + std::string(name) + "'");
    SettingType type = rows_[index].type;
    if (type != a && type != b) {
        throw std::logic_error("setting '" + std::string(name) + "' is " + std::string(TypeName(type)) +
                               ", not " + std::string(TypeName(a)));
    }
    return values_[index];
}

// Does not check the type, so for a number or a boolean it returns the canonical text. The
// reference points into values_: a later Set changes what it shows, and Register may reallocate
// the vector and leave it dangling.
const std::string& Settings::GetString(std::string_view name) const {
    size_t index = IndexOf(name);
    if (index == values_.size()) throw std::out_of_range("unknown setting '" + std::string(name) + "'");
    return values_[index];
}

long long Settings::GetInt(std::string_view name) const {
    const std::string& text = Checked(name, SettingType::Int, SettingType::Int);
    auto value = ParseInt(text);
    if (!value) throw std::logic_error("setting '" + std::string(name) + "' is not a whole number");
    return *value;
}

double Settings::GetFloat(std::string_view name) const {
    // An Int setting can be read as a float too: "1280" gives 1280.0. The reverse, GetInt on a
    // Float setting, throws.
    const std::string& text = Checked(name, SettingType::Float, SettingType::Int);
    auto value = ParseFloat(text);
    if (!value) throw std::logic_error("setting '" + std::string(name) + "' is not a number");
    return *value;
}

bool Settings::GetBool(std::string_view name) const {
    const std::string& text = Checked(name, SettingType::Bool, SettingType::Bool);
    // The stored text is "true" or "false" after Normalize, so the parse succeeds as long as
    // values_ is filled through it.
    auto value = ParseBool(text);
    if (!value) throw std::logic_error("setting '" + std::string(name) + "' is not true or false");
    return *value;
}

std::string Settings::Describe() const {
    // Valid TOML: the output can be saved as a config file and edited.
    const auto& table = rows_;
    std::string out;
    for (size_t i = 0; i < table.size(); ++i) {
        const SettingDef& def = table[i];
        out += def.name;
        out += " = ";
        // Canonical numbers and booleans are written bare, while texts need quotes and escapes:
        // version = "0.1.0".
        out += def.type == SettingType::String ? QuoteToml(values_[i]) : values_[i];
        out += "  # ";
        out += def.description;
        out += '\n';
    }
    return out;
}

std::filesystem::path Settings::DefaultConfigFile() {
    // Builds the path without checking that the file exists; LoadFile accepts a path with no file
    // behind it.
    return XdgBaseFolder("XDG_CONFIG_HOME", ".config") / "vornik" / "settings.toml";
}

}  // namespace engine
