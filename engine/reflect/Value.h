#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Result.h"

namespace engine {

class GameObject;
class Component;

/// The kinds of reflected fields and operation arguments; the order is that of Value's alternatives.
enum class ValueKind {
    None,
    Bool,
    Int,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Color,
    Object,         // GameObject*
    ComponentRef,   // any Component-derived pointer
    ObjectList,     // std::vector<GameObject*>
    StringList,     // std::vector<std::string>
    IntList,        // std::vector<int>
    FloatList,      // std::vector<float>
    ComponentList,  // std::vector<T*>, T derived from Component
};

/// A dynamically typed value of a reflected field or operation argument.
using Value = std::variant<std::monostate, bool, int, float, double, std::string, glm::vec2, glm::vec3, Color,
                           GameObject*, Component*, std::vector<GameObject*>, std::vector<std::string>,
                           std::vector<int>, std::vector<float>, std::vector<Component*>>;

inline ValueKind KindOf(const Value& value) {
    return static_cast<ValueKind>(value.index());
}
/// "bool", "int", "float", ..., "object", "component", "object list", ...
std::string_view KindName(ValueKind kind);
/// "an int", "a float", "an object", ... for messages.
std::string KindWithArticle(ValueKind kind);
/// Text for printing: numbers as usual, vectors "(x, y, z)", colours "#RRGGBBAA", objects by path
/// (or "null"), lists as "[a, b]".
std::string ValueToText(const Value& value);
/// Parses text as a value of a scalar kind (bool "true"/"false"/"1"/"0", int, float, double,
/// string as is, vec2/vec3 "x,y[,z]" with optional parentheses, colour "#RRGGBB[AA]"). Objects and
/// lists cannot be parsed here (the caller looks them up): an error says so.
Result<Value> ValueFromText(ValueKind kind, std::string_view text);
/// Converts between close kinds (int <-> float <-> double, bool from int 0/1); an error names both
/// kinds when they do not fit.
Result<Value> ConvertValue(const Value& value, ValueKind to);

}  // namespace engine
