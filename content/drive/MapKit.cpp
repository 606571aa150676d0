/*
 * Builds the common parts of a driving map by creating objects in the given scene, placing them
 * and filling in the references of their components. File-local helpers make painted boxes,
 * buttons, captions and gauges, and the public functions assemble these into ground, lights,
 * menus, controls, trigger volumes and the minimap. Parts are mostly linked by pointers set here,
 * but two look up earlier work by name: the handling choice needs the pause menu and the minimap
 * needs the groups it draws. Call those two later than what they look for, since a missing object
 * is skipped without an error.
 */
#include "content/drive/MapKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/minimap/MinimapView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/vehicle/DrivingControls.h"
#include "game/drive/CarSounds.h"
#include "game/drive/ChalosRacingMod.h"
#include "game/drive/ChangeRacingMod.h"
#include "game/drive/ChaseCamera.h"
#include "game/drive/Dashboard.h"
#include "game/drive/DriveActions.h"
#include "game/drive/OutMapReset.h"
#include "game/drive/PlayerCarSpawn.h"
#include "game/drive/RacingMod.h"
#include "game/drive/RealTimeObjectActivator.h"
#include "game/drive/SteeringWheel.h"
#include "game/drive/StopGame.h"
#include "game/drive/TrafficController.h"
#include "game/jobs/FuelGauge.h"

namespace content::mapkit {
namespace {

using engine::GameObject;

// The captions of the pause menu and the driving screen (shaped, in visual order).
constexpr char kPaused[] = "ﺪﺷ ﻒﻗﻮﺘﻣ ﯼﺯﺎﺑ";
constexpr char kContinue[] = "ﻪﻣﺍﺩﺍ";
constexpr char kRestart[] = "ﻩﺭﺎﺑﻭﺩ ﻉﻭﺮﺷ";
constexpr char kGarage[] = "ﮊﺍﺭﺎﮔ";
constexpr char kHandling[] = "ﯽﮔﺪﻨﻧﺍﺭ ﻉﻮﻧ";
constexpr char kNormal[] = "ﯼﺩﺎﻋ";
constexpr char kDrift[] = "ﺖﻔﯾﺭﺩ";
constexpr char kGas[] = "ﺯﺎﮔ";
constexpr char kBrake[] = "ﺰﻣﺮﺗ";
constexpr char kHandbrake[] = "ﯽﺘﺳﺩ ﺰﻣﺮﺗ";
constexpr char kNitro[] = "ﻭﺮﺘﯿﻧ";
constexpr char kGearUp[] = "ﻻﺎﺑ ﻩﺪﻧﺩ";
constexpr char kGearDown[] = "ﻦﯿﯾﺎﭘ ﻩﺪﻧﺩ";
constexpr char kCamera[] = "ﻦﯿﺑﺭﻭﺩ";
constexpr char kHighBeam[] = "ﻻﺎﺑ ﺭﻮﻧ";
constexpr char kIndicator[] = "ﺎﻤﻨﻫﺍﺭ";
constexpr char kHazard[] = "ﺮﺷﻼﻓ";
constexpr char kSteering[] = "ﻥﺎﻣﺮﻓ";
constexpr char kSpeedUnit[] = "ﺖﻋﺎﺳ ﺮﺑ ﺮﺘﻣﻮﻠﯿﮐ";
constexpr char kGear[] = "ﻩﺪﻧﺩ";
constexpr char kFuel[] = "ﺖﺧﻮﺳ";
constexpr char kRevs[] = "ﺭﻮﺗﻮﻣ ﺭﻭﺩ";

// The size goes into the mesh shape and the transform's scale is left alone. That lets AddBlock
// give the same numbers to its collider, and child objects are not stretched by their parent.
void Paint(GameObject& object, engine::MeshShape::Kind kind, glm::vec3 size, engine::Color color) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->shape.kind = kind;
    renderer->shape.size = size;
    renderer->material()->SetColor(color);
}

// Makes an object with an image, a Button and a stretched "Label" child. No click handler is
// attached here: the caller stores the returned Button in the component that reacts to it.
engine::Button* AddButton(GameObject& parent, std::string name, std::string label, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(anchor, position, size);
    object->AddComponent<engine::Image>()->color = engine::Color(0.15f, 0.15f, 0.18f, 0.8f);
    auto* button = object->AddComponent<engine::Button>();
    GameObject* text = object->CreateChild("Label");
    engine::RectTransform::Ensure(*text).Stretch();
    auto* caption = text->AddComponent<engine::Text>();
    caption->text = std::move(label);
    caption->fontSize = 24;
    caption->alignment = engine::TextAnchor::MiddleCenter;
    caption->color = engine::Color::White();
    // The label covers the whole button, so it must not take raycasts; a press then lands on the
    // button's own image.
    caption->raycastTarget = false;
    return button;
}

// Returns the Text so that a caller can keep it when the value changes while driving, as with
// speed and gear. Fixed captions simply drop the result.
engine::Text* AddCaption(GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, int fontSize) {
    GameObject* object = parent.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(anchor, position, size);
    auto* caption = object->AddComponent<engine::Text>();
    caption->text = std::move(text);
    caption->fontSize = fontSize;
    caption->alignment = engine::TextAnchor::MiddleCenter;
    caption->color = engine::Color::White();
    caption->raycastTarget = false;
    return caption;
}

// A gauge: "<name>Track" (dark) with the filled "<name>" over it.
engine::Image* AddBar(GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                      engine::Color color) {
    GameObject* back = parent.CreateChild(name + "Track");
    engine::RectTransform::Ensure(*back).Place({0.5f, 0.5f}, position, size);
    auto* backImage = back->AddComponent<engine::Image>();
    backImage->color = engine::Color(0.05f, 0.05f, 0.06f, 0.9f);
    backImage->raycastTarget = false;
    GameObject* fill = back->CreateChild(std::move(name));
    // The fill is a child stretched over the track, so both have the same rectangle and only the
    // track needs placing.
    engine::RectTransform::Ensure(*fill).Stretch();
    auto* image = fill->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    // The value is shown by how much of the image is filled from one side, so the rectangle keeps
    // its size. The returned image is this fill, not the dark track behind it.
    image->fillMethod = engine::FillMethod::Horizontal;
    return image;
}

// The dashboard at the bottom centre: revs along the top, speed in the middle, gear on the left,
// fuel and nitro on the right.
void AddDashboard(GameObject& canvas) {
    GameObject* panel = canvas.CreateChild("Dashboard");
    // The parts below are placed from the panel's centre, so x runs from -200 to 200 and y from
    // -60 to 60. The revs bar, 290 wide at x 25, covers -120 to 170, and its caption, 76 wide at
    // -160, ends at -122 just beside it. Widening one means moving the other.
    engine::RectTransform::Ensure(*panel).Place({0.5f, 0.0f}, {0.0f, 10.0f}, {400.0f, 120.0f});
    auto* back = panel->AddComponent<engine::Image>();
    back->color = engine::Color(0.08f, 0.09f, 0.12f, 0.8f);
    // The background is only decoration. With raycasts off it cannot swallow presses meant for the
    // gear buttons standing close beside the panel.
    back->raycastTarget = false;
    auto* dash = panel->AddComponent<game::Dashboard>();
    // Dashboard receives just the bars and texts whose content changes; the captions are created
    // and left as they are.
    dash->RpmBar = AddBar(*panel, "Revs", {25.0f, 45.0f}, {290.0f, 14.0f}, engine::Color::White());
    AddCaption(*panel, "RevsCaption", kRevs, {0.5f, 0.5f}, {-160.0f, 45.0f}, {76.0f, 24.0f}, 14);
    dash->RpmText = AddCaption(*panel, "RevsText", "0.0", {0.5f, 0.5f}, {-160.0f, 25.0f}, {76.0f, 20.0f}, 14);
    dash->SpeedText = AddCaption(*panel, "Speed", "0", {0.5f, 0.5f}, {0.0f, 5.0f}, {160.0f, 56.0f}, 48);
    AddCaption(*panel, "SpeedUnit", kSpeedUnit, {0.5f, 0.5f}, {0.0f, -40.0f}, {200.0f, 24.0f}, 16);
    AddCaption(*panel, "GearCaption", kGear, {0.5f, 0.5f}, {-140.0f, -35.0f}, {80.0f, 24.0f}, 16);
    dash->GearText = AddCaption(*panel, "Gear", "1", {0.5f, 0.5f}, {-140.0f, 0.0f}, {80.0f, 44.0f}, 36);
    AddCaption(*panel, "FuelCaption", kFuel, {0.5f, 0.5f}, {150.0f, 18.0f}, {70.0f, 22.0f}, 14);
    // The fuel bar belongs to a separate FuelGauge component on the same panel, so Dashboard holds
    // no pointer to it.
    panel->AddComponent<game::FuelGauge>()->Bar =
        AddBar(*panel, "FuelGauge", {150.0f, 2.0f}, {70.0f, 10.0f}, engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    AddCaption(*panel, "NitroCaption", kNitro, {0.5f, 0.5f}, {150.0f, -22.0f}, {70.0f, 22.0f}, 14);
    dash->NitroBar =
        AddBar(*panel, "NitroGauge", {150.0f, -38.0f}, {70.0f, 10.0f}, engine::Color(1.0f, 0.5f, 0.1f, 1.0f));
}

}  // namespace

// A null parent makes the block a root object of the scene. The collider and the drawn box take
// the same size, so what is seen is also what a car hits; keep the two equal when changing either.
GameObject* AddBlock(engine::Scene& scene, GameObject* parent, std::string name, glm::vec3 centre,
                     glm::vec3 size, engine::Color color) {
    GameObject* block =
        parent ? parent->CreateChild(std::move(name)) : scene.CreateGameObject(std::move(name));
    block->transform()->SetPosition(centre);
    block->AddComponent<engine::BoxCollider>()->size = size;
    Paint(*block, engine::MeshShape::Kind::Cube, size, color);
    return block;
}

// Leaves out the collider that AddBlock adds, so cars pass over a marking without touching it. It
// always needs a parent, which is why it takes a reference and no scene.
GameObject* AddStrip(GameObject& parent, std::string name, glm::vec3 centre, glm::vec3 size,
                     engine::Color color) {
    GameObject* strip = parent.CreateChild(std::move(name));
    strip->transform()->SetPosition(centre);
    Paint(*strip, engine::MeshShape::Kind::Cube, size, color);
    return strip;
}

GameObject* AddGround(engine::Scene& scene, glm::vec3 centre, float sizeX, float sizeZ) {
    // The slab is 1 m thick and its centre is lowered by half of that. With centre.y at 0 it spans
    // y -1 to 0, which puts the driving surface at 0; a new thickness needs a new offset.
    GameObject* ground = AddBlock(scene, nullptr, "Ground", centre + glm::vec3(0.0f, -0.5f, 0.0f),
                                  {sizeX, 1.0f, sizeZ}, engine::Color(0.32f, 0.42f, 0.28f, 1.0f));
    ground->SetTag("Ground");
    return ground;
}

GameObject* AddPlayerStart(engine::Scene& scene, glm::vec3 position, float yawDegrees) {
    GameObject* start = scene.CreateGameObject("StartPos");
    start->transform()->SetPosition(position);
    start->transform()->SetEulerAngles({0.0f, yawDegrees, 0.0f});
    GameObject* spawner = scene.CreateGameObject("PlayerCarSpawn");
    // Each call moves its object to the very front, so the order of the two calls decides the
    // result: StartPos first, PlayerCarSpawn second, then the root objects that already existed.
    // Another object moved to the front later would come before both.
    spawner->SetAsFirstSibling();
    start->SetAsFirstSibling();
    spawner->AddComponent<game::PlayerCarSpawn>()->StartPos = start;
    return start;
}

GameObject* AddCameraRig(engine::Scene& scene) {
    GameObject* rig = scene.CreateGameObject("Main Camera");
    rig->SetTag("MainCamera");
    rig->AddComponent<engine::Camera>();
    rig->AddComponent<game::ChaseCamera>();
    return rig;
}

// Both suns shine from the same angle, so shadows and shading keep their direction when the
// real-time one is used. It differs in its intensity of 1.2 and in starting inactive.
void AddLighting(engine::Scene& scene) {
    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    GameObject* realTime = scene.CreateGameObject("RealTimeSun");
    realTime->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = realTime->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.2f;
    realTime->SetActive(false);
    // The activator sits on an object of its own, so it is not switched off together with the
    // light it holds a pointer to.
    scene.CreateGameObject("RealTimeLighting")->AddComponent<game::RealTimeObjectActivator>()->Sun = realTime;
}

GameObject* AddPauseMenu(engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject("StopGameCanvas");
    widgets::ScreenCanvas(*root, 10);
    auto* menu = root->AddComponent<game::StopGame>();
    // This button hangs on the canvas itself and not on the panel, so it stays on screen while the
    // panel is hidden.
    menu->StopGameButton =
        AddButton(*root, "StopGameButton", "||", {1.0f, 1.0f}, {-50.0f, -50.0f}, {64.0f, 64.0f});
    GameObject* panel = root->CreateChild("StopGamePanel");
    engine::RectTransform::Ensure(*panel).Stretch();
    panel->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    AddCaption(*panel, "Title", kPaused, {0.5f, 0.5f}, {0.0f, 190.0f}, {500.0f, 60.0f}, 34);
    menu->ContinueGameButton =
        AddButton(*panel, "ContinueGameButton", kContinue, {0.5f, 0.5f}, {0.0f, 100.0f}, {280.0f, 64.0f});
    menu->RestartGameButton =
        AddButton(*panel, "RestartGameButton", kRestart, {0.5f, 0.5f}, {0.0f, 20.0f}, {280.0f, 64.0f});
    menu->BackToGarageButton =
        AddButton(*panel, "BackToGarageButton", kGarage, {0.5f, 0.5f}, {0.0f, -60.0f}, {280.0f, 64.0f});
    menu->StopGamePanel = panel;
    // Hidden only after it has been filled and handed to the menu. AddHandlingChoice later finds
    // it through the names "StopGameCanvas" and "StopGamePanel", so renaming either one here would
    // make that function return null.
    panel->SetActive(false);
    return root;
}

// Adds a titled pair of toggles to the pause panel and the component that reads them. If the
// canvas or the panel is not there, it creates nothing and returns null, so a caller that needs
// the result has to check it.
GameObject* AddHandlingChoice(engine::Scene& scene, HandlingChoice choice) {
    GameObject* canvas = scene.Find("StopGameCanvas");
    GameObject* panel = canvas ? canvas->Find("StopGamePanel") : nullptr;
    if (!panel) return nullptr;
    GameObject* root =
        panel->CreateChild(choice == HandlingChoice::Mountain ? "ChalosRacingMod" : "RacingMod");
    // Sits below the garage button: that one is 64 high at y -60 and ends at -92, while this block
    // is 110 high at y -170 and starts at -115.
    engine::RectTransform::Ensure(*root).Place({0.5f, 0.5f}, {0.0f, -170.0f}, {440.0f, 110.0f});
    AddCaption(*root, "Title", kHandling, {0.5f, 1.0f}, {0.0f, -4.0f}, {440.0f, 36.0f}, 24);
    auto* group = root->AddComponent<engine::ToggleGroup>();
    // Builds one toggle with its caption and puts it in the shared group, so that choosing one
    // handling releases the other. It captures root and group by reference, which is fine because
    // it is used only within this function.
    auto toggle = [&](const char* name, const char* caption, float x) {
        GameObject* object = root->CreateChild(name);
        engine::RectTransform::Ensure(*object).Place({0.5f, 0.0f}, {x, 4.0f}, {200.0f, 56.0f});
        object->AddComponent<engine::Image>()->color = engine::Color(0.15f, 0.15f, 0.18f, 0.8f);
        auto* t = object->AddComponent<engine::Toggle>();
        AddCaption(*object, "Label", caption, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 56.0f}, 24);
        t->SetGroup(group);
        return t;
    };
    // Each toggle is 200 wide, so at x -110 and 110 they cover -210 to -10 and 10 to 210. That
    // leaves a gap of 20 and fits the 440 width of the root.
    engine::Toggle* normal = toggle("Normal", kNormal, -110.0f);
    engine::Toggle* drift = toggle("Drift", kDrift, 110.0f);
    // The two maps use different component types whose fields happen to have the same names, so
    // the assignments are written out for each. A new HandlingChoice value would fall into the
    // city branch.
    if (choice == HandlingChoice::Mountain) {
        auto* mod = root->AddComponent<game::ChalosRacingMod>();
        mod->Normal = normal;
        mod->Drift = drift;
    } else {
        auto* mod = root->AddComponent<game::RacingMod>();
        mod->Normal = normal;
        mod->Drift = drift;
    }
    return root;
}

// Creates every on-screen control on one canvas and stores each button in the component that uses
// it: DrivingControls for steering, pedals and gears, DriveActions for camera and lamps. The
// objects alone do nothing, so a new button also needs a field in one of these.
GameObject* AddDrivingControls(engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject("DrivingControlsCanvas");
    widgets::ScreenCanvas(*root);
    auto* controls = root->AddComponent<engine::DrivingControls>();
    controls->leftButton = AddButton(*root, "Left", "<", {0.0f, 0.0f}, {90.0f, 90.0f}, {110.0f, 110.0f});
    controls->rightButton = AddButton(*root, "Right", ">", {0.0f, 0.0f}, {220.0f, 90.0f}, {110.0f, 110.0f});
    controls->brakeButton =
        AddButton(*root, "Brake", kBrake, {1.0f, 0.0f}, {-230.0f, 90.0f}, {110.0f, 110.0f});
    controls->gasButton = AddButton(*root, "Gas", kGas, {1.0f, 0.0f}, {-90.0f, 110.0f}, {110.0f, 150.0f});
    controls->handbrakeButton =
        AddButton(*root, "Handbrake", kHandbrake, {1.0f, 0.0f}, {-230.0f, 220.0f}, {110.0f, 90.0f});
    controls->nitroButton = AddButton(*root, "Nitro", kNitro, {1.0f, 0.0f}, {-90.0f, 260.0f}, {90.0f, 90.0f});
    controls->gearUpButton =
        AddButton(*root, "GearUp", kGearUp, {0.5f, 0.0f}, {260.0f, 95.0f}, {130.0f, 56.0f});
    controls->gearDownButton =
        AddButton(*root, "GearDown", kGearDown, {0.5f, 0.0f}, {260.0f, 35.0f}, {130.0f, 56.0f});

    // The steering wheel of the steering-wheel control method (shown by the driving setup).
    GameObject* wheel = root->CreateChild("SteeringWheel");
    engine::RectTransform::Ensure(*wheel).Place({0.0f, 0.0f}, {40.0f, 30.0f}, {240.0f, 240.0f});
    wheel->AddComponent<engine::Image>()->color = engine::Color(0.12f, 0.12f, 0.14f, 0.75f);
    // The wheel works on the same DrivingControls component as the buttons, so that component has
    // to exist before this point.
    wheel->AddComponent<game::SteeringWheel>()->Controls = controls;
    GameObject* knob = wheel->CreateChild("Knob");
    // The knob is 50 high and sits 95 above the middle, so its top is at 120, exactly the edge of
    // the 240 wide wheel. Being off-centre and a child of the wheel, it makes a turn visible.
    engine::RectTransform::Ensure(*knob).Place({0.5f, 0.5f}, {0.0f, 95.0f}, {50.0f, 50.0f});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->color = engine::Color(0.9f, 0.55f, 0.1f, 1.0f);
    // A drag that begins on the knob must still reach the wheel, so the knob takes no raycasts.
    knobImage->raycastTarget = false;
    AddCaption(*wheel, "Label", kSteering, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 40.0f}, 24);
    // The wheel shares the lower left corner with the Left and Right buttons, so it starts hidden
    // to keep them usable.
    wheel->SetActive(false);

    // The actions beside the pedals, on the left.
    auto* actions = root->AddComponent<game::DriveActions>();
    // A row along the top, right of the minimap (the left edge holds the repair button).
    constexpr glm::vec2 kTopLeftCorner{0.0f, 1.0f};
    // The row advances by 130 per button, from 250 to 770, so a width of 120 leaves gaps of 10. A
    // wider button needs a larger step, and a wider minimap needs a larger first x.
    constexpr glm::vec2 kAction{120.0f, 48.0f};
    actions->CameraButton = AddButton(*root, "Camera", kCamera, kTopLeftCorner, {250.0f, -20.0f}, kAction);
    actions->HighBeamButton =
        AddButton(*root, "HighBeam", kHighBeam, kTopLeftCorner, {380.0f, -20.0f}, kAction);
    actions->IndicatorLeftButton = AddButton(*root, "IndicatorLeft", std::string("< ") + kIndicator,
                                             kTopLeftCorner, {510.0f, -20.0f}, kAction);
    actions->HazardButton = AddButton(*root, "Hazard", kHazard, kTopLeftCorner, {640.0f, -20.0f}, kAction);
    actions->IndicatorRightButton = AddButton(*root, "IndicatorRight", std::string(kIndicator) + " >",
                                              kTopLeftCorner, {770.0f, -20.0f}, kAction);

    AddDashboard(*root);
    scene.CreateGameObject("CarSounds")->AddComponent<game::CarSounds>();
    return root;
}

// Closes the area in with four walls and a floor made of triggers. The y values of min and max
// have no effect, because the heights are fixed below.
GameObject* AddOutOfMapVolumes(engine::Scene& scene, glm::vec3 min, glm::vec3 max, GameObject* startPos) {
    GameObject* root = scene.CreateGameObject("OutOfMap");
    const glm::vec3 centre = (min + max) * 0.5f;
    const glm::vec3 size = max - min;
    constexpr float kThick = 20.0f, kHigh = 200.0f;
    // Each wall lies just outside the area, its centre half a thickness beyond the edge. With x
    // from -100 to 100, "East" is centred at 110 and covers 100 to 120, while "North" is 240 long
    // and covers -120 to 120. The longer north and south walls thus close the corners. "Below"
    // spans y -50 to -30 and three times the area each way, to catch a car that falls far from the
    // edge.
    const struct {
        const char* name;
        glm::vec3 at, size;
    } volumes[] = {
        {"North", {centre.x, 0.0f, max.z + kThick * 0.5f}, {size.x + 2 * kThick, kHigh, kThick}},
        {"South", {centre.x, 0.0f, min.z - kThick * 0.5f}, {size.x + 2 * kThick, kHigh, kThick}},
        {"East", {max.x + kThick * 0.5f, 0.0f, centre.z}, {kThick, kHigh, size.z}},
        {"West", {min.x - kThick * 0.5f, 0.0f, centre.z}, {kThick, kHigh, size.z}},
        {"Below", {centre.x, -40.0f, centre.z}, {size.x * 3.0f, 20.0f, size.z * 3.0f}},
    };
    for (const auto& v : volumes) {
        GameObject* volume = root->CreateChild(v.name);
        volume->transform()->SetPosition(v.at);
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->size = v.size;
        // A trigger lets the car enter instead of stopping it like a solid wall, and the
        // OutMapReset on the same object can react to that. Each volume therefore needs its own.
        box->isTrigger = true;
        volume->AddComponent<game::OutMapReset>()->StartPos = startPos;
    }
    return root;
}

// The traffic pointer may be null for a map without traffic; the object then carries only
// ChangeRacingMod.
GameObject* AddDriveControl(engine::Scene& scene, engine::TrafficSpawner* traffic) {
    GameObject* control = scene.CreateGameObject("DriveControl");
    control->AddComponent<game::ChangeRacingMod>();
    if (traffic) control->AddComponent<game::TrafficController>()->TrafficSpawner = traffic;
    return control;
}

namespace {

// Activity spots by kind: cargo green, races and drifting orange, services blue, police red.
engine::Color SpotColour(std::string_view name) {
    // The tests are case-sensitive substring searches and the first match wins, so a name holding
    // both "Cargo" and "Drift" is green. Any name without one of these words falls through to
    // blue.
    if (name.find("Cargo") != std::string_view::npos) return engine::Color(0.3f, 0.9f, 0.4f, 1.0f);
    if (name.find("Police") != std::string_view::npos) return engine::Color(0.95f, 0.25f, 0.25f, 1.0f);
    if (name.find("Drag") != std::string_view::npos || name.find("Drift") != std::string_view::npos)
        return engine::Color(1.0f, 0.6f, 0.1f, 1.0f);
    return engine::Color(0.35f, 0.65f, 1.0f, 1.0f);
}

}  // namespace

// Marks boxes that already exist, so call it after the named groups are filled; boxes added later
// get no MapItem. Groups should not contain one another, because a mesh reached twice would
// receive two items.
GameObject* AddMinimap(engine::Scene& scene, std::initializer_list<std::string_view> areaRoots,
                       float worldRadius) {
    // In the upper left corner of the driving screen, in the same reference pixels as its buttons, so
    // the buttons below it keep clear of it on every screen.
    GameObject* root = scene.CreateGameObject("Minimap");
    widgets::ScreenCanvas(*root);
    GameObject* frame = root->CreateChild("View");
    engine::RectTransform::Ensure(*frame).Place({0.0f, 1.0f}, {15.0f, -15.0f}, {200.0f, 200.0f});
    frame->AddComponent<engine::MinimapView>()->worldRadius = worldRadius;
    // Every drawn box of the named groups: the flat ones are roads and yards, the rest buildings.
    // Markings (flat, under 2 m across) and small props (under 0.8 m) stay off the map.
    for (std::string_view name : areaRoots) {
        GameObject* group = scene.Find(name);
        if (!group) continue;
        for (engine::MeshRenderer* mesh : group->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // The drawn size is the shape size times the scale, since either may carry the
            // dimensions. It is measured along the box's own axes, so rotation does not count.
            const glm::vec3 size = mesh->shape.size * mesh->transform()->lossyScale();
            const bool flat = std::abs(size.y) < 0.5f;
            // The narrower side decides. A marking of 0.2 by 0.02 by 30 is flat and under 2, so it
            // is skipped; a road of 8 by 0.1 by 200 stays. A wall of 1 by 3 by 20 is not flat and
            // passes the 0.8 limit as a "block", while a post 0.3 wide does not.
            if (std::min(std::abs(size.x), std::abs(size.z)) < (flat ? 2.0f : 0.8f)) continue;
            auto* item = mesh->gameObject()->AddComponent<engine::MapItem>();
            item->icon = flat ? "road" : "block";
            item->iconColor =
                flat ? engine::Color(0.42f, 0.43f, 0.47f, 1.0f) : engine::Color(0.2f, 0.21f, 0.24f, 1.0f);
        }
    }
    return root;
}

// The given name serves twice, as the object's name and as the key for its dot colour, so renaming
// a spot can also recolour it. The markers have no mesh, so their map item is added here and not
// by AddMinimap.
GameObject* AddActivitySpots(engine::Scene& scene,
                             const std::vector<std::pair<std::string, glm::vec3>>& spots) {
    GameObject* root = scene.CreateGameObject("ActivitySpots");
    for (const auto& [name, at] : spots) {
        GameObject* spot = root->CreateChild(name);
        spot->transform()->SetPosition(at);
        // A dot on the minimap, kept at its edge when the spot is out of sight.
        auto* item = spot->AddComponent<engine::MapItem>();
        item->icon = "dot";
        item->clampToEdge = true;
        item->iconSize = 10.0f;
        item->iconColor = SpotColour(name);
    }
    return root;
}

}  // namespace content::mapkit
