#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Result.h"
#include "engine/render/MeshRenderer.h"

namespace content {

/// One primitive of a variant, placed relative to its group's anchor on the car.
struct VariantPart {
    engine::MeshShape::Kind kind = engine::MeshShape::Kind::Cube;
    glm::vec3 size{1.0f};
    glm::vec3 at{0.0f};
    glm::vec3 rot{0.0f};  ///< Euler angles, degrees
    engine::Color color = engine::Color::White();
    /// A light of the part's colour (police bar flares).
    std::optional<float> lightIntensity;
    float lightRange = 8.0f;
};

/// One variant of an exchangeable group: its primitives, first child first.
struct Variant {
    std::string name;
    std::vector<VariantPart> parts;
};

/// Every variant the shops page through, and the texture and sprite lists.
struct VariantSet {
    std::map<std::string, std::vector<Variant>, std::less<>> groups;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;

    const std::vector<Variant>& Group(std::string_view name) const;
    const std::vector<std::string>& List(std::string_view name) const;
};

/// Group and list names with the fewest entries the shops need ("Rings": 33 rims, ...).
struct VariantCount {
    const char* name;
    size_t least;
};
inline constexpr VariantCount RequiredGroups[] = {
    {"Rings", 33},   {"Spoilers", 11},  {"Hoods", 26},
    {"Roofs", 13},   {"Egzozs", 11},    {"BokselBands", 9},
    {"Covers", 7},   {"AvizAyneh", 16}, {"PolicyLightParent", 6},
    {"CargoBars", 3}};
inline constexpr VariantCount RequiredLists[] = {
    {"PelakNumbers", 10},  {"PelakAlphabets", 15},      {"PelakTextures", 4}, {"CarDecals", 24},
    {"EmojiTextures", 11}, {"BehindWindowSprites", 20}, {"BodyCubeMap", 1}};

/// Reads and checks a variants document; errors name the file, the entry and the field
/// ("assets/variants.json: groups.Spoilers[3] \"Spoiler03\": parts[0].size has -1, outside ...").
engine::Result<VariantSet> ParseVariants(std::string_view json, std::string_view fileLabel);
engine::Result<VariantSet> LoadVariants(const std::filesystem::path& file);
/// AssetsDir() / "variants.json".
std::filesystem::path VariantsFile();
/// The game's variants, loaded once; an unreadable file is logged by the caller and gives an
/// empty set (cars then wear only their stock parts).
const engine::Result<VariantSet>& GameVariants();

}  // namespace content
