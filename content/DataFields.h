#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace content::data {

/// Thrown by the readers below: one bad value ends the parse of a data file with its message, which
/// the loader prefixes with the file and the entry.
struct BadEntry {
    std::string message;
};

/// Where an error is, with the entry's name when it has a name: `cars[3] "Mirza Coupe"`.
std::string Where(std::string where, const nlohmann::json* entry);

/// A number as a designer wrote it ("0.25", "1e+06").
std::string Number(double value);

/// entry[key] as a number within lo..hi (inclusive); BadEntry when missing, not a number or outside.
float Float(const nlohmann::json& entry, const char* key, double lo, double hi);
/// entry[key] as a whole number within lo..hi.
int Int(const nlohmann::json& entry, const char* key, int lo, int hi);
/// entry[key] as a list of three numbers, each within lo..hi.
glm::vec3 Vec3(const nlohmann::json& entry, const char* key, double lo, double hi);
/// entry[key] as an object.
const nlohmann::json& Object(const nlohmann::json& entry, const char* key);
/// entry[key] as a text that is not empty.
std::string Text(const nlohmann::json& entry, const char* key);

}  // namespace content::data
