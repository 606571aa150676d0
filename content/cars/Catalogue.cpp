/*
 * Reads the garage's catalogue document into CatalogueEntry values, checking it alone or also
 * against the car sheets. The two entry points wrap ReadCatalogue in a lambda that carries the
 * optional CarSheets pointer. ReadCatalogue checks the list as a whole, then has ParseEntry check
 * each entry for its position. The first BadEntry thrown ends the reading.
 */
#include "content/cars/Catalogue.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFile.h"
#include "content/cars/CarSheet.h"
#include "game/boot/Price.h"

namespace content {
namespace {

using nlohmann::json;

using data::BadEntry;
using data::Text;

CatalogueEntry ParseEntry(const json& entry, size_t position) {
    if (!entry.is_object()) throw BadEntry{"is not an object"};
    CatalogueEntry car;
    car.name = Text(entry, "name");
    auto index = entry.find("index");
    // Compared as long long so that a huge index is not cut down to a matching int: 4294967299
    // would become 3 in 32 bits. A value written as 3.0 is not an integer to the JSON library and
    // is refused.
    if (index == entry.end() || !index->is_number_integer() ||
        index->get<long long>() != static_cast<long long>(position))
        throw BadEntry{"index should be " + std::to_string(position)};
    car.index = static_cast<int>(position);
    car.price = Text(entry, "price");
    // The text is kept as written for display, so its layout counts as well as its value: "25000"
    // fails IsPriceText for want of a comma.
    if (!IsPriceText(car.price) || !game::ParsePrice(car.price))
        throw BadEntry{"price \"" + car.price +
                       "\" is not a whole amount written with \",\" every three digits (\"25,000\")"};
    auto grip = entry.find("grip");
    if (grip == entry.end() || !grip->is_number()) throw BadEntry{"grip is missing or not a number"};
    const double g = grip->get<double>();
    // The finite test is needed for NaN, which would slip through both comparisons.
    if (!std::isfinite(g) || g < 0.0 || g > 1.0) {
        std::ostringstream s;
        s << "grip " << g << " is outside 0..1";
        throw BadEntry{s.str()};
    }
    car.grip = static_cast<float>(g);
    car.logo = Text(entry, "logo");
    return car;
}

Catalogue ReadCatalogue(const json& doc, const CarSheets* cars) {
    auto list = doc.find("cars");
    if (list == doc.end() || !list->is_array()) throw BadEntry{"cars is missing"};
    if (list->size() < Catalogue::MinimumCars)
        throw BadEntry{"cars lists " + std::to_string(list->size()) + " cars, the garage needs at least " +
                       std::to_string(Catalogue::MinimumCars)};
    // Must come before the loop, which indexes cars->cars by the catalogue's positions without a
    // bounds check.
    if (cars && cars->cars.size() != list->size())
        throw BadEntry{"cars lists " + std::to_string(list->size()) + " cars, the cars file " +
                       std::to_string(cars->cars.size())};
    Catalogue catalogue;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        // Caught inside the loop so that only entry errors get the "cars[i]" prefix; those about
        // the whole list leave as they are.
        try {
            CatalogueEntry car = ParseEntry(entry, i);
            if (cars && cars->cars[i].name != car.name)
                throw BadEntry{"name differs from the cars file's \"" + cars->cars[i].name + "\""};
            catalogue.cars.push_back(std::move(car));
        } catch (const BadEntry& bad) {
            throw BadEntry{data::Where("cars[" + std::to_string(i) + "]", &entry) + ": " + bad.message};
        }
    }
    return catalogue;
}

}  // namespace

bool IsPriceText(std::string_view text) {
    if (text.empty()) return false;
    // Groups from the right: exactly three digits each, the leftmost one to three digits.
    size_t digitsInGroup = 0;
    // The condition compares before it decrements, so the body sees size - 1 down to 0 and the
    // unsigned index never wraps there.
    for (size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == ',') {
            // A comma must close a full group. "12,00" stops here with two digits counted, and
            // "1,,000" at the second comma with none.
            if (digitsInGroup != 3 || i == 0) return false;
            digitsInGroup = 0;
        } else if (c >= '0' && c <= '9') {
            // The fourth digit in a row means a missing comma, as in "2500".
            if (++digitsInGroup > 3) return false;
        } else {
            return false;
        }
    }
    // No needless leading zero ("025") and no leading comma.
    return !(text.size() > 1 && text[0] == '0');
}

// With null cars the document is checked on its own, without comparing the count and names with
// the cars file.
engine::Result<Catalogue> ParseCatalogue(std::string_view text, std::string_view fileLabel,
                                         const CarSheets* cars) {
    return data::ParseDocument<Catalogue>(text, fileLabel,
                                          [cars](const json& doc) { return ReadCatalogue(doc, cars); });
}

engine::Result<Catalogue> LoadCatalogue(const std::filesystem::path& file, const CarSheets* cars) {
    return data::LoadDocument<Catalogue>(file, [cars](const json& doc) { return ReadCatalogue(doc, cars); });
}

std::filesystem::path CatalogueFile() {
    return AssetsDir() / "catalogue.json";
}

}  // namespace content
