#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Scene;
class TrafficSpawner;
}  // namespace engine

namespace content::mapkit {

/// The pieces every map scene is made of. Each returns the object it made.

/// A static box: collider and drawn box (buildings, kerbs, ground slabs).
engine::GameObject* AddBlock(engine::Scene& scene, engine::GameObject* parent, std::string name,
                             glm::vec3 centre, glm::vec3 size, engine::Color color);
/// A drawn-only flat strip (road and runway markings).
engine::GameObject* AddStrip(engine::GameObject& parent, std::string name, glm::vec3 centre, glm::vec3 size,
                             engine::Color color);
/// The ground: one static slab of `size` (x, z) whose top is y = 0, centred on `centre`.
engine::GameObject* AddGround(engine::Scene& scene, glm::vec3 centre, float sizeX, float sizeZ);
/// "StartPos" marker and the "PlayerCarSpawn" object that puts the chosen car there when the scene
/// awakens; build it first so that the car exists before the other components start.
engine::GameObject* AddPlayerStart(engine::Scene& scene, glm::vec3 position, float yawDegrees);
/// "Main Camera": tagged "MainCamera", a Camera with the chase follow logic.
engine::GameObject* AddCameraRig(engine::Scene& scene);
/// "Sun": the directional light, and "RealTimeSun" (inactive) with its RealTimeObjectActivator.
void AddLighting(engine::Scene& scene);
/// "StopGameCanvas": the pause menu (StopGame) with StopGameButton on screen and StopGamePanel
/// (hidden) holding its title, ContinueGameButton, RestartGameButton and BackToGarageButton.
engine::GameObject* AddPauseMenu(engine::Scene& scene);
/// Which handling choice a map's pause menu offers.
enum class HandlingChoice { City, Mountain };
/// The handling choice in the pause panel (after AddPauseMenu): "RacingMod" (the city's "RaceMode")
/// or "ChalosRacingMod" (the mountain's "ChalosRaceMode"), with its Normal and Drift toggles.
engine::GameObject* AddHandlingChoice(engine::Scene& scene, HandlingChoice choice);
/// "DrivingControlsCanvas": the on-screen driving controls of the player's car (Gas, Brake, Left,
/// Right, Handbrake, Nitro hold buttons; GearUp, GearDown; the SteeringWheel, hidden), the actions
/// beside them (DriveActions: Camera, HighBeam, IndicatorLeft, IndicatorRight, Hazard) and the
/// Dashboard, all captioned in Persian.
engine::GameObject* AddDrivingControls(engine::Scene& scene);
/// "OutOfMap": trigger walls around the area [min, max] (x, z) and a floor below it, each with an
/// OutMapReset back to `startPos`.
engine::GameObject* AddOutOfMapVolumes(engine::Scene& scene, glm::vec3 min, glm::vec3 max,
                                       engine::GameObject* startPos);
/// "DriveControl": the handling preset of the map (ChangeRacingMod), plus a TrafficController for
/// `traffic` when given.
engine::GameObject* AddDriveControl(engine::Scene& scene, engine::TrafficSpawner* traffic);
/// The minimap ("Minimap", a canvas whose "View" is a MinimapView in the upper left corner showing
/// `worldRadius` metres around the player) with every box of the named groups as a road (flat) or
/// building (walls too) on it; markings and props stay off.
engine::GameObject* AddMinimap(engine::Scene& scene, std::initializer_list<std::string_view> areaRoots,
                               float worldRadius = 160.0f);
/// "ActivitySpots": named markers where later activities put their objects, each a dot on the minimap.
engine::GameObject* AddActivitySpots(engine::Scene& scene,
                                     const std::vector<std::pair<std::string, glm::vec3>>& spots);

}  // namespace content::mapkit
