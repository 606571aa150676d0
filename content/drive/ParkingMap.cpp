// The "Parking" map: the yard, the sixty generated courses and the parking challenge's screens.
#include "content/drive/ParkingMap.h"

#include <string>

#include "content/Widgets.h"
#include "content/drive/CheatCodePanel.h"
#include "content/drive/MapKit.h"
#include "content/drive/ParkingDressing.h"
#include "content/drive/ParkingLevels.h"
#include "content/drive/ParkingProps.h"
#include "content/drive/jobs/CityJobs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/DrivingControls.h"
#include "game/boot/SpawnCar.h"
#include "game/challenges/ArrowPark.h"
#include "game/challenges/CurrentLevelAsPassed.h"
#include "game/challenges/IntersectObj.h"
#include "game/challenges/ParkCollider.h"
#include "game/challenges/ParkManager.h"
#include "game/challenges/ParkingHelpBox.h"
#include "game/challenges/SpawnChild.h"
#include "game/drive/PlayerCarSpawn.h"
#include "game/drive/StopGame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using namespace widgets;
namespace kit = mapkit;

// Shaped Persian captions of the parking screens.
constexpr char kTime[] = "ﻥﺎﻣﺯ";
// The captions are stored in drawing order, last letter first, with each letter already in its
// joined form. Text typed as ordinary Persian would not match them.
constexpr char kTouches[] = "ﺩﺭﻮﺧﺮﺑ";
constexpr char kParked[] = "ﺪﯾﺩﺮﮐ ﮎﺭﺎﭘ !ﻦﯾﺮﻓﺁ";
constexpr char kNextLevel[] = "ﺪﻌﺑ ﻪﻠﺣﺮﻣ";
constexpr char kGarage[] = "ﮊﺍﺭﺎﮔ";
constexpr char kRetry[] = "ﻩﺭﺎﺑﻭﺩ";
constexpr char kTouchedThrice[] = "!ﺪﯾﺩﺮﮐ ﺩﺭﻮﺧﺮﺑ ﺭﺎﺑ ﻪﺳ";
// Tells the player to hold the car in the bay until the bar fills, and that three touches are
// allowed. The number has to agree with the "3" the touch counter shows at first and with the
// caption for three touches.
constexpr char kHelp[] = "ﺖﺳﺍ ﺯﺎﺠﻣ ﺩﺭﻮﺧﺮﺑ ﻪﺳ .ﺩﻮﺷ ﺮﭘ ﺭﺍﻮﻧ ﺎﺗ ﺪﯾﺭﺍﺩ ﻪﮕﻧ ﮎﺭﺎﭘ ﯼﺎﺟ ﺭﺩ ﺍﺭ ﻦﯿﺷﺎﻣ";
constexpr char kUnderstood[] = "ﻡﺪﺷ ﻪﺟﻮﺘﻣ";
constexpr char kPrize[] = "ﻩﺰﯾﺎﺟ";

// The accident sound, a generated clip.
constexpr char kAccidentClip[] = "gen:crash";

// Only the cone colour lasts, on the merged cone mesh. The other three go through AddBlock and are
// painted over by Dress straight afterwards.
Color ObstacleColour(ParkingObstacle::Kind kind) {
    switch (kind) {
        case ParkingObstacle::Cone:
            return Color(1.0f, 0.45f, 0.0f, 1.0f);
        case ParkingObstacle::ParkedCar:
            return Color(0.35f, 0.4f, 0.55f, 1.0f);
        case ParkingObstacle::Barrier:
            return Color(0.85f, 0.15f, 0.15f, 1.0f);
        case ParkingObstacle::Kerb:
            return Color(0.8f, 0.8f, 0.8f, 1.0f);
    }
    // Reached only by a value outside the enum, since the switch covers all four kinds.
    return Color::White();
}

// The shared shapes the courses draw their parked cars, cones and bay arrow with.
struct CourseShapes {
    // Cones stay as dressing meshes because each course appends them at its own places before
    // building. The car, its glazing and the arrow are built once here and used by all the
    // courses.
    DressingMesh cone = ParkingProps::Cone(), coneBand = ParkingProps::ConeBand();
    // The car's shapes about the obstacle box's centre (0.7 m up).
    engine::TriangleMeshPtr car = ParkingProps::CarBody().Build({0.0f, 0.7f, 0.0f});
    engine::TriangleMeshPtr carDark = ParkingProps::CarDark().Build({0.0f, 0.7f, 0.0f});
    engine::TriangleMeshPtr arrow = ParkingProps::Arrow().Build();
};

const Color kConeBand(0.95f, 0.95f, 0.95f, 1.0f);
const Color kBayFrame(1.0f, 0.82f, 0.1f, 1.0f);
// The same white as the painted bays round the course area, so the target's lines match the rest
// of the yard.
const Color kBayPaint(0.93f, 0.93f, 0.9f, 1.0f);

// A drawn-only child of an obstacle in another paint (a car's glazing, stripes).
void AddPaint(GameObject& parent, const char* name, glm::vec3 at, const engine::TriangleMeshPtr& mesh,
              Color color) {
    GameObject* child = parent.CreateChild(name);
    // Placed in world space, at the obstacle's centre. The child gets no collider, so what counts
    // as a touch is decided by the parent's box alone.
    child->transform()->SetPosition(at);
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    renderer->shape.kind = engine::MeshShape::Kind::Mesh;
    renderer->shape.mesh = mesh;
    renderer->material()->SetColor(color);
}

// How a parked car, a barrier or the bay's back wall looks; the collider stays the obstacle's box.
void Dress(GameObject& block, const ParkingObstacle& o, int n, const CourseShapes& shapes) {
    // Relies on the renderer that AddBlock gives the block. Cones are made without one and must
    // not be passed in here.
    auto* renderer = block.GetComponent<engine::MeshRenderer>();
    if (o.kind == ParkingObstacle::ParkedCar) {
        static const Color kColours[] = {{0.65f, 0.1f, 0.12f, 1.0f},
                                         {0.2f, 0.32f, 0.6f, 1.0f},
                                         {0.8f, 0.8f, 0.78f, 1.0f},
                                         {0.25f, 0.27f, 0.3f, 1.0f}};
        renderer->shape.kind = engine::MeshShape::Kind::Mesh;
        renderer->shape.mesh = shapes.car;
        // The car mesh carries its own measurements, so the size goes to one instead of the
        // obstacle's 1.9 by 1.4 by 4.4.
        renderer->shape.size = glm::vec3(1.0f);
        // MakeLevel lists the bay's two neighbours first, so n is 0 and 1 for them and they come
        // out red and blue on each level.
        renderer->material()->SetColor(kColours[n % 4]);
        AddPaint(block, "Glazing", o.centre, shapes.carDark, Color(0.08f, 0.09f, 0.1f, 1.0f));
        return;
    }
    // Barriers red on white, the back wall black on yellow, striped along their length.
    const bool barrier = o.kind == ParkingObstacle::Barrier;
    renderer->material()->SetColor(barrier ? Color(0.93f, 0.93f, 0.9f, 1.0f)
                                           : Color(0.95f, 0.75f, 0.1f, 1.0f));
    // Built for each box rather than shared, because the back wall's length follows the bay: 4.2 +
    // 2 = 6.2 m on the first level, 2.8 + 2 = 4.8 m on the last.
    AddPaint(block, "Stripes", o.centre, ParkingProps::Stripes(o.size, barrier ? 0.5f : 0.35f).Build(),
             barrier ? Color(0.85f, 0.12f, 0.1f, 1.0f) : Color(0.1f, 0.1f, 0.1f, 1.0f));
}

// The bay's paint: a green fill framed in yellow with a white bar across its mouth, and the white
// lines of the two bays beside it where the parked cars stand, so the target reads as one of a row.
void PaintBay(GameObject& bay, const ParkingLevel& level) {
    const float w = level.bayWidth, l = level.bayLength;
    const glm::vec3 c = level.bay;
    // The flat layers are stacked by height so that they do not flicker through each other: the
    // course asphalt ends at 0.015, this fill spans 0.017 to 0.027 and the painted lines lie at
    // 0.035.
    kit::AddStrip(bay, "Fill", c + glm::vec3(0.0f, 0.022f, 0.0f), {w, 0.01f, l},
                  Color(0.2f, 0.55f, 0.3f, 1.0f));
    DressingMesh frame, lines;
    const float y = 0.035f, line = 0.25f;
    for (float s : {-1.0f, 1.0f}) frame.Mark({c.x + s * w * 0.5f, y, c.z}, line, l);
    frame.Mark({c.x, y, c.z + l * 0.5f}, w + line, line, 90.0f);
    // The mouth is on the -z side, where the car comes from on forward and reversing levels alike.
    // The extra line width carries the bar to the outer edges of the side lines, 4.45 m in all for
    // a 4.2 m bay.
    lines.Mark({c.x, y, c.z - l * 0.5f}, 0.12f, w + line, 90.0f);
    // The neighbours are as deep as the bay and wide enough for the parked car in them.
    const float outer = w * 0.5f + 2.4f;
    // For a 4.2 m bay, outer is 2.1 + 2.4 = 4.5. The neighbour's car is centred at 3.1 and spans
    // 2.15 to 4.05, so it stands between the lines; the back line is centred at 3.3 and is 2.4 m
    // long.
    for (float s : {-1.0f, 1.0f}) {
        lines.Mark({c.x + s * outer, y, c.z}, 0.12f, l);
        lines.Mark({c.x + s * (w * 0.5f + outer) * 0.5f, y, c.z + l * 0.5f}, 0.12f, outer - w * 0.5f, 90.0f);
    }
    AddDressing(bay, "Frame", frame, kBayFrame);
    AddDressing(bay, "Lines", lines, kBayPaint);
}

// One course: its start marker, the bay (paint, trigger, arrow) and its obstacles; inactive.
GameObject* BuildCourse(engine::Scene& scene, GameObject& root, int index, const ParkingLevel& level,
                        game::ParkManager& manager, const CourseShapes& shapes) {
    GameObject* course = root.CreateChild("Level" + std::to_string(index));
    GameObject* start = course->CreateChild("SpawnChild");
    start->transform()->SetPosition(level.start);
    // Yaw 0 looks along +z toward the bay; reversing levels use 180, which turns the car's back to
    // it.
    start->transform()->SetEulerAngles({0.0f, level.startYaw, 0.0f});
    start->AddComponent<game::SpawnChild>();

    // The bay stands at the origin: its paint is merged in world space.
    GameObject* bay = course->CreateChild("Bay");
    PaintBay(*bay, level);
    // The trigger is the bay's middle: the car's body over it means the car stands in the bay.
    GameObject* middle = bay->CreateChild("ParkCollider");
    middle->transform()->SetPosition(level.bay + glm::vec3(0.0f, 0.8f, 0.0f));
    auto* trigger = middle->AddComponent<engine::BoxCollider>();
    // Much smaller than the bay on purpose: in the narrowest one, 2.8 m wide, 1.15 m remains
    // between the trigger and each side line, so a car just over the edge does not reach it. At
    // 1.6 m tall and centred 0.8 m up, it stands on the ground.
    trigger->size = {0.5f, 1.6f, 0.5f};
    // Without this the box would be a solid post in the middle of the bay.
    trigger->isTrigger = true;
    middle->AddComponent<game::ParkCollider>()->ParkMng = &manager;
    GameObject* arrow = bay->CreateChild("ArrowPark");
    // High enough to clear the 1.4 m parked cars on both sides; with no collider it cannot be
    // touched.
    arrow->transform()->SetPosition(level.bay + glm::vec3(0.0f, 3.5f, 0.0f));
    auto* mesh = arrow->AddComponent<engine::MeshRenderer>();
    mesh->shape.kind = engine::MeshShape::Kind::Mesh;
    mesh->shape.mesh = shapes.arrow;
    mesh->material()->SetColor(Color(0.2f, 0.9f, 0.3f, 1.0f));
    arrow->AddComponent<game::ArrowPark>();

    // Cones are boxes to touch; they are drawn all at once, bodies and bands in two merged meshes.
    DressingMesh cones, bands;
    // Counts cones and blocks together, which keeps the obstacle names unique within a course.
    // Dress also picks the car colour from it, so the order of the level's obstacles matters.
    int n = 0;
    for (const ParkingObstacle& o : level.obstacles) {
        const std::string name = "Obstacle" + std::to_string(n);
        GameObject* block = nullptr;
        if (o.kind == ParkingObstacle::Cone) {
            block = course->CreateChild(name);
            block->transform()->SetPosition(o.centre);
            block->AddComponent<engine::BoxCollider>()->size = o.size;
            // The cone shape is set down by its foot, while the obstacle gives the box's centre:
            // 0.35 - 0.7 / 2 = 0, the ground.
            const glm::vec3 foot(o.centre.x, o.centre.y - o.size.y * 0.5f, o.centre.z);
            cones.Append(shapes.cone, foot);
            bands.Append(shapes.coneBand, foot);
        } else {
            block = kit::AddBlock(scene, course, name, o.centre, o.size, ObstacleColour(o.kind));
            Dress(*block, o, n, shapes);
        }
        // Goes on the object that holds the collider, for both branches, so the neighbouring cars
        // and the bay's back wall get it just as the cones do.
        block->AddComponent<game::IntersectObj>()->ParkMng = &manager;
        ++n;
    }
    // Indexes 0 to 3 have no cones, as i / 4 is 0 there; the check avoids adding empty meshes.
    if (!cones.empty()) {
        AddDressing(*course, "Cones", cones, ObstacleColour(ParkingObstacle::Cone), true);
        AddDressing(*course, "ConeBands", bands, kConeBand);
    }
    // All the courses share the same ground, with each bay at z = 30. Left active together, their
    // obstacles and triggers would stand in one another.
    course->SetActive(false);
    return course;
}

engine::Slider* ProgressBar(GameObject& parent) {
    GameObject* bar = parent.CreateChild("SliderPark");
    engine::RectTransform::Ensure(*bar).Place(kCentre, {0.0f, -10.0f}, {380.0f, 24.0f});
    bar->AddComponent<engine::Image>()->color = Color::Gray();
    auto* slider = bar->AddComponent<engine::Slider>();
    // The bar only displays progress, so the player must not be able to drag it.
    slider->interactable = false;
    return slider;
}

// Builds the screens and stores in the manager the panels, texts and buttons it needs to reach
// later. Plain captions are not stored, since nothing here needs them again.
void BuildScreens(GameObject& canvas, game::ParkManager& manager) {
    // Left to right: the clock, the level, the touches left; below the driving bar's buttons, narrow
    // enough to stay between the minimap and the buttons down the right side on a 4:3 screen.
    GameObject* top = Panel(canvas, "ParkHud", kTop, {0.0f, -84.0f}, {560.0f, 56.0f}, kBar);
    Label(*top, "TimeLabel", kTime, {0.0f, 0.5f}, {10.0f, 0.0f}, {70.0f, 50.0f}, 24);
    manager.TimerTXT = Label(*top, "TimerTXT", "00:00", {0.0f, 0.5f}, {80.0f, 0.0f}, {100.0f, 50.0f}, 32);
    Label(*top, "TouchLabel", kTouches, {1.0f, 0.5f}, {-10.0f, 0.0f}, {90.0f, 50.0f}, 24);
    // The right side mirrors the left: the label takes 90 units inward from -10, so the number
    // begins at -100, as the clock begins at 80 after a 70 wide label at 10.
    manager.AccsidentTXT =
        Label(*top, "AccsidentTXT", "3", {1.0f, 0.5f}, {-100.0f, 0.0f}, {50.0f, 50.0f}, 32);
    engine::Text* caption =
        Label(*top, "CurrentLevelAsPassed", "", kCentre, {0.0f, 0.0f}, {220.0f, 50.0f}, 24);
    // Sits on the text's own object; the caption is empty until something fills it.
    caption->gameObject()->AddComponent<game::CurrentLevelAsPassed>();

    // 66 units lower than the HUD panel, which is 56 high, so the progress bar does not cover the
    // clock. The panel must be stored before the next line, which uses it as the bar's parent.
    manager.LoadingPark = Panel(canvas, "LoadingPark", kTop, {0.0f, -150.0f}, {420.0f, 60.0f}, kBar, false);
    manager.SliderPark = ProgressBar(*manager.LoadingPark);

    manager.PrizePark = Panel(canvas, "PrizePark", kCentre, {}, {560.0f, 320.0f}, kPanel, false);
    Label(*manager.PrizePark, "Title", kParked, kTop, {0.0f, -50.0f}, {520.0f, 60.0f}, 34);
    Label(*manager.PrizePark, "PrizeLabel", kPrize, kCentre, {120.0f, 20.0f}, {140.0f, 50.0f}, 26);
    manager.PrizeTXT =
        Label(*manager.PrizePark, "PrizeText", "", kCentre, {-60.0f, 20.0f}, {220.0f, 50.0f}, 32);
    manager.PrizeNextBut = MakeButton(*manager.PrizePark, "PrizeNext", kNextLevel, kBottom, {130.0f, 60.0f},
                                      {220.0f, 64.0f}, kBuy);
    // The handler is named by a string, so renaming it in ParkManager means changing it here by
    // hand. The same goes for the other Bind calls.
    Bind(*manager.PrizeNextBut, manager, "PrizeNext");
    Bind(*MakeButton(*manager.PrizePark, "PrizeGarage", kGarage, kBottom, {-130.0f, 60.0f}, {220.0f, 64.0f}),
         manager, "PrizeGarage");

    manager.FaildPark = Panel(canvas, "FaildPark", kCentre, {}, {560.0f, 300.0f}, kPanel, false);
    manager.FaildParkText =
        Label(*manager.FaildPark, "FaildParkText", kTouchedThrice, kTop, {0.0f, -70.0f}, {520.0f, 80.0f}, 30);
    // Centred 130 either side of the middle and 220 wide, the two buttons leave a gap of 40
    // between them, the same as on the prize panel.
    Bind(*MakeButton(*manager.FaildPark, "FaildRetry", kRetry, kBottom, {130.0f, 60.0f}, {220.0f, 64.0f},
                     kBuy),
         manager, "FaildRetry");
    Bind(*MakeButton(*manager.FaildPark, "FaildGoToGarage", kGarage, kBottom, {-130.0f, 60.0f},
                     {220.0f, 64.0f}),
         manager, "FaildGoToGarage");

    GameObject* help = Panel(canvas, "ParkingHelpBox", kCentre, {0.0f, 40.0f}, {700.0f, 260.0f}, kPanel);
    auto* box = help->AddComponent<game::ParkingHelpBox>();
    Label(*help, "Text", kHelp, kTop, {0.0f, -80.0f}, {660.0f, 100.0f}, 24);
    engine::Button* ok =
        MakeButton(*help, "Ok_I_Agreed", kUnderstood, kBottom, {0.0f, 50.0f}, {240.0f, 64.0f}, kBuy);
    Bind(*ok, *box, "Ok_I_Agreed");
    Switches(*ok, help, nullptr);
}

}  // namespace

// The manager is the hub and sets the order: it is made before the courses, whose triggers and
// obstacles point to it, and then receives the spawner, the levels, the controls, the pause menu's
// component and the screens as each is built.
void ParkingMap::Build(engine::Scene& scene) {
    GameObject* startPos = scene.CreateGameObject("StartPos");
    startPos->transform()->SetPosition(Start);
    kit::AddLighting(scene);
    kit::AddGround(scene, {0.0f, 0.0f, 0.0f}, 400.0f, 400.0f);
    GameObject* yard = scene.CreateGameObject("Course");
    const Color wall(0.55f, 0.5f, 0.45f, 1.0f);
    // Ends at 149 m, half a metre short of the walls' inner faces at 149.5.
    kit::AddStrip(*yard, "Tarmac", {0.0f, 0.005f, 0.0f}, {298.0f, 0.01f, 298.0f},
                  Color(0.27f, 0.27f, 0.29f, 1.0f));
    // The four walls are centred 150 m out and 300 m long, so their ends overlap at the corners
    // and leave no gap. Centred 1 m up, they stand 2 m high from the ground.
    kit::AddBlock(scene, yard, "WallNorth", {0.0f, 1.0f, 150.0f}, {300.0f, 2.0f, 1.0f}, wall);
    kit::AddBlock(scene, yard, "WallSouth", {0.0f, 1.0f, -150.0f}, {300.0f, 2.0f, 1.0f}, wall);
    kit::AddBlock(scene, yard, "WallEast", {150.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 300.0f}, wall);
    kit::AddBlock(scene, yard, "WallWest", {-150.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 300.0f}, wall);
    // Looks up "Sun" by name at the moment of the call. A sun made later would be left out of the
    // night switch, so this stays after the lighting.
    AddParkingDressing(scene);

    GameObject* managerObject = scene.CreateGameObject("ParkManager");
    auto* manager = managerObject->AddComponent<game::ParkManager>();
    auto* effects = managerObject->AddComponent<engine::AudioSource>();
    // Keeps the source silent when the scene starts; its sounds are for the manager to trigger.
    effects->playOnAwake = false;
    manager->Effects = effects;
    manager->AcsidentClip = engine::AudioClip(kAccidentClip, 1.0f);

    GameObject* spawnObject = scene.CreateGameObject("SpawnCar");
    // Turned off before the component is added, so SpawnCar does not come up on an active object
    // while its car list is still empty.
    spawnObject->SetActive(false);
    auto* spawn = spawnObject->AddComponent<game::SpawnCar>();
    // Stops at the first index without a template, so the names must run without gaps: if 0, 1 and
    // 3 were registered, only 0 and 1 would be listed. It also keeps a car's place in CARS equal
    // to its template index.
    for (int i = 0;; ++i) {
        const engine::Template* car = scene.engine().FindTemplate(game::PlayerCarSpawn::TemplateName(i));
        if (!car) break;
        spawn->CARS.push_back(car);
    }
    manager->Spawn = spawn;

    GameObject* levels = scene.CreateGameObject("Levels");
    const std::vector<ParkingLevel> plan = ParkingLevels();
    // Made once outside the loop, so the sixty courses do not each build the same car and arrow
    // meshes.
    const CourseShapes shapes;
    for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
        // Levels, LevelsRemain and LevelsPrize are parallel lists: entry i of each belongs to the
        // same course. Add to all three together and in the same order.
        manager->Levels.push_back(BuildCourse(scene, *levels, i, plan[i], *manager, shapes));
        manager->LevelsRemain.push_back(plan[i].timeLimit);
        manager->LevelsPrize.push_back(plan[i].prize);
    }

    // The bounds are the edges of the 400 m ground, 50 m beyond the walls.
    kit::AddOutOfMapVolumes(scene, {-200.0f, 0.0f, -200.0f}, {200.0f, 0.0f, 200.0f}, startPos);
    kit::AddDriveControl(scene, nullptr);
    kit::AddCameraRig(scene);
    GameObject* controls = kit::AddDrivingControls(scene);
    manager->Controls = controls->GetComponent<engine::DrivingControls>();
    CityJobs::BuildGadgets(scene);
    GameObject* pause = kit::AddPauseMenu(scene);
    // The pause menu's own StopGame serves here, so the menu has to be built first.
    manager->LoadingScreen = pause->GetComponent<game::StopGame>();

    GameObject* canvas = scene.CreateGameObject("ParkingCanvas");
    ScreenCanvas(*canvas, 5);
    BuildScreens(*canvas, *manager);
    AddCheatCodePanel(scene);
    // "Course" is the yard object made above, which holds the tarmac and walls. The level courses
    // hang under "Levels" and are not named here.
    kit::AddMinimap(scene, {"Course"}, 90.0f);
}

}  // namespace content
