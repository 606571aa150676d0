#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "content/cars/CarBody.h"
#include "engine/core/Result.h"

namespace content {

/// The driving side of one car as a designer writes it in the cars file: handling numbers, wheel
/// placement (metres from the car's origin; +x is the left side, +z the front), body box, the
/// hood camera's place and the drawn body's shape.
struct CarSheet {
    int index = -1;  ///< catalogue index (-1 for the police and traffic cars)
    std::string name;
    float mass = 1300.0f;          ///< kg
    float engineTorque = 2000.0f;  ///< N·m
    float maxSpeed = 200.0f;       ///< km/h
    float brakeTorque = 2000.0f;   ///< N·m per wheel
    int gears = 6;
    int drive = 1;  ///< engine::WheelType
    float wheelRadius = 0.34f;
    float halfTrack = 0.8f;
    float frontAxleZ = 1.35f;
    float rearAxleZ = -1.3f;
    float wheelHeight = 0.35f;
    glm::vec3 bodySize{1.8f, 0.8f, 4.2f};
    glm::vec3 bodyCenter{0.0f, 0.6f, 0.0f};
    glm::vec3 hoodCamera{0.0f, 1.15f, 0.6f};
    BodyShape shape;  ///< how the body is drawn
};

/// Every car of the cars file: the catalogue cars by index (0, 1, 2, ... without gaps), the police
/// car and the traffic cars.
struct CarSheets {
    std::vector<CarSheet> cars;
    CarSheet police;
    std::vector<CarSheet> traffic;
};

/// Reads and checks a cars document; `fileLabel` names it in errors, which name the entry and the
/// field ("assets/cars.json: cars[3] \"Mirza Coupe\": mass 12 is outside 100..20000").
engine::Result<CarSheets> ParseCarSheets(std::string_view json, std::string_view fileLabel);
/// The same for a file.
engine::Result<CarSheets> LoadCarSheets(const std::filesystem::path& file);
/// The game's cars file: AssetsDir() / "cars.json".
std::filesystem::path CarsFile();

}  // namespace content
