/*
 * Checks the car data from its JSON file to a live car. The first two tests read the file, one as
 * shipped and one with a single value spoiled per case, and look at the parsed sheets or the error
 * text. The other two register templates from the parsed sheets in a fresh engine, instantiate
 * cars by template name and compare their components and poses. Registration has to come before
 * any template lookup, and the sheet's index is what links a catalogue car to its template.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "content/cars/CarSheet.h"
#include "content/cars/CarTemplates.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"

namespace {

using content::CarSheets;

// Reads the file anew on each call and hands a failure back as the result, so each test asserts on
// it before using the sheets.
engine::Result<CarSheets> Shipped() {
    return content::LoadCarSheets(content::CarsFile());
}

TEST(CarSheets, TheShippedFileHoldsTheCatalogueThePoliceAndTrafficCars) {
    auto specs = Shipped();
    ASSERT_TRUE(specs) << specs.error();
    // A lower bound, so cars can be added to the file without touching this test.
    ASSERT_GE(specs->cars.size(), 25u);
    // Index and list position must agree because the catalogue templates are looked up by the
    // index as text: the car at position 3 is template "3".
    for (size_t i = 0; i < specs->cars.size(); ++i) EXPECT_EQ(specs->cars[i].index, static_cast<int>(i));
    EXPECT_FALSE(specs->police.name.empty());
    EXPECT_GE(specs->traffic.size(), 3u);
}

// Every case starts from the shipped document, so the one spoiled value is the only reason for the
// parse to fail.
TEST(CarSheets, ABadEntryIsAnErrorNamingTheFileTheEntryAndTheField) {
    std::string text;
    {
        std::ifstream in(content::CarsFile());
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // This parse throws on malformed text, which fails the test before any case runs.
    const nlohmann::json good = nlohmann::json::parse(text);
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* expected;
    };
    // The expected texts quote positions and names from the shipped file, such as cars[3] being
    // "Mirza Coupe". Reordering or renaming those cars there means updating these rows.
    const Case cases[] = {
        {"missing mass", [](auto& d) { d["cars"][3].erase("mass"); },
         "cars[3] \"Mirza Coupe\": mass is missing"},
        {"mass too small", [](auto& d) { d["cars"][3]["mass"] = 12; },
         "cars[3] \"Mirza Coupe\": mass 12 is outside"},
        {"text for a number", [](auto& d) { d["cars"][0]["maxSpeed"] = "fast"; },
         "cars[0] \"Tarlan GT\": maxSpeed is not a number"},
        {"unknown drive", [](auto& d) { d["cars"][1]["drive"] = "4x4"; },
         "cars[1] \"Boreas S\": drive must be"},
        {"index gap", [](auto& d) { d["cars"][2]["index"] = 5; },
         "cars[2] \"Kestrel 2000\": index 5 should be 2"},
        {"wheels reversed", [](auto& d) { d["cars"][4]["wheels"]["frontZ"] = -2.0; },
         "cars[4] \"Zagros Rally\": wheels.frontZ"},
        {"fractional gears", [](auto& d) { d["cars"][5]["gears"] = 5.5; }, "gears is not a whole number"},
        {"short body",
         [](auto& d) {
             // The braces become a JSON array of two numbers, one short of the three that a size
             // needs.
             d["cars"][6]["body"]["size"] = {1.0, 2.0};
         },
         "size is not a list of three numbers"},
        {"no police", [](auto& d) { d.erase("police"); }, "police: is missing"},
        {"bad traffic", [](auto& d) { d["traffic"][1]["name"] = ""; },
         "traffic[1]: name is missing or empty"},
        {"empty catalogue", [](auto& d) { d["cars"] = nlohmann::json::array(); },
         "cars: is missing or empty"},
        {"no shape", [](auto& d) { d["cars"][7].erase("shape"); }, "cars[7] \"Pasha V8\": shape is missing"},
        {"unknown body type", [](auto& d) { d["cars"][8]["shape"]["type"] = "limousine"; },
         "cars[8] \"Simurgh Turbo\": shape.type must be one of"},
        {"roof below the waist", [](auto& d) { d["cars"][9]["shape"]["roof"] = 1.0; },
         "shape.roof must be at least 0.25 above shape.belt"},
        {"waist through the arches", [](auto& d) { d["traffic"][0]["shape"]["belt"] = 0.6; },
         "traffic[0] \"Citybus Mini\": shape.belt 0.6 leaves no room for the wheel arches"},
        {"rake out of range", [](auto& d) { d["police"]["shape"]["rake"] = 3; }, "rake 3 is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, since the spoiler edits in place and damage would otherwise
        // carry over to the next row.
        nlohmann::json doc = good;
        c.spoil(doc);
        auto specs = content::ParseCarSheets(doc.dump(), "assets/cars.json");
        ASSERT_FALSE(specs);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix check.
        EXPECT_EQ(specs.error().rfind("assets/cars.json: ", 0), 0u) << specs.error();
        // A substring is enough here: some rows give only the field's part of the message, such as
        // "gears is not a whole number", and others stop before the allowed range.
        EXPECT_NE(specs.error().find(c.expected), std::string::npos) << specs.error();
    }
    // Text cut off in the middle of the list fails before there is any entry to name, so the whole
    // message is known and compared exactly.
    auto broken = content::ParseCarSheets("{\"cars\": [", "assets/cars.json");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error(), "assets/cars.json: not valid JSON");
    auto missing = content::LoadCarSheets("/nonexistent/cars.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent/cars.json"), std::string::npos);
}

TEST(CarTemplates, EveryCatalogueCarIsDrivableWithItsNumbersAndNamedGroups) {
    auto specs = Shipped();
    ASSERT_TRUE(specs);
    engine::Engine engine;
    engine.log().SetEchoToStderr(false);
    content::RegisterCarTemplates(engine, *specs);
    for (const content::CarSheet& sheet : specs->cars) {
        SCOPED_TRACE(sheet.name);
        const engine::Template* templ = engine.FindTemplate(std::to_string(sheet.index));
        ASSERT_NE(templ, nullptr);
        // The cars stay in the engine for the whole loop, so each is placed 50 units above the one
        // before: index 3 stands at height 150.
        engine::GameObject* car = engine.Instantiate(*templ, {0.0f, 50.0f * sheet.index, 0.0f});
        // An instance takes its template's name plus a suffix, so car 0 becomes "0(Clone)".
        EXPECT_EQ(car->name(), std::to_string(sheet.index) + "(Clone)");
        auto* controller = car->GetComponent<engine::CarController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FLOAT_EQ(controller->engineTorque, sheet.engineTorque);
        EXPECT_FLOAT_EQ(controller->maxspeed, sheet.maxSpeed);
        EXPECT_FLOAT_EQ(controller->brakeTorque, sheet.brakeTorque);
        EXPECT_EQ(controller->totalGears, sheet.gears);
        EXPECT_EQ(car->GetComponentsInChildren<engine::WheelCollider>().size(), 4u);
        ASSERT_NE(car->Find("BodyCollider"), nullptr);
        EXPECT_EQ(car->Find("BodyCollider")->tag(), "BodyCollider");
        for (const char* part :
             {"Chassis", "HoodCamera", "Spoilers", "Hoods", "Roofs", "Egzozs", "Default_Exhust", "HeadLight1",
              "HeadLight2", "FL_Tire/Rings", "RR_Tire/Rings", "Default_FL"})
            EXPECT_NE(car->Find(part), nullptr) << part;
    }
    // The first name is wrapped in a string so that both list elements have one type. The first
    // traffic car stands for the rest.
    for (std::string name : {std::string(content::PoliceCarTemplate), content::TrafficCarTemplate(0)}) {
        engine::GameObject* other = engine.Instantiate(*engine.FindTemplate(name), {500.0f, 0.0f, 0.0f});
        EXPECT_NE(other->Find("BodyCollider")->tag(), "BodyCollider")
            << name << ": only player cars trip the zones";
    }
}

// The wheels are drawn as wheels: the tyre's cylinder lies along the axle, and the custom tyre shown in
// place of the stock wheel is posed with it (it spins, steers and travels on the suspension too).
TEST(CarTemplates, TheCustomTyreMovesWithTheWheelAndLiesAlongTheAxle) {
    auto specs = Shipped();
    ASSERT_TRUE(specs);
    engine::Engine engine;
    engine.log().SetEchoToStderr(false);
    content::RegisterCarTemplates(engine, *specs);
    engine::GameObject* car = engine.Instantiate(*engine.FindTemplate("0"), {0.0f, 2.0f, 0.0f});
    // Half a second of simulation at 60 steps per second, so the two wheels are compared after the
    // engine has run and not just as they were instantiated.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
    // This diagonal pair covers front and rear as well as left and right.
    for (const char* side : {"FL", "RR"}) {
        SCOPED_TRACE(side);
        engine::GameObject* stock = car->Find(std::string("Default_") + side);
        engine::GameObject* tyre = car->Find(std::string(side) + "_Tire");
        ASSERT_NE(stock, nullptr);
        ASSERT_NE(tyre, nullptr);
        EXPECT_LT(glm::distance(stock->transform()->position(), tyre->transform()->position()), 1e-4f);
        // Compares where each rotation sends the up vector, not the quaternions themselves,
        // because q and -q are the same rotation. Spin about the axle swings this vector, so a
        // tyre that did not spin with the stock wheel would show.
        EXPECT_LT(glm::distance(stock->transform()->rotation() * glm::vec3(0, 1, 0),
                                tyre->transform()->rotation() * glm::vec3(0, 1, 0)),
                  1e-4f);
        // The cylinder's own axis (its local Y) points along the car's axle (the car's X).
        const glm::vec3 axis = stock->Find("Tyre")->transform()->rotation() * glm::vec3(0, 1, 0);
        // Taken from the car's current rotation, since the car may have turned or tilted during
        // the ticks.
        const glm::vec3 axle = car->transform()->rotation() * glm::vec3(1, 0, 0);
        // The absolute value accepts a cylinder pointing either way along the axle, and 0.99
        // allows about 8 degrees between them.
        EXPECT_GT(std::abs(glm::dot(axis, axle)), 0.99f);
    }
}

}  // namespace
