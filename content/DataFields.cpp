/*
 * Reads single fields out of a JSON entry and checks presence, type and range before converting.
 * The first check that fails throws BadEntry with a message that starts with the key, and
 * ParseDocument turns it into an error. An entry that is not an object has no fields to find, so
 * its keys count as missing.
 */
#include "content/DataFields.h"

#include <cmath>
#include <sstream>

namespace content::data {

using nlohmann::json;

// A null entry, or one without a usable name, leaves the text as it came.
std::string Where(std::string where, const json* entry) {
    if (entry && entry->is_object())
        if (auto name = entry->find("name");
            name != entry->end() && name->is_string() && !name->get<std::string>().empty())
            where += " \"" + name->get<std::string>() + "\"";
    return where;
}

// The stream keeps six significant digits: 1234567 becomes 1.23457e+06.
std::string Number(double value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

float Float(const json& entry, const char* key, double lo, double hi) {
    auto it = entry.find(key);
    if (it == entry.end()) throw BadEntry{std::string(key) + " is missing"};
    if (!it->is_number()) throw BadEntry{std::string(key) + " is not a number"};
    const double v = it->get<double>();
    // NaN needs its own test, since both comparisons are false for it.
    if (!std::isfinite(v) || v < lo || v > hi)
        throw BadEntry{std::string(key) + " " + Number(v) + " is outside " + Number(lo) + ".." + Number(hi)};
    return static_cast<float>(v);
}

int Int(const json& entry, const char* key, int lo, int hi) {
    auto it = entry.find(key);
    if (it == entry.end()) throw BadEntry{std::string(key) + " is missing"};
    // 3.0 is refused as well, because the parser stores it as a floating-point number.
    if (!it->is_number_integer()) throw BadEntry{std::string(key) + " is not a whole number"};
    // Read wider than int so that 3000000000 fails the range check instead of wrapping in the
    // cast.
    const long long v = it->get<long long>();
    if (v < lo || v > hi)
        throw BadEntry{std::string(key) + " " + std::to_string(v) + " is outside " + std::to_string(lo) +
                       ".." + std::to_string(hi)};
    return static_cast<int>(v);
}

glm::vec3 Vec3(const json& entry, const char* key, double lo, double hi) {
    auto it = entry.find(key);
    if (it == entry.end()) throw BadEntry{std::string(key) + " is missing"};
    if (!it->is_array() || it->size() != 3)
        throw BadEntry{std::string(key) + " is not a list of three numbers"};
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        const json& n = (*it)[static_cast<size_t>(i)];
        if (!n.is_number()) throw BadEntry{std::string(key) + " is not a list of three numbers"};
        const double d = n.get<double>();
        if (!std::isfinite(d) || d < lo || d > hi)
            throw BadEntry{std::string(key) + " has " + Number(d) + ", outside " + Number(lo) + ".." +
                           Number(hi)};
        v[i] = static_cast<float>(d);
    }
    return v;
}

// The result refers into `entry`, which must outlive it.
const json& Object(const json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_object())
        throw BadEntry{std::string(key) + " is missing or not an object"};
    return *it;
}

std::string Text(const json& entry, const char* key) {
    auto it = entry.find(key);
    // The type is tested before get, which would throw the library's own exception for a non-text.
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
        throw BadEntry{std::string(key) + " is missing or not a text"};
    return it->get<std::string>();
}

}  // namespace content::data
