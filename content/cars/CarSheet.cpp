/*
 * Turns a cars document in JSON into CarSheet values, checking every number and the relations
 * between them. Both the text and the file entry points hand ReadCarSheets to the shared document
 * helpers. It walks the catalogue cars, the police car and the traffic cars and has ParseCar build
 * each sheet, with ParseShape adding the body's proportions. Bad input is thrown as BadEntry, and
 * the first one ends the reading, so no partly filled set comes out of ReadCarSheets.
 */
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

// The proportions a body type starts from; a car's "shape" changes what it names.
BodyShape TypeShape(BodyType type) {
    // The table below has no cabin column: cabin keeps BodyShape's own default until a car's
    // "shape" sets it.
    BodyShape s;
    s.type = type;
    auto set = [&s](float roof, float belt, float bonnet, float nose, float deck, float sill, float rake,
                    float tumble) {
        s.roof = roof, s.belt = belt, s.bonnet = bonnet, s.nose = nose, s.deck = deck, s.sill = sill;
        s.rake = rake, s.tumble = tumble;
    };
    // There is no default case, so a body type added without a row here would get BodyShape's own
    // default proportions.
    switch (type) {
        case BodyType::Hatchback:
            set(1.46f, 0.92f, 0.95f, 0.76f, 1.02f, 0.24f, 0.55f, 0.82f);
            break;
        case BodyType::Coupe:
            set(1.28f, 0.88f, 0.88f, 0.68f, 0.94f, 0.20f, 0.85f, 0.76f);
            break;
        case BodyType::Estate:
            set(1.46f, 0.92f, 0.94f, 0.74f, 1.02f, 0.22f, 0.5f, 0.84f);
            break;
        case BodyType::Suv:
            set(1.72f, 1.12f, 1.12f, 0.98f, 1.18f, 0.32f, 0.4f, 0.85f);
            break;
        case BodyType::Pickup:
            set(1.76f, 1.12f, 1.10f, 0.98f, 1.10f, 0.32f, 0.35f, 0.86f);
            break;
        case BodyType::Van:
            set(2.00f, 1.12f, 1.05f, 0.90f, 1.18f, 0.30f, 0.45f, 0.90f);
            break;
        case BodyType::Bus:
            set(2.50f, 1.25f, 1.22f, 1.10f, 1.25f, 0.30f, 0.10f, 0.94f);
            break;
        case BodyType::Saloon:
        case BodyType::Taxi:
        case BodyType::Police:
            set(1.42f, 0.90f, 0.93f, 0.74f, 0.98f, 0.22f, 0.5f, 0.80f);
            break;
    }
    return s;
}

// "shape": {"type": ..., and optionally roof, belt, bonnet, nose, deck, sill, rake, tumble, cabin}.
BodyShape ParseShape(const json& entry, const CarSheet& car) {
    const json& shape = Object(entry, "shape");
    auto type = shape.find("type");
    // A missing or non-string type ends up as nullopt, the same as an unknown name, so one message
    // covers all three.
    const std::optional<BodyType> named =
        type != shape.end() && type->is_string() ? BodyTypeNamed(type->get<std::string>()) : std::nullopt;
    if (!named)
        throw BadEntry{
            "shape.type must be one of hatchback, saloon, coupe, estate, suv, pickup, van, taxi, "
            "police, bus"};
    BodyShape s = TypeShape(*named);
    // An absent key leaves the body type's proportion in place; a present one replaces it after
    // Float has applied that key's own range.
    auto optional = [&shape](const char* key, float& into, double lo, double hi) {
        if (shape.contains(key)) into = Float(shape, key, lo, hi);
    };
    optional("roof", s.roof, 0.8, 4.0);
    optional("belt", s.belt, 0.4, 2.0);
    optional("bonnet", s.bonnet, 0.4, 2.0);
    optional("nose", s.nose, 0.3, 2.0);
    optional("deck", s.deck, 0.3, 2.0);
    optional("sill", s.sill, 0.05, 1.0);
    optional("rake", s.rake, 0.0, 1.0);
    optional("tumble", s.tumble, 0.5, 1.0);
    optional("cabin", s.cabin, -0.15, 0.15);
    // The relations are tested on the final values, after the overrides, so changing one number
    // can clash with a proportion the type supplied. A hatchback with only roof 1.0 is within
    // 0.8..4.0, yet fails here because its belt of 0.92 asks for a roof of at least 1.17.
    if (s.roof < s.belt + 0.25f) throw BadEntry{"shape.roof must be at least 0.25 above shape.belt"};
    if (s.belt < s.sill + 0.3f) throw BadEntry{"shape.belt must be at least 0.3 above shape.sill"};
    // The arch needs 0.06 above the tyre and another 0.1 of body over that. With height 0.35 and
    // radius 0.34 the arch top is 0.75 and the belt must reach 0.85, so a saloon's 0.90 fits; with
    // radius 0.40 the limit rises to 0.91 and the same saloon is refused unless its belt is
    // raised.
    const float archTop = car.wheelHeight + car.wheelRadius + 0.06f;
    if (s.belt < archTop + 0.1f)
        throw BadEntry{"shape.belt " + data::Number(s.belt) +
                       " leaves no room for the wheel arches (at least " + data::Number(archTop + 0.1f) +
                       ")"};
    // As sill is never below 0.05, a wheels.height under that is refused here even though its own
    // range starts at 0.
    if (s.sill > car.wheelHeight) throw BadEntry{"shape.sill must not be above the wheel centres"};
    return s;
}

CarSheet ParseCar(const json& entry) {
    if (!entry.is_object()) throw BadEntry{"is not an object"};
    CarSheet car;
    auto name = entry.find("name");
    // The string test must come before get, which on another JSON type throws the library's own
    // exception instead of a BadEntry.
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw BadEntry{"name is missing or empty"};
    car.name = name->get<std::string>();
    // The range admits -1 for cars outside the catalogue; ReadCarSheets holds the catalogue cars
    // to their exact position.
    car.index = Int(entry, "index", -1, 999);
    car.mass = Float(entry, "mass", 100, 20000);
    car.engineTorque = Float(entry, "engineTorque", 1, 20000);
    car.maxSpeed = Float(entry, "maxSpeed", 20, 500);
    car.brakeTorque = Float(entry, "brakeTorque", 0, 20000);
    car.gears = Int(entry, "gears", 1, 12);
    auto drive = entry.find("drive");
    const std::string driveText = drive != entry.end() && drive->is_string() ? drive->get<std::string>() : "";
    // These numbers go unchanged into CarController::wheelTypeChoise, so they have to stay in step
    // with engine::WheelType.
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
    // Equal positions are refused too: BuildCar divides by frontZ minus rearZ to share the weight
    // between the axles.
    if (car.frontAxleZ <= car.rearAxleZ) throw BadEntry{"wheels.frontZ must be ahead of wheels.rearZ"};
    const json& body = Object(entry, "body");
    car.bodySize = Vec3(body, "size", 0.2, 20);
    car.bodyCenter = Vec3(body, "center", -10, 10);
    car.hoodCamera = Vec3(entry, "hoodCamera", -10, 10);
    // Has to follow the wheels block, because ParseShape reads wheelHeight and wheelRadius from
    // the car; earlier, it would measure the arches with CarSheet's defaults.
    car.shape = ParseShape(entry, car);
    return car;
}

// The catalogue cars in index order, the police car and the traffic cars.
CarSheets ReadCarSheets(const json& doc) {
    CarSheets specs;
    std::string where;
    // Together with where, this tells the catch block what was being read, so both must be up to
    // date before a step that can throw.
    const json* entry = &doc;
    try {
        where = "cars";
        auto cars = doc.find("cars");
        if (cars == doc.end() || !cars->is_array() || cars->empty()) throw BadEntry{"is missing or empty"};
        for (size_t i = 0; i < cars->size(); ++i) {
            where = "cars[" + std::to_string(i) + "]";
            entry = &(*cars)[i];
            CarSheet car = ParseCar(*entry);
            // Matching the position rules out gaps and duplicates at once. RegisterCarTemplates
            // names the templates by this index, so two equal ones would share a name.
            if (car.index != static_cast<int>(i))
                throw BadEntry{"index " + std::to_string(car.index) + " should be " + std::to_string(i) +
                               " (catalogue cars are listed in index order)"};
            specs.cars.push_back(std::move(car));
        }
        where = "police";
        // Back to the whole document, or a missing police car would be reported against the last
        // catalogue car.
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
        // Puts the place in front of the message and throws again to the caller. Exceptions of
        // other types pass by without it.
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
