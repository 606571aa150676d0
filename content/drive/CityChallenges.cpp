/*
 * Sets up the city's cheat-code panel and two drag strips on a scene. Six opponent templates are
 * registered with the engine first, then the panels and components common to both strips are
 * gathered in a DragShared, and last each strip copies those pointers into its own handler and
 * finish line. That order matters, since a pointer filled in after AddStrip has run would never
 * reach the strip. The opponent index ties everything together: car, pace, template name, prize
 * and drop-down option all use it.
 */
#include "content/drive/CityChallenges.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/Widgets.h"
#include "content/drive/CheatCodePanel.h"
#include "content/drive/CityMap.h"
#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingControls.h"
#include "game/challenges/DragCountDown.h"
#include "game/challenges/DragPlan.h"
#include "game/challenges/DragRacerStart.h"
#include "game/challenges/DragRacingActivitor.h"
#include "game/challenges/DragRacingHandler.h"
#include "game/challenges/SpawnDragRacer.h"
#include "game/drive/PDD.h"
#include "game/drive/PlayerCarSpawn.h"
#include "game/jobs/NosCharge.h"

namespace content {

using engine::Color;
using engine::GameObject;
using namespace widgets;

namespace {

// The opponents, by the drop-down's index: a catalogue car and the pace its driver keeps (km/h).
// Measured headless on the 400 m strip: a stock car 0 at full throttle from "GO !" crosses after
// 19.3 s at 123 km/h; opponent 0 (held to 70) is well behind it, opponent 4 (car 20, unheld) crosses
// after 14.6 s, which only an upgraded car launched well can match. The paces in between rise with
// the prize; opponent 5 (2,500) is a little easier than opponent 4 (3,000).
struct Opponent {
    int car;
    // Ends up as the AIDriver's maximumSpeed: 70 holds opponent 0 back, while the 400 of opponent
    // 4 is a cap too high to matter.
    float pace;
};
// Reordering this table changes which prize goes with which car, since DragRacingHandler::Prizes
// is read by the same index. The loops below count to a literal 6 and must follow any change in
// its length.
constexpr Opponent kOpponents[6] = {{1, 70.0f},   {5, 95.0f},   {9, 120.0f},
                                    {12, 150.0f}, {20, 400.0f}, {16, 200.0f}};

// Gives "DragCar0" to "DragCar5". Registration and the strips' lookup both build the name here, so
// they can't drift apart.
std::string OpponentTemplate(int index) {
    return "DragCar" + std::to_string(index);
}

// Registers the opponent templates once: the catalogue car with the drag tags, its driver held on
// the line until "GO !".
void RegisterOpponents(engine::Engine& engine) {
    for (int i = 0; i < 6; ++i) {
        // Templates belong to the engine, not the scene, so when a scene is built again on the
        // same engine the existing ones are kept.
        if (engine.FindTemplate(OpponentTemplate(i))) continue;
        const engine::Template* base =
            engine.FindTemplate(game::PlayerCarSpawn::TemplateName(kOpponents[i].car));
        // Without its catalogue car an opponent is left unregistered, and the others still keep
        // their own numbers.
        if (!base) continue;
        const float pace = kOpponents[i].pace;
        // The build function and the pace are captured by value because the lambda can run long
        // after this loop's locals are gone.
        engine.RegisterTemplate({OpponentTemplate(i), [build = base->build, pace](GameObject& root) {
                                     // Has to come first: the body collider and car controller
                                     // looked up below exist only once the catalogue car is built.
                                     build(root);
                                     root.SetTag("DragCar");
                                     if (GameObject* body = root.Find("BodyCollider"))
                                         body->SetTag("DragCarCollider");
                                     if (auto* car = root.GetComponent<engine::CarController>())
                                         car->SetEnabled(false);
                                     auto* driver = root.AddComponent<engine::AIDriver>();
                                     driver->maximumSpeed = pace;
                                     // The route is a straight run past the finish, so looping
                                     // would turn the car back towards the first waypoint.
                                     driver->loop = false;
                                     driver->nextWaypointPassRadius = 10.0f;
                                     // Controller and driver both start disabled, which is what
                                     // keeps the opponent standing on the line.
                                     driver->SetEnabled(false);
                                     root.AddComponent<game::DragRacerStart>()->Delay = 4.0f;
                                 }});
    }
}

// Options are numbered from 1 for the player but stay in index order, so the entry starting with
// "3" is opponent 2.
std::vector<std::string> OpponentNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i)
        names.push_back(std::to_string(i + 1) + "  -  " + std::string(game::DragRacingHandler::Prizes[i]));
    return names;
}

// Holds plain pointers to scene objects and owns none of them. The nitro button and lock stay null
// if the driving controls are not found.
struct DragShared {
    game::DragRacingActivitor* activitor = nullptr;
    game::PDD* pdd = nullptr;
    engine::Text* prize = nullptr;
    GameObject* countDown = nullptr;
    GameObject* woner = nullptr;
    GameObject* failure = nullptr;
    engine::Button* nitro = nullptr;
    game::NosCharge* lock = nullptr;
    CheatCodePanel cheat;
    engine::TrafficSpawner* traffic = nullptr;
};

GameObject* Marker(GameObject& parent, std::string name, glm::vec3 at) {
    GameObject* marker = parent.CreateChild(std::move(name));
    marker->transform()->SetPosition(at);
    return marker;
}

// One strip along the road at x = roadX, from z = -540 north to the finish at z = -140.
GameObject* AddStrip(engine::Scene& scene, GameObject& canvas, int n, float roadX, DragShared& shared) {
    constexpr float kStartZ = -540.0f, kFinishZ = -140.0f;
    // Both cars start at the same z, one lane offset either side of the road's centre, so each has
    // the same 400 m to run.
    const float playerX = roadX - CityMap::LaneOffset, opponentX = roadX + CityMap::LaneOffset;
    GameObject* root = scene.CreateGameObject("DragStrip" + std::to_string(n));

    GameObject* start = root->CreateChild("DragStart");
    start->transform()->SetPosition({playerX, 1.5f, kStartZ});
    auto* zone = start->AddComponent<engine::BoxCollider>();
    // Centred on the start, the zone covers z from -545 to -535 and reaches from the ground up to
    // 3 m.
    zone->size = {7.0f, 3.0f, 10.0f};
    zone->isTrigger = true;
    auto* dot = start->AddComponent<engine::MapItem>();
    dot->icon = "dot";
    dot->clampToEdge = true;
    dot->iconSize = 12.0f;
    dot->iconColor = Color(1.0f, 0.6f, 0.1f, 1.0f);
    auto* handler = start->AddComponent<game::DragRacingHandler>();

    GameObject* finish = root->CreateChild("DragFinish");
    finish->transform()->SetPosition({roadX, 2.0f, kFinishZ});
    auto* line = finish->AddComponent<engine::BoxCollider>();
    // Reaches 3 m beyond each edge of the road, so a car running wide still crosses it. It is 4 m
    // deep, from z = -142 to -138.
    line->size = {CityMap::RoadWidth + 6.0f, 4.0f, 4.0f};
    line->isTrigger = true;
    auto* plan = finish->AddComponent<game::DragPlan>();
    plan->DRA = shared.activitor;
    plan->Woner = shared.woner;
    plan->Failure = shared.failure;
    // Inactive until a race needs it, so ordinary driving along this road does not trip the
    // finish. The handler gets it below as DragPlaner.
    finish->SetActive(false);

    GameObject* spawnerObject = Marker(*root, "Spawner", {opponentX, 0.6f, kStartZ});
    auto* spawner = spawnerObject->AddComponent<game::SpawnDragRacer>();
    // One entry is pushed per opponent, even where the lookup finds nothing, so position i in
    // DragCars stays option i of the drop-down.
    for (int i = 0; i < 6; ++i) spawner->DragCars.push_back(scene.engine().FindTemplate(OpponentTemplate(i)));
    // Gives z = -440, -340, -240, -100 and -60. The last two lie 40 and 80 m beyond the finish, so
    // the opponent still has a target as it crosses the line instead of ending its route there.
    for (float z : {kStartZ + 100.0f, kStartZ + 200.0f, kStartZ + 300.0f, kFinishZ + 40.0f, kFinishZ + 80.0f})
        spawner->Route.push_back(
            Marker(*root, "Waypoint" + std::to_string(spawner->Route.size()), {opponentX, 0.3f, z}));

    // Each strip has its own selection panel and drop-down, while the countdown and the result
    // panels are shared.
    GameObject* panel =
        Panel(canvas, "DragRacingPanel" + std::to_string(n), kCentre, {}, {560.0f, 320.0f}, kPanel, false);
    Label(*panel, "Title", "ﮒﺭﺩ ﻪﻘﺑﺎﺴﻣ", kTop, {0.0f, -36.0f}, {400.0f, 50.0f}, 30);
    Label(*panel, "Choose", "ﺪﯿﻨﮐ ﺏﺎﺨﺘﻧﺍ ﺍﺭ ﻒﯾﺮﺣ", kTop, {0.0f, -90.0f}, {400.0f, 44.0f}, 24);
    GameObject* list = panel->CreateChild("Droper");
    engine::RectTransform::Ensure(*list).Place(kCentre, {0.0f, 0.0f}, {360.0f, 56.0f});
    list->AddComponent<engine::Image>()->color = Color::White();
    auto* droper = list->AddComponent<engine::Dropdown>();
    engine::Text* caption = Label(*list, "Label", "", kCentre, {}, {340.0f, 56.0f}, 24);
    caption->color = Color::Black();
    droper->captionText = caption;
    droper->SetOptions(OpponentNames());
    // Comes after the caption and the options are set, as the caption starts out empty and needs
    // both to show the current choice.
    droper->RefreshShownValue();

    handler->pdd = shared.pdd;
    handler->pddtxt = shared.prize;
    handler->DragPlaner = finish;
    handler->CountDownPanel = shared.countDown;
    handler->DragRacingPanel = panel;
    handler->OkPanel = MakeButton(*panel, "OkPanel", "ﻉﻭﺮﺷ", kBottom, {110.0f, 50.0f}, {180.0f, 60.0f}, kBuy);
    handler->ClosePanel =
        MakeButton(*panel, "ClosePanel", "ﻦﺘﺴﺑ", kBottom, {-110.0f, 50.0f}, {180.0f, 60.0f});
    handler->Traffics = shared.traffic;
    handler->Spawner = spawner;
    handler->Droper = droper;
    // Same x and z as the start zone, but at the 0.6 m height used for the opponent's spawner, so
    // the two cars are placed level.
    handler->PlayerPos = Marker(*root, "PlayerPos", {playerX, 0.6f, kStartZ});
    handler->DisNOs = shared.nitro;
    handler->mobilo = shared.lock;
    handler->CheatCode = shared.cheat.button;
    handler->Codes = shared.cheat.codes;
    handler->PlayerLocalRotate = 0.0f;
    handler->CurentWaypointSec = 0;
    // The start zone is returned, not the strip's root. The finish, spawner and waypoints are its
    // siblings, so switching the start off leaves them as they are.
    return start;
}

void AddDragStrips(engine::Scene& scene, engine::TrafficSpawner& traffic, const CheatCodePanel& cheat) {
    RegisterOpponents(scene.engine());
    DragShared shared;
    shared.cheat = cheat;
    shared.traffic = &traffic;
    // The driving controls must already be in the scene when this runs, or both strips are built
    // with a null nitro button and lock.
    if (GameObject* controls = scene.Find("DrivingControlsCanvas")) {
        auto* driving = controls->GetComponent<engine::DrivingControls>();
        shared.nitro = driving ? driving->nitroButton : nullptr;
        shared.lock = controls->GetComponent<game::NosCharge>();
    }
    GameObject* canvas = scene.CreateGameObject("DragCanvas");
    ScreenCanvas(*canvas, 7);
    GameObject* activitorObject = scene.CreateGameObject("DragRacing");
    // Created before the strips because each finish line stores this pointer. Its own list of
    // strips can only be filled at the end.
    shared.activitor = activitorObject->AddComponent<game::DragRacingActivitor>();
    shared.activitor->DisNOs = shared.nitro;
    shared.activitor->mobilo = shared.lock;
    shared.activitor->CheatCode = cheat.button;
    shared.pdd = activitorObject->AddComponent<game::PDD>();

    shared.countDown =
        Panel(*canvas, "CountDownPanel", kCentre, {0.0f, 120.0f}, {240.0f, 140.0f}, kBar, false);
    shared.countDown->AddComponent<game::DragCountDown>()->Counter =
        Label(*shared.countDown, "Counter", "3", kCentre, {}, {220.0f, 120.0f}, 72);

    shared.woner = Panel(*canvas, "Woner", kCentre, {}, {520.0f, 280.0f}, kPanel, false);
    Label(*shared.woner, "Title", "!ﺪﯾﺪﺷ ﻩﺪﻧﺮﺑ", kTop, {0.0f, -50.0f}, {460.0f, 60.0f}, 36);
    // Sits on the shared winner panel but is handed to each strip's handler as pddtxt, so both
    // strips use this one label.
    shared.prize = Label(*shared.woner, "pddtxt", "", kCentre, {0.0f, 10.0f}, {300.0f, 50.0f}, 32);
    engine::Button* claim =
        MakeButton(*shared.woner, "Claim", "ﻩﺰﯾﺎﺟ ﺖﻓﺎﯾﺭﺩ", kBottom, {0.0f, 50.0f}, {240.0f, 64.0f}, kBuy);
    // Claiming pays the prize, calls ActiveRand and closes the panel. The button on the failure
    // panel does the same without the payment.
    Bind(*claim, *shared.pdd, "PayAmount");
    Bind(*claim, *shared.activitor, "ActiveRand");
    Switches(*claim, shared.woner, nullptr);

    shared.failure = Panel(*canvas, "Failure", kCentre, {}, {520.0f, 260.0f}, kPanel, false);
    Label(*shared.failure, "Title", "!ﺪﯿﺘﺧﺎﺑ", kTop, {0.0f, -60.0f}, {460.0f, 60.0f}, 36);
    engine::Button* again =
        MakeButton(*shared.failure, "Continue", "ﻪﻣﺍﺩﺍ", kBottom, {0.0f, 50.0f}, {240.0f, 64.0f});
    Bind(*again, *shared.activitor, "ActiveRand");
    Switches(*again, shared.failure, nullptr);

    // A braced list is evaluated left to right, so strip 0 at x = -100 is built before strip 1 at
    // x = -300. Everything in shared has to be set by now.
    shared.activitor->Drags = {AddStrip(scene, *canvas, 0, -100.0f, shared),
                               AddStrip(scene, *canvas, 1, -300.0f, shared)};
}

}  // namespace

void AddCityChallenges(engine::Scene& scene, engine::TrafficSpawner& traffic) {
    const CheatCodePanel cheat = AddCheatCodePanel(scene);
    AddDragStrips(scene, traffic, cheat);
}

}  // namespace content
