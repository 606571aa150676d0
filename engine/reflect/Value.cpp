/*
 * Converts Values to text, text to Values, and Values between close kinds. ValueToText visits the
 * variant, ValueFromText picks a parser by the wanted kind, and ConvertValue carries numbers
 * through a double before checking what the target allows. Text is accepted only when all of it
 * has been consumed, and bad input comes back as a failed Result with a message. Objects,
 * components and lists can be written as text but not read back.
 */
#include "engine/reflect/Value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Removes spaces and tabs only. A trailing newline stays and makes the number parsers fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus, so the plus is skipped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12px" stops at the p and fails, as does "3.5" read as an int.
    // A number out of range, such as "3000000000" for an int, sets ec and fails too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FloatText(double v) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), end);
}

// Kept apart from the double version because to_chars writes the shortest text that reads back to
// the same value of its type. As a float, 0.1f gives "0.1"; widened to double it would give
// "0.10000000149011612".
std::string FloatText(float v) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), end);
}

std::string ObjectText(const GameObject* o) {
    return o ? o->path() : "null";
}

std::string ComponentText(const Component* c) {
    // A component not attached to an object has no path to show, so it reads "null" like a missing
    // one.
    return c && c->gameObject() ? c->TypeName() + " on " + c->gameObject()->path() : "null";
}

// Joins the items with ", " inside brackets: 1, 2, 3 gives "[1, 2, 3]" and an empty list gives
// "[]".
template <class List, class F>
std::string ListText(const List& list, F one) {
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ", ";
        s += one(list[i]);
    }
    return s + "]";
}

// "x,y[,z]" with optional parentheses.
template <int N>
std::optional<std::array<float, N>> ParseVector(std::string_view text) {
    text = Trim(text);
    // The parentheses go only as a pair, so the "(1, 2)" written by ValueToText reads back, while
    // a lone "(" stays and fails as a number.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    std::array<float, N> out{};
    for (int i = 0; i < N; ++i) {
        size_t comma = text.find(',');
        // A comma must follow every part except the last. For N = 3, "1,2" fails at i = 1 because
        // no comma is left; for N = 2, "1,2,3" fails at i = 1 because one still is.
        if ((comma == std::string_view::npos) != (i == N - 1)) return std::nullopt;
        // For the last part comma is npos, and substr then takes the rest of the text.
        auto v = ParseNumber<float>(text.substr(0, comma));
        if (!v) return std::nullopt;
        out[static_cast<size_t>(i)] = *v;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return out;
}

}  // namespace

std::string_view KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "nothing";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Vec2:
            return "vec2";
        case ValueKind::Vec3:
            return "vec3";
        case ValueKind::Color:
            return "colour";
        case ValueKind::Object:
            return "object";
        case ValueKind::ComponentRef:
            return "component";
        case ValueKind::ObjectList:
            return "object list";
        case ValueKind::StringList:
            return "string list";
        case ValueKind::IntList:
            return "int list";
        case ValueKind::FloatList:
            return "float list";
        case ValueKind::ComponentList:
            return "component list";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new kind is not handled.
    return "?";
}

std::string KindWithArticle(ValueKind kind) {
    std::string_view name = KindName(kind);
    bool vowel = !name.empty() && std::string_view("aeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
}

std::string ValueToText(const Value& value) {
    // std::visit needs an overload that accepts each alternative of Value, so a type added to
    // Value needs one here too.
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return FloatText(f); }
        std::string operator()(double d) const { return FloatText(d); }
        // Written without quotes or escapes, so ValueFromText gives back the same string.
        std::string operator()(const std::string& s) const { return s; }
        // (std::string first: GCC 12 at -O3 gives a false -Wrestrict on "literal" + std::string.)
        std::string operator()(const glm::vec2& v) const {
            return std::string("(") + FloatText(v.x) + ", " + FloatText(v.y) + ")";
        }
        std::string operator()(const glm::vec3& v) const {
            return std::string("(") + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")";
        }
        std::string operator()(const Color& c) const { return std::string("#").append(c.ToHtmlRGBA()); }
        std::string operator()(GameObject* o) const { return ObjectText(o); }
        std::string operator()(Component* c) const { return ComponentText(c); }
        std::string operator()(const std::vector<GameObject*>& l) const { return ListText(l, ObjectText); }
        std::string operator()(const std::vector<std::string>& l) const {
            return ListText(l, [](const std::string& s) { return s; });
        }
        std::string operator()(const std::vector<int>& l) const {
            return ListText(l, [](int i) { return std::to_string(i); });
        }
        std::string operator()(const std::vector<float>& l) const {
            return ListText(l, [](float f) { return FloatText(f); });
        }
        std::string operator()(const std::vector<Component*>& l) const { return ListText(l, ComponentText); }
    };
    return std::visit(Visitor{}, value);
}

Result<Value> ValueFromText(ValueKind kind, std::string_view text) {
    auto fail = [&] {
        return Result<Value>::Fail(std::string("\"").append(text) + "\" is not " + KindWithArticle(kind));
    };
    switch (kind) {
        case ValueKind::None:
            // The text is ignored: None has only one value.
            return Value{};
        case ValueKind::Bool: {
            std::string_view t = Trim(text);
            // Only these spellings count; "TRUE" or "yes" is an error.
            if (t == "true" || t == "True" || t == "1") return Value(true);
            if (t == "false" || t == "False" || t == "0") return Value(false);
            return fail();
        }
        case ValueKind::Int:
            if (auto v = ParseNumber<int>(text)) return Value(*v);
            return fail();
        case ValueKind::Float:
            if (auto v = ParseNumber<float>(text)) return Value(*v);
            return fail();
        case ValueKind::Double:
            if (auto v = ParseNumber<double>(text)) return Value(*v);
            return fail();
        case ValueKind::String:
            // Not trimmed, unlike the other kinds, because blanks may belong to the string.
            return Value(std::string(text));
        case ValueKind::Vec2:
            if (auto v = ParseVector<2>(text)) return Value(glm::vec2((*v)[0], (*v)[1]));
            return fail();
        case ValueKind::Vec3:
            if (auto v = ParseVector<3>(text)) return Value(glm::vec3((*v)[0], (*v)[1], (*v)[2]));
            return fail();
        case ValueKind::Color:
            if (auto c = Color::ParseHtml(Trim(text))) return Value(*c);
            return fail();
        // Objects and components are pointers to live things that text alone cannot supply, and
        // the list kinds have no parser here, so they also end in this error.
        default:
            return Result<Value>::Fail(KindWithArticle(kind) +
                                       " cannot be written as text; look the object up first");
    }
}

Result<Value> ConvertValue(const Value& value, ValueKind to) {
    ValueKind from = KindOf(value);
    // Any kind passes unchanged to itself, lists and pointers included. What follows handles only
    // differing kinds.
    if (from == to) return value;
    auto fail = [&] {
        return Result<Value>::Fail("expected " + KindWithArticle(to) + ", got " + KindWithArticle(from));
    };
    // A double holds every int and float exactly, so nothing is lost before the checks on the
    // target.
    double number = 0.0;
    switch (from) {
        case ValueKind::Bool:
            number = std::get<bool>(value) ? 1.0 : 0.0;
            break;
        case ValueKind::Int:
            number = std::get<int>(value);
            break;
        case ValueKind::Float:
            number = std::get<float>(value);
            break;
        case ValueKind::Double:
            number = std::get<double>(value);
            break;
        // Only numbers and bools convert. The string "5" is not parsed for an int; that is
        // ValueFromText's work.
        default:
            return fail();
    }
    switch (to) {
        case ValueKind::Float:
            // A bool is never taken as a number, so true does not become 1.0.
            if (from == ValueKind::Bool) return fail();
            return Value(static_cast<float>(number));
        case ValueKind::Double:
            if (from == ValueKind::Bool) return fail();
            return Value(number);
        // NaN fails because it never equals its own floor. Infinity equals its floor but fails the
        // range test, which must come before the cast, since casting an out-of-range double to int
        // is undefined.
        case ValueKind::Int:
            // Only whole numbers: a slider's 2.0 is fine, 2.5 is a mistake to report.
            if (from == ValueKind::Bool || number != std::floor(number) || std::fabs(number) > 2147483647.0)
                return fail();
            return Value(static_cast<int>(number));
        // Only the ints 0 and 1 become a bool. The int 2 and the float 1.0 are refused.
        case ValueKind::Bool:
            if (from != ValueKind::Int || (number != 0.0 && number != 1.0)) return fail();
            return Value(number != 0.0);
        default:
            return fail();
    }
}

namespace detail {
// Worded like ConvertValue's own error, so FromValue reports misfits in the same form whichever
// branch finds them.
std::string WrongKind(ValueKind expected, const Value& got) {
    return "expected " + KindWithArticle(expected) + ", got " + KindWithArticle(KindOf(got));
}
}  // namespace detail

}  // namespace engine
