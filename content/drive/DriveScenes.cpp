/*
 * Loads the car sheets, makes car templates from them and registers the build function of each map
 * scene. The net car templates come after the plain ones because they are built on top of them.
 */
#include "content/drive/DriveScenes.h"

#include <stdexcept>
#include <string>

#include "content/cars/CarSheet.h"
#include "content/cars/CarTemplates.h"
#include "content/drive/CityMap.h"
#include "content/drive/MultiplayerCity.h"
#include "content/drive/OpenMaps.h"
#include "content/drive/jobs/CityJobs.h"
#include "engine/core/Engine.h"
#include "game/boot/SceneNames.h"

namespace content {

void RegisterDriveScenes(engine::Engine& engine) {
    engine::Result<CarSheets> cars = LoadCarSheets(CarsFile());
    // Without cars no map can be played, so a bad file stops the start here.
    if (!cars) throw std::runtime_error("cars: " + cars.error());
    RegisterCarTemplates(engine, *cars);
    CityJobs::Register(engine);
    RegisterNetCarTemplates(engine);
    engine::SceneManager& scenes = engine.sceneManager();
    using game::SceneNames;
    scenes.Register(std::string(SceneNames::City), [](engine::Scene& s) { CityMap::Build(s, false); });
    scenes.Register(std::string(SceneNames::CityLocalMulti), [](engine::Scene& s) {
        // AddMultiplayer finds parts of the city by name, so the city is built first.
        CityMap::Build(s, true);
        AddMultiplayer(s);
    });
    scenes.Register(std::string(SceneNames::Airport), AirportMap::Build);
    scenes.Register(std::string(SceneNames::Parking), ParkingMap::Build);
}

}  // namespace content
