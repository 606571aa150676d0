/*
 * Turns a JSON document into a checked VariantSet and keeps the game's own copy. Parsing runs top
 * down: ReadVariants walks the required groups and lists, ParseVariant handles one variant and
 * ParsePart one primitive, with Vec3 and Shape reading single fields. A fault at any depth is
 * thrown as BadEntry and gains its position on the way out, so one bad field rejects the whole
 * document and no partly filled set is returned. ParseVariants and LoadVariants pass the same
 * reader to the shared document helpers, for text and for a file.
 */
#include "content/cars/Variants.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFile.h"

namespace content {
namespace {

using nlohmann::json;

using data::BadEntry;
using data::Float;
using data::Number;

// Both bounds are inclusive. An absent key gives the fallback only when the field is optional; a
// key that is present but malformed throws either way.
glm::vec3 Vec3(const json& entry, const std::string& key, double lo, double hi, glm::vec3 fallback,
               bool required) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) throw BadEntry{key + " is missing"};
        return fallback;
    }
    if (!it->is_array() || it->size() != 3) throw BadEntry{key + " is not a list of three numbers"};
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        const json& n = (*it)[static_cast<size_t>(i)];
        if (!n.is_number()) throw BadEntry{key + " is not a list of three numbers"};
        const double d = n.get<double>();
        // NaN compares false with both bounds, so the range tests alone would let it through.
        if (!std::isfinite(d) || d < lo || d > hi)
            throw BadEntry{key + " has " + Number(d) + ", outside " + Number(lo) + ".." + Number(hi)};
        v[i] = static_cast<float>(d);
    }
    return v;
}

// The match is exact and case-sensitive: "Cube" is accepted, "cube" throws.
engine::MeshShape::Kind Shape(const json& part) {
    using K = engine::MeshShape::Kind;
    auto it = part.find("shape");
    if (it == part.end() || !it->is_string()) throw BadEntry{"shape is missing"};
    const std::string s = it->get<std::string>();
    static const std::pair<const char*, K> kinds[] = {{"Cube", K::Cube},         {"Sphere", K::Sphere},
                                                      {"Cylinder", K::Cylinder}, {"Capsule", K::Capsule},
                                                      {"Plane", K::Plane},       {"Quad", K::Quad}};
    for (const auto& [name, kind] : kinds)
        if (s == name) return kind;
    throw BadEntry{"shape \"" + s + "\" is not one of Cube, Sphere, Cylinder, Capsule, Plane, Quad"};
}

VariantPart ParsePart(const json& part) {
    if (!part.is_object()) throw BadEntry{"is not an object"};
    VariantPart p;
    p.kind = Shape(part);
    // The lower bound of 0.001 rejects zero and negative sizes on each axis. The fields' own
    // defaults are passed as fallbacks, so leaving out "at" or "rot" keeps them at zero.
    p.size = Vec3(part, "size", 0.001, 10.0, p.size, true);
    p.at = Vec3(part, "at", -10.0, 10.0, p.at, false);
    p.rot = Vec3(part, "rot", -360.0, 360.0, p.rot, false);
    auto colour = part.find("color");
    if (colour == part.end() || !colour->is_string()) throw BadEntry{"color is missing"};
    auto parsed = engine::Color::ParseHtml(colour->get<std::string>());
    if (!parsed) throw BadEntry{"color \"" + colour->get<std::string>() + "\" is not a colour"};
    p.color = *parsed;
    // Without a "light" object lightIntensity stays empty, and VariantSetMaker then builds no
    // flare. It tests for presence, not value, so an intensity of 0 still makes one.
    if (auto light = part.find("light"); light != part.end()) {
        if (!light->is_object()) throw BadEntry{"light is not an object"};
        p.lightIntensity = Float(*light, "intensity", 0.0, 100.0);
        p.lightRange = Float(*light, "range", 0.0, 1000.0);
    }
    return p;
}

// An empty parts list is accepted and gives a variant that draws nothing; an empty name is not.
Variant ParseVariant(const json& entry) {
    if (!entry.is_object()) throw BadEntry{"is not an object"};
    Variant v;
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw BadEntry{"name is missing"};
    v.name = name->get<std::string>();
    auto parts = entry.find("parts");
    if (parts == entry.end() || !parts->is_array()) throw BadEntry{"parts is missing or not a list"};
    for (size_t i = 0; i < parts->size(); ++i) {
        try {
            v.parts.push_back(ParsePart((*parts)[i]));
        } catch (const BadEntry& bad) {
            // Puts the zero-based index in front of the field's message: "size has ..." from the
            // first part becomes "parts[0].size has ...".
            throw BadEntry{"parts[" + std::to_string(i) + "]." + bad.message};
        }
    }
    return v;
}

// Only names in RequiredGroups and RequiredLists are read; other keys in the document are ignored.
VariantSet ReadVariants(const json& doc) {
    VariantSet set;
    std::string where = "groups";
    const json* entry = nullptr;
    try {
        auto groups = doc.find("groups");
        if (groups == doc.end() || !groups->is_object()) throw BadEntry{"is missing or not an object"};
        for (const auto& [name, least] : RequiredGroups) {
            where = std::string("groups.") + name;
            // Clears the last variant of the previous group, which would otherwise be named in an
            // error about this group as a whole.
            entry = nullptr;
            auto group = groups->find(name);
            if (group == groups->end() || !group->is_array()) throw BadEntry{"is missing or not a list"};
            // The count is a minimum: 10 Spoilers fail, 11 pass, and extra ones are kept too.
            if (group->size() < least)
                throw BadEntry{"has " + std::to_string(group->size()) + " variants, the shops need " +
                               std::to_string(least)};
            auto& variants = set.groups[name];
            for (size_t i = 0; i < group->size(); ++i) {
                where = std::string("groups.") + name + "[" + std::to_string(i) + "]";
                entry = &(*group)[i];
                // File order is kept, since VariantSetMaker::Make picks a variant by its index
                // here.
                variants.push_back(ParseVariant(*entry));
            }
        }
        entry = nullptr;
        where = "lists";
        auto lists = doc.find("lists");
        if (lists == doc.end() || !lists->is_object()) throw BadEntry{"is missing or not an object"};
        for (const auto& [name, least] : RequiredLists) {
            where = std::string("lists.") + name;
            auto list = lists->find(name);
            if (list == lists->end() || !list->is_array()) throw BadEntry{"is missing or not a list"};
            if (list->size() < least)
                throw BadEntry{"has " + std::to_string(list->size()) + " entries, the shops need " +
                               std::to_string(least)};
            auto& names = set.lists[name];
            for (size_t i = 0; i < list->size(); ++i) {
                const json& n = (*list)[i];
                if (!n.is_string() || n.get<std::string>().empty())
                    throw BadEntry{"entry " + std::to_string(i) + " is not a name"};
                names.push_back(n.get<std::string>());
            }
        }
    } catch (const BadEntry& bad) {
        // `where` and `entry` were set before each check, so they still point at the place that
        // failed.
        throw BadEntry{data::Where(where, entry) + ": " + bad.message};
    }
    return set;
}

}  // namespace

// An unknown name gives a shared empty vector, so the returned reference is valid and Count
// reports 0. The lookup adds no entry to the map.
const std::vector<Variant>& VariantSet::Group(std::string_view name) const {
    static const std::vector<Variant> none;
    auto it = groups.find(name);
    return it == groups.end() ? none : it->second;
}

const std::vector<std::string>& VariantSet::List(std::string_view name) const {
    static const std::vector<std::string> none;
    auto it = lists.find(name);
    return it == lists.end() ? none : it->second;
}

engine::Result<VariantSet> ParseVariants(std::string_view text, std::string_view fileLabel) {
    return data::ParseDocument<VariantSet>(text, fileLabel, ReadVariants);
}

engine::Result<VariantSet> LoadVariants(const std::filesystem::path& file) {
    return data::LoadDocument<VariantSet>(file, ReadVariants);
}

std::filesystem::path VariantsFile() {
    return AssetsDir() / "variants.json";
}

const engine::Result<VariantSet>& GameVariants() {
    // Loaded on the first call and kept until the program exits, so cars can hold pointers into
    // it. A failed load is kept as well: later calls return the same error without reading the
    // file again.
    static const engine::Result<VariantSet> variants = LoadVariants(VariantsFile());
    return variants;
}

}  // namespace content
