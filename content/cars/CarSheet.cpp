#include "content/cars/CarSheet.h"

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFile.h"

namespace content {
namespace {

using nlohmann::json;

using data::BadEntry;
using data::Float;
using data::Int;
using data::Object;
using data::Vec3;

CarSheet ParseCar(const json& entry) {
    if (!entry.is_object()) throw BadEntry{"is not an object"};
    CarSheet car;
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw BadEntry{"name is missing or empty"};
    car.name = name->get<std::string>();
    car.index = Int(entry, "index", -1, 999);
    car.mass = Float(entry, "mass", 100, 20000);
    car.engineTorque = Float(entry, "engineTorque", 1, 20000);
    car.maxSpeed = Float(entry, "maxSpeed", 20, 500);
    car.brakeTorque = Float(entry, "brakeTorque", 0, 20000);
    car.gears = Int(entry, "gears", 1, 12);
    auto drive = entry.find("drive");
    const std::string driveText = drive != entry.end() && drive->is_string() ? drive->get<std::string>() : "";
    if (driveText == "FWD")
        car.drive = 0;
    else if (driveText == "RWD")
        car.drive = 1;
    else if (driveText == "AWD")
        car.drive = 2;
    else
        throw BadEntry{"drive must be \"FWD\", \"RWD\" or \"AWD\""};
    const json& wheels = Object(entry, "wheels");
    car.wheelRadius = Float(wheels, "radius", 0.1, 1.5);
    car.halfTrack = Float(wheels, "halfTrack", 0.3, 2.0);
    car.frontAxleZ = Float(wheels, "frontZ", -5, 5);
    car.rearAxleZ = Float(wheels, "rearZ", -5, 5);
    car.wheelHeight = Float(wheels, "height", 0, 2);
    if (car.frontAxleZ <= car.rearAxleZ) throw BadEntry{"wheels.frontZ must be ahead of wheels.rearZ"};
    const json& body = Object(entry, "body");
    car.bodySize = Vec3(body, "size", 0.2, 20);
    car.bodyCenter = Vec3(body, "center", -10, 10);
    car.hoodCamera = Vec3(entry, "hoodCamera", -10, 10);
    return car;
}

// The catalogue cars in index order, the police car and the traffic cars.
CarSheets ReadCarSheets(const json& doc) {
    CarSheets specs;
    std::string where;
    const json* entry = &doc;
    try {
        where = "cars";
        auto cars = doc.find("cars");
        if (cars == doc.end() || !cars->is_array() || cars->empty()) throw BadEntry{"is missing or empty"};
        for (size_t i = 0; i < cars->size(); ++i) {
            where = "cars[" + std::to_string(i) + "]";
            entry = &(*cars)[i];
            CarSheet car = ParseCar(*entry);
            if (car.index != static_cast<int>(i))
                throw BadEntry{"index " + std::to_string(car.index) + " should be " + std::to_string(i) +
                               " (catalogue cars are listed in index order)"};
            specs.cars.push_back(std::move(car));
        }
        where = "police";
        entry = &doc;
        auto police = doc.find("police");
        if (police == doc.end()) throw BadEntry{"is missing"};
        entry = &*police;
        specs.police = ParseCar(*entry);
        where = "traffic";
        entry = &doc;
        auto traffic = doc.find("traffic");
        if (traffic == doc.end() || !traffic->is_array() || traffic->empty())
            throw BadEntry{"is missing or empty"};
        for (size_t i = 0; i < traffic->size(); ++i) {
            where = "traffic[" + std::to_string(i) + "]";
            entry = &(*traffic)[i];
            specs.traffic.push_back(ParseCar(*entry));
        }
    } catch (const BadEntry& bad) {
        throw BadEntry{data::Where(where, entry) + ": " + bad.message};
    }
    return specs;
}

}  // namespace

engine::Result<CarSheets> ParseCarSheets(std::string_view text, std::string_view fileLabel) {
    return data::ParseDocument<CarSheets>(text, fileLabel, ReadCarSheets);
}

engine::Result<CarSheets> LoadCarSheets(const std::filesystem::path& file) {
    return data::LoadDocument<CarSheets>(file, ReadCarSheets);
}

std::filesystem::path CarsFile() {
    return AssetsDir() / "cars.json";
}

}  // namespace content
