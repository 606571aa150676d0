/*
 * Reads the job prices at start, then fills a driving scene with its jobs, services and gadgets.
 * Register must come first: it stores the prices and registers the police car that the builders
 * look up later. Build makes one canvas, takes the air suspension handler from its root and passes
 * both to each builder. The builders make panels and road zones and link them by pointers and by
 * methods bound to buttons by name, so renaming a bound method means changing its string here too.
 * Zones of one job share a single set of panels, and job points start inactive until their
 * controller lights one.
 */
#include "content/drive/jobs/CityJobs.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "content/Widgets.h"
#include "content/cars/SoundClips.h"
#include "content/drive/CityMap.h"
#include "content/drive/jobs/JobPrices.h"
#include "content/drive/jobs/PoliceCarTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/minimap/MapItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/DrivingControls.h"
#include "game/boot/Dollar.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/jobs/CargoController.h"
#include "game/jobs/CargoControllerTimeri.h"
#include "game/jobs/CargoPrize.h"
#include "game/jobs/CatchPoliceUI.h"
#include "game/jobs/CityFuel.h"
#include "game/jobs/DoodzaButtonPressHandler.h"
#include "game/jobs/DrivingKeys.h"
#include "game/jobs/FixCar.h"
#include "game/jobs/GetPlace.h"
#include "game/jobs/Horn.h"
#include "game/jobs/Ietime.h"
#include "game/jobs/NosCharge.h"
#include "game/jobs/PenoButtonPressHandler.h"
#include "game/jobs/PenomaticHandler.h"
#include "game/jobs/PolicyLightManager.h"
#include "game/jobs/PompBenzin.h"
#include "game/jobs/SendPlace.h"
#include "game/jobs/SendPlaceTimeri.h"
#include "game/jobs/TaqController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using namespace widgets;

// Captions, shaped and in visual order.
constexpr char kTakeLoad[] = "ﺪﻨﮐﯽﻣ ﻥﺎﺘﺒﯿﻘﻌﺗ ﺲﯿﻠﭘ ؟ﺪﯾﺮﯿﮔﯽﻣ ﻞﯾﻮﺤﺗ ﺍﺭ ﺭﺎﺑ";
constexpr char kOk[] = "ﺪﯿﯾﺎﺗ";
constexpr char kClose[] = "ﻦﺘﺴﺑ";
constexpr char kDelivered[] = "ﺪﺷ ﻞﯾﻮﺤﺗ ﺭﺎﺑ";
constexpr char kClaim[] = "ﻩﺰﯾﺎﺟ ﺖﻓﺎﯾﺭﺩ";
constexpr char kPoliceNear[] = "ﺖﺳﺍ ﮏﯾﺩﺰﻧ ﺲﯿﻠﭘ";
constexpr char kCaught[] = "ﺖﻓﺮﮔ ﺍﺭ ﺎﻤﺷ ﺲﯿﻠﭘ";
constexpr char kAgain[] = "ﻩﺭﺎﺑﻭﺩ";
constexpr char kNotEnough[] = "ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﻝﻮﭘ";
constexpr char kTimedLoad[] = "ﺪﯿﻧﺎﺳﺮﺑ ﺖﻗﻭ ﺮﺳ ﺍﺭ ﺭﺎﺑ";
constexpr char kTimeUp[] = "ﺪﺷ ﻡﺎﻤﺗ ﻥﺎﻣﺯ";
constexpr char kTime[] = "ﻥﺎﻣﺯ";
constexpr char kPenoEmpty[] = "ﺪﺷ ﻡﺎﻤﺗ ﮏﯿﺗﺎﻣﻮﻨﭘ ﮊﺭﺎﺷ";
constexpr char kNosEmpty[] = "ﺪﺷ ﻡﺎﻤﺗ ﻭﺮﺘﯿﻧ";
constexpr char kBuyCharge[] = "ﮊﺭﺎﺷ ﺪﯾﺮﺧ";
constexpr char kBuyNos[] = "ﻭﺮﺘﯿﻧ ﺪﯾﺮﺧ";
constexpr char kPeno[] = "ﮏﯿﺗﺎﻣﻮﻨﭘ";
constexpr char kHorn[] = "ﻕﻮﺑ";
constexpr char kSmoke[] = "ﺍﺯﺩﻭﺩ";
constexpr char kPolice[] = "ﺲﯿﻠﭘ";
constexpr char kLights[] = "ﻍﺍﺮﭼ";
constexpr char kStart[] = "ﺕﺭﺎﺘﺳﺍ";
// Each row holds 32 bytes with the closing null. These letter forms take three bytes each in
// UTF-8, so ten letters and a space just fit: 30 + 1 + 1 = 32. A longer caption does not compile.
// The row order is the pad's button order in AddGadgets.
constexpr char kPadCaptions[6][32] = {"ﻻﺎﺑ ﻮﻠﺟ", "ﻦﯿﯾﺎﭘ ﻮﻠﺟ", "ﻻﺎﺑ ﺐﻘﻋ", "ﻦﯿﯾﺎﭘ ﺐﻘﻋ", "ﻻﺎﺑ ﻪﻤﻫ", "ﻦﯿﯾﺎﭘ ﻪﻤﻫ"};
constexpr char kFuelStation[] = "ﻦﯾﺰﻨﺑ ﭗﻤﭘ";
constexpr char kEngineOff[] = "ﺪﯿﻨﮐ ﺵﻮﻣﺎﺧ ﺍﺭ ﻦﯿﺷﺎﻣ";
constexpr char kTurnOff[] = "ﻥﺩﺮﮐ ﺵﻮﻣﺎﺧ";
constexpr char kFillTank[] = "ﮎﺎﺑ ﻥﺩﺮﮐ ﺮﭘ";
constexpr char kRepair[] = "ﺮﯿﻤﻌﺗ";
constexpr char kRepairQuestion[] = "؟ﺪﯿﻨﮐﯽﻣ ﺮﯿﻤﻌﺗ ﺍﺭ ﻦﯿﺷﺎﻣ";
constexpr char kRepairing[] = "ﺮﯿﻤﻌﺗ ﻝﺎﺣ ﺭﺩ";

const Color kPickupColour(0.3f, 0.9f, 0.4f, 1.0f);
const Color kDeliveryColour(1.0f, 0.8f, 0.2f, 1.0f);
const Color kServiceColour(0.35f, 0.65f, 1.0f, 1.0f);

// The job prices read at start, kept for the City's builder.
struct JobData : engine::EngineSystem {
    JobPrices prices;
};

// Without a JobData the builders still get a valid reference, to a static JobPrices with zero
// amounts and empty texts. A scene built before Register therefore shows blank prices instead of
// failing.
const JobPrices& Prices(engine::Engine& engine) {
    if (auto* data = engine.GetSystem<JobData>()) return data->prices;
    static const JobPrices none{};
    return none;
}

// A pickup on a north-south road (x on a road, z between two crossings), with the police's start
// behind it on the same road, just out of catching reach; deliveries on east-west roads.
constexpr float kPoliceBehind = 80.0f;
// A point on the ground plane. The builders add the height themselves, 0.6 for every zone.
struct Spot {
    float x, z;
};
// The x values are odd hundreds and the z values even ones, which is what puts a point on a
// north-south road midway between crossings. A new entry must keep this, because the trigger's
// shape and the police start are laid out for that road direction.
constexpr Spot kPickups[] = {{-500.0f, -400.0f}, {-100.0f, -200.0f}, {300.0f, -400.0f}, {500.0f, 0.0f},
                             {-300.0f, 200.0f},  {100.0f, 400.0f},   {500.0f, 400.0f},  {-500.0f, 400.0f}};
// Here x is an even hundred and z an odd one, the reverse of the pickups. Any pickup and delivery
// thus differ by at least 100 on both axes, so even the closest pair, such as (-500, -400) and
// (-400, -500), is about 141 apart.
constexpr Spot kDeliveries[] = {{-400.0f, -500.0f}, {0.0f, -300.0f},   {400.0f, -100.0f}, {-200.0f, 100.0f},
                                {200.0f, 300.0f},   {-400.0f, 500.0f}, {400.0f, 500.0f},  {0.0f, 100.0f}};

// A lit zone on the road: a trigger volume, a flat marker on the ground and a minimap dot.
GameObject* Zone(GameObject& parent, std::string name, glm::vec3 at, glm::vec3 size, Color colour) {
    GameObject* zone = parent.CreateChild(std::move(name));
    zone->transform()->SetPosition(at);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->size = size;
    // As a trigger the box only reports the car. A solid box would block the whole width of the
    // road.
    box->isTrigger = true;
    GameObject* mark = zone->CreateChild("Marker");
    // Zones are placed at height 0.6, so this offset leaves the marker's centre at 0.05, just
    // above the ground plane. A zone placed at another height needs another offset.
    mark->transform()->SetLocalPosition({0.0f, -0.55f, 0.0f});
    auto* disc = mark->AddComponent<engine::MeshRenderer>();
    disc->shape.kind = engine::MeshShape::Kind::Cylinder;
    // The disc is round and takes its width from size.x alone, so it marks the place and does not
    // trace the trigger box, which may be longer or shorter along z.
    disc->shape.size = {size.x, 0.05f, size.x};
    // The marker is made partly transparent whatever alpha the caller passes, while the minimap
    // dot keeps the colour as given.
    disc->material()->SetColor(Color(colour.r, colour.g, colour.b, 0.6f));
    auto* item = zone->AddComponent<engine::MapItem>();
    item->icon = "dot";
    item->clampToEdge = true;
    item->iconSize = 14.0f;
    item->iconColor = colour;
    return zone;
}

// An empty object stretched over its parent. Children anchor as they would on the parent itself,
// and the whole group can be shown or hidden through one object.
GameObject* Root(GameObject& canvas, std::string name) {
    GameObject* object = canvas.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Stretch();
    return object;
}

// The not-enough-money notice of the paid services, and a wallet label.
void AddNotices(GameObject& canvas) {
    GameObject* notices = Root(canvas, "Notices");
    GameObject* broke = Panel(*notices, game::NotEnoughMoneyDialog::ObjectName, kCentre, {0.0f, 200.0f},
                              {520.0f, 90.0f}, kPanel, false);
    Label(*broke, "Text", kNotEnough, kCentre, {}, {500.0f, 70.0f}, 30);
    // The component sits on the stretched parent and not on the panel it controls, so hiding the
    // panel does not deactivate the component as well.
    notices->AddComponent<game::NotEnoughMoneyDialog>()->Dialog = broke;
}

// A delivery's prize panel: the amount for the run, and a claim button that pays and then calls
// `next` on the job (the next run).
game::CargoPrize* AddPrizePanel(GameObject& canvas, std::string name, int base, int perKm,
                                engine::Component& job, std::string_view next) {
    GameObject* panel =
        Panel(canvas, std::move(name), kCentre, {0.0f, 60.0f}, {560.0f, 260.0f}, kPanel, false);
    auto* prize = panel->AddComponent<game::CargoPrize>();
    prize->PrizeBase = base;
    prize->PrizePerKm = perKm;
    // The amount starts as the formatted base price, and the label below is created from this same
    // text, so the two agree before any run has been measured.
    prize->RccPlayerName = game::Dollar::Format(base);
    Label(*panel, "Title", kDelivered, kCentre, {0.0f, 80.0f}, {520.0f, 60.0f}, 32);
    prize->Amount =
        Label(*panel, "Amount", prize->RccPlayerName, kCentre, {0.0f, 10.0f}, {520.0f, 60.0f}, 40);
    engine::Button* claim =
        MakeButton(*panel, "ClaimButton", kClaim, kCentre, {0.0f, -80.0f}, {300.0f, 64.0f}, kBuy);
    // Keep these two bindings in this order: the prize of the finished run is claimed first, and
    // only then does the job move on to its next run.
    Bind(*claim, *prize, "ClaimPrize");
    Bind(*claim, job, next);
    return prize;
}

// The timed job's points, apart from the cargo job's.
constexpr Spot kTimedPickups[] = {{100.0f, -400.0f}, {-500.0f, -200.0f}, {-300.0f, -400.0f}, {300.0f, 0.0f}};
constexpr Spot kTimedDeliveries[] = {{-200.0f, -500.0f}, {200.0f, -300.0f}, {-400.0f, -100.0f},
                                     {400.0f, 100.0f},   {-200.0f, 300.0f}, {0.0f, 500.0f}};
const Color kTimedColour(0.75f, 0.4f, 1.0f, 1.0f);

// In both cargo jobs "Send" stands for the pickup side and "Get" for the delivery side. One round
// goes from a lit pickup to its OK button, which lights a delivery and starts the clock, then to
// the prize panel, whose claim button lights the next pickup.
void AddTimedCargoJob(engine::Scene& scene, GameObject& canvas, game::PenomaticHandler& peno) {
    const JobPrices& prices = Prices(scene.engine());
    GameObject* jobObject = scene.CreateGameObject("CargoControllerTimeri");
    auto* job = jobObject->AddComponent<game::CargoControllerTimeri>();
    job->peno = &peno;

    // The clock at the top, running once its object is active.
    GameObject* clockObject = Panel(canvas, "Ietime", kTop, {0.0f, -40.0f}, {300.0f, 56.0f}, kBar, false);
    auto* clock = clockObject->AddComponent<game::Ietime>();
    Label(*clockObject, "Caption", kTime, kCentre, {95.0f, 0.0f}, {100.0f, 50.0f}, 26);
    clock->timeText = Label(*clockObject, "timeText", "", kCentre, {-40.0f, 0.0f}, {180.0f, 50.0f}, 30);

    GameObject* pickup =
        Panel(canvas, "SendCargoTimeriPanel", kCentre, {0.0f, 60.0f}, {600.0f, 220.0f}, kPanel, false);
    Label(*pickup, "Text", kTimedLoad, kCentre, {0.0f, 45.0f}, {560.0f, 60.0f}, 28);
    engine::Button* ok =
        MakeButton(*pickup, "OkPanel", kOk, kCentre, {-130.0f, -55.0f}, {220.0f, 64.0f}, kBuy);
    engine::Button* close =
        MakeButton(*pickup, "ClosePanel", kClose, kCentre, {130.0f, -55.0f}, {220.0f, 64.0f});
    Bind(*ok, *job, "ActiveRandomGetTimeriCargo");
    // The same press that lights the delivery also switches the clock's object on, so no time runs
    // while the player is still reading the pickup panel.
    Switches(*ok, nullptr, clockObject);

    game::CargoPrize* prize = AddPrizePanel(canvas, "PrizeTimeriPanel", prices.timedBase, prices.timedPerKm,
                                            *job, "ActiveRandomSendTimeriCargo");

    GameObject* failed =
        Panel(canvas, "FaildTimeriPanel", kCentre, {0.0f, 60.0f}, {560.0f, 220.0f}, kPanel, false);
    // The clock gets the panel because it is the part that knows when the time is up.
    clock->FaildTimeriPanel = failed;
    Label(*failed, "Text", kTimeUp, kCentre, {0.0f, 45.0f}, {520.0f, 60.0f}, 32);
    engine::Button* again =
        MakeButton(*failed, "AgainButton", kAgain, kCentre, {0.0f, -55.0f}, {260.0f, 64.0f});
    // The timeout is handled before a new pickup is chosen, so the failed run is closed before the
    // next one opens. The switch below then hides this panel.
    Bind(*again, *job, "Faild_Timeout");
    Bind(*again, *job, "ActiveRandomSendTimeriCargo");
    Switches(*again, failed, nullptr);

    // The points hang under these two parents, pickups under one and deliveries under the other,
    // so the controller can reach each set through a single object. Anything else added as a child
    // here would be mixed in with the points.
    job->CargoSend = jobObject->CreateChild("CargoSend");
    job->CargoGet = jobObject->CreateChild("CargoGet");
    for (size_t i = 0; i < std::size(kTimedPickups); ++i) {
        const Spot& s = kTimedPickups[i];
        // The box spans the road in x and 18 units along it in z, so a car cannot pass beside it
        // on the road. The deliveries swap the two because their roads run east-west.
        GameObject* point = Zone(*job->CargoSend, "TimedPickup" + std::to_string(i), {s.x, 0.6f, s.z},
                                 {CityMap::RoadWidth, 4.0f, 18.0f}, kTimedColour);
        auto* place = point->AddComponent<game::SendPlaceTimeri>();
        // All the timed pickups share this panel and its two buttons, so the panel must not hold
        // anything that belongs to one point.
        place->SendCargoTimeriPanel = pickup;
        place->OkPanel = ok;
        place->ClosePanel = close;
        point->SetActive(false);
    }
    for (size_t i = 0; i < std::size(kTimedDeliveries); ++i) {
        const Spot& s = kTimedDeliveries[i];
        GameObject* point = Zone(*job->CargoGet, "TimedDelivery" + std::to_string(i), {s.x, 0.6f, s.z},
                                 {18.0f, 4.0f, CityMap::RoadWidth}, kTimedColour);
        auto* place = point->AddComponent<game::GetPlace>();
        place->PrizeCargoPanel = prize->gameObject();
        place->peno = &peno;
        // GetPlace serves both jobs. This flag and the clock below mark the point as timed; the
        // cargo job's deliveries leave both at their defaults.
        place->IsTimeriGet = true;
        place->IEt = clock;
        point->SetActive(false);
    }
}

// A bar image (fill 0..1) on a dark track.
engine::Image* ChargeBar(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                         Color colour) {
    // The track must be made first: it reads the name, and the next line moves the name away.
    // "NosCharge" gives a track "NosChargeTrack" holding a bar "NosCharge".
    GameObject* track = Panel(parent, name + "Track", anchor, at, size, Color(0.1f, 0.1f, 0.12f, 0.8f));
    GameObject* fill = Panel(*track, std::move(name), {0.0f, 0.5f}, {0.0f, 0.0f}, size, colour);
    auto* image = fill->GetComponent<engine::Image>();
    image->fillMethod = engine::FillMethod::Horizontal;
    return image;
}

// Fuel stations on three roads (one on the start road, straight ahead), sharing one panel.
constexpr Spot kFuelStations[] = {{100.0f, 0.0f}, {-300.0f, -200.0f}, {300.0f, 200.0f}};

// The panel works in two steps, each a stretched group on the same area: first turning the engine
// off, then the price and the nozzle. Both action buttons sit at the same place, so only one group
// may be visible at a time. The close button belongs to the panel itself and is there in both
// steps.
void AddFuelStations(engine::Scene& scene, GameObject& canvas) {
    const JobPrices& prices = Prices(scene.engine());
    GameObject* panel =
        Panel(canvas, "PompBenzinPanel", kCentre, {0.0f, 60.0f}, {600.0f, 260.0f}, kPanel, false);
    Label(*panel, "Title", kFuelStation, kCentre, {0.0f, 85.0f}, {560.0f, 56.0f}, 32);
    GameObject* before = Root(*panel, "BeforeTurnOffCar");
    Label(*before, "Text", kEngineOff, kCentre, {0.0f, 25.0f}, {560.0f, 50.0f}, 26);
    engine::Button* turnOff =
        MakeButton(*before, "TurnOffButton", kTurnOff, kCentre, {-130.0f, -60.0f}, {240.0f, 64.0f});
    GameObject* after = Root(*panel, "AfterTurnOffCar");
    // Hidden from the start, so a panel opened for the first time begins with the engine-off step.
    after->SetActive(false);
    Label(*after, "Price", prices.fuel, kCentre, {0.0f, 25.0f}, {560.0f, 50.0f}, 30);
    engine::Button* nozzle =
        MakeButton(*after, "NazelButton", kFillTank, kCentre, {-130.0f, -60.0f}, {240.0f, 64.0f}, kBuy);
    engine::Button* close =
        MakeButton(*panel, "ClosePanel", kClose, kCentre, {150.0f, -60.0f}, {200.0f, 64.0f});

    // (The fuel gauge is on the dashboard of every map.)
    GameObject* stations = scene.CreateGameObject("FuelStations");
    for (size_t i = 0; i < std::size(kFuelStations); ++i) {
        const Spot& s = kFuelStations[i];
        GameObject* zone = Zone(*stations, "PompBenzin" + std::to_string(i), {s.x, 0.6f, s.z},
                                {CityMap::RoadWidth, 4.0f, 18.0f}, kServiceColour);
        // The pump beside the road (drawn only: nothing to crash into).
        GameObject* pump = zone->CreateChild("Pump");
        // Half the road width plus 2 puts the pump just off the road. The position is relative to
        // the zone, so its centre is at 0.6 + 0.6 = 1.2, half of its 2.4 height, and the pump
        // stands on the ground.
        pump->transform()->SetLocalPosition({CityMap::RoadWidth * 0.5f + 2.0f, 0.6f, 0.0f});
        auto* body = pump->AddComponent<engine::MeshRenderer>();
        body->shape.kind = engine::MeshShape::Kind::Cube;
        body->shape.size = {1.0f, 2.4f, 0.8f};
        body->material()->SetColor(Color(0.85f, 0.15f, 0.15f, 1.0f));
        auto* station = zone->AddComponent<game::PompBenzin>();
        // Every station gets the same panel, groups and buttons, so a change made through one
        // station shows at the others too.
        station->PompBenzinPanel = panel;
        station->BeforeTurnOffCar = before;
        station->AfterTurnOffCar = after;
        station->TurnOffButton = turnOff;
        station->NazelButton = nozzle;
        station->ClosePanel = close;
        station->RccPlayerName = prices.fuel;
    }
}

// The repair button on the driving screen and its panel.
void AddRepair(engine::Scene& scene, GameObject& canvas) {
    const JobPrices& prices = Prices(scene.engine());
    // The component lives on an object of its own, outside the canvas, so opening and closing the
    // panel does not touch it.
    auto* fix = scene.CreateGameObject("FixCar")->AddComponent<game::FixCar>();
    fix->RccPlayerName = prices.repair;
    fix->FixButton = MakeButton(canvas, "FixButton", kRepair, kLeft, {80.0f, 40.0f}, {130.0f, 56.0f});
    fix->FixCarPanel = Panel(canvas, "FixCarPanel", kCentre, {0.0f, 60.0f}, {600.0f, 260.0f}, kPanel, false);
    Label(*fix->FixCarPanel, "Text", kRepairQuestion, kCentre, {0.0f, 80.0f}, {560.0f, 56.0f}, 30);
    Label(*fix->FixCarPanel, "Price", prices.repair, kCentre, {0.0f, 20.0f}, {560.0f, 50.0f}, 30);
    fix->OkFixButton = MakeButton(*fix->FixCarPanel, "OkFixButton", kRepair, kCentre, {-130.0f, -60.0f},
                                  {220.0f, 64.0f}, kBuy);
    fix->CloseButton =
        MakeButton(*fix->FixCarPanel, "CloseButton", kClose, kCentre, {130.0f, -60.0f}, {220.0f, 64.0f});
    // A child of the repair panel with the same size and centre, made after the question and the
    // buttons. It covers them while the repair runs, and it disappears with its parent.
    fix->LoadingPanel =
        Panel(*fix->FixCarPanel, "LoadingPanel", kCentre, {}, {600.0f, 260.0f}, kPanel, false);
    Label(*fix->LoadingPanel, "Text", kRepairing, kCentre, {}, {560.0f, 60.0f}, 32);
}

// A refill panel: its text, the price, a buy and a close button.
GameObject* RefillPanel(GameObject& canvas, std::string name, const char* text, const std::string& price,
                        const char* buyCaption, engine::Button*& buy, engine::Button*& close) {
    GameObject* panel =
        Panel(canvas, std::move(name), kCentre, {0.0f, 60.0f}, {600.0f, 240.0f}, kPanel, false);
    Label(*panel, "Text", text, kCentre, {0.0f, 70.0f}, {560.0f, 56.0f}, 30);
    Label(*panel, "Price", price, kCentre, {0.0f, 15.0f}, {560.0f, 50.0f}, 30);
    buy = MakeButton(*panel, "BuyButton", buyCaption, kCentre, {-130.0f, -65.0f}, {220.0f, 64.0f}, kBuy);
    close = MakeButton(*panel, "CloseButton", kClose, kCentre, {130.0f, -65.0f}, {220.0f, 64.0f});
    return panel;
}

// The gadgets on the driving screen: the air suspension's pad (in place of the engine-start button
// while open), nitro's charge and refill, smoke, horn, police lights, headlights; and the keys and
// gamepad controls that work them.
void AddGadgets(engine::Scene& scene, GameObject& canvas, game::PenomaticHandler& peno) {
    const JobPrices& prices = Prices(scene.engine());
    GameObject* controlsObject = scene.Find("DrivingControlsCanvas");
    // A scene may have no driving controls. The pointer is then null, the keys receive null, the
    // start button is not handed over, and the nitro part at the end is skipped; the other gadgets
    // are still made.
    auto* controls = controlsObject ? controlsObject->GetComponent<engine::DrivingControls>() : nullptr;
    auto* keys = canvas.AddComponent<game::DrivingKeys>();
    keys->Controls = controls;

    GameObject* column = Root(canvas, "Gadgets");
    peno.OpenAndClosePeno =
        MakeButton(*column, "OpenAndClosePeno", kPeno, kRight, {-20.0f, 190.0f}, {130.0f, 56.0f});
    keys->PenoButton = peno.OpenAndClosePeno;
    engine::Button* start =
        MakeButton(*column, "StartEngine", kStart, kRight, {-170.0f, 190.0f}, {130.0f, 56.0f});
    // The handler keeps the start button's object so that it can swap it with the pad, while the
    // driving controls below get the button itself.
    peno.StartEngine = start->gameObject();
    if (controls) controls->engineStartButton = start;
    GameObject* pad = Panel(*column, "PenoHandler", kBottom, {0.0f, 20.0f}, {480.0f, 170.0f}, kBar, false);
    peno.PenoHandler = pad;
    peno.PenoLeftCharge = ChargeBar(*pad, "PenoLeftCharge", kTop, {0.0f, -10.0f}, {440.0f, 14.0f},
                                    Color(0.3f, 0.8f, 1.0f, 1.0f));
    for (int i = 0; i < 6; ++i) {
        // Integer division gives three columns of two buttons. Buttons 0 and 1 stand at x = -155,
        // 2 and 3 at 0, 4 and 5 at 155; even numbers take the upper row, odd ones the lower.
        const float x = -155.0f + 155.0f * static_cast<float>(i / 2);
        const float y = i % 2 == 0 ? 20.0f : -45.0f;
        engine::Button* button = MakeButton(*pad, std::string("Peno") + std::to_string(i), kPadCaptions[i],
                                            kCentre, {x, y}, {145.0f, 56.0f});
        auto* handler = button->gameObject()->AddComponent<game::PenoButtonPressHandler>();
        handler->PenoHandler = &peno;
        // Captions go front up/down, rear up/down, both up/down: the handler's numbering.
        handler->PenoWhat = i;
        // Caption, handler number and key slot all use the same index. Reordering one without the
        // others would make a key or a button move the wrong part of the car.
        keys->PadButtons[static_cast<size_t>(i)] = button;
    }
    // Null only until RefillPanel fills them in. The bindings below dereference them, so they must
    // come after that call.
    engine::Button* buyPeno = nullptr;
    engine::Button* closePeno = nullptr;
    peno.ChargePenoPanel =
        RefillPanel(canvas, "ChargePenoPanel", kPenoEmpty, prices.penoRefill, kBuyCharge, buyPeno, closePeno);
    Bind(*buyPeno, peno, "RechargePeno");
    Bind(*closePeno, peno, "CloseChargePeno");

    engine::Button* horn = MakeButton(*column, "Horn", kHorn, kRight, {-20.0f, 125.0f}, {130.0f, 56.0f});
    // The horn must stay silent until it is pressed, not sound when the scene starts.
    horn->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    horn->gameObject()->AddComponent<game::Horn>()->Horns = HornClipIds();
    keys->HornButton = horn;
    engine::Button* lights =
        MakeButton(*column, "Lights", kLights, kRight, {-170.0f, 125.0f}, {130.0f, 56.0f});
    // Lights has no component of its own. The button calls the DrivingKeys method, so the
    // switching is kept in one place.
    Bind(*lights, *keys, "ToggleLights");
    engine::Button* police =
        MakeButton(*column, "PolicyLight", kPolice, kRight, {-20.0f, 60.0f}, {130.0f, 56.0f}, Color::White());
    auto* siren = police->gameObject()->AddComponent<engine::AudioSource>();
    siren->playOnAwake = false;
    // The siren repeats until something stops it, unlike the horn's source, which is left without
    // a loop.
    siren->loop = true;
    police->gameObject()->AddComponent<game::PolicyLightManager>()->PolicySiren = SirenClipIds();
    // This button is white, so its caption is turned black to stay readable. The check covers a
    // button made without a text.
    if (auto* caption = police->gameObject()->GetComponentInChildren<engine::Text>())
        caption->color = Color::Black();
    keys->PoliceButton = police;
    engine::Button* smoke = MakeButton(*column, "Doodza", kSmoke, kRight, {-170.0f, 60.0f}, {130.0f, 56.0f});
    smoke->gameObject()->AddComponent<game::DoodzaButtonPressHandler>();
    keys->SmokeButton = smoke;

    // Nitro's charge beside the nitro button, and its refill panel.
    if (!controlsObject) return;
    // NosCharge sits on the controls' canvas, not on the jobs' canvas, though its bar and panel
    // are made on the latter. Code for other gadgets must go above the return, or a scene without
    // controls would lose it.
    auto* nos = controlsObject->AddComponent<game::NosCharge>();
    nos->RccPlayerName = prices.nosRefill;
    nos->NosChargeBar = ChargeBar(*column, "NosCharge", {1.0f, 0.0f}, {-90.0f, 362.0f}, {90.0f, 10.0f},
                                  Color(1.0f, 0.5f, 0.1f, 1.0f));
    engine::Button* buyNos = nullptr;
    engine::Button* closeNos = nullptr;
    nos->ChargeNosPanel =
        RefillPanel(canvas, "ChargeNosPanel", kNosEmpty, prices.nosRefill, kBuyNos, buyNos, closeNos);
    Bind(*buyNos, *nos, "RechargeNos");
    Bind(*closeNos, *nos, "CloseChargeNos");
}

// Car 13's accessory roof bar, shown or hidden by the garage's toggle.
void AddAccessoryBar(engine::Engine& engine) {
    // The template is wrapped, not edited: the existing build function is kept, and a new template
    // under the same name calls it and then adds the bar. If car 13 is not registered yet, nothing
    // is added, so the cars must be registered earlier.
    const engine::Template* car = engine.FindTemplate("13");
    if (!car) return;
    // Copied out, and captured by value below, because registering the same name again may replace
    // the template that car points to, and the builder runs long after this function has returned.
    auto base = car->build;
    engine.RegisterTemplate(engine::Template{
        "13", [base](GameObject& root) {
            // The original build has to run first, since the roof height is measured on the
            // chassis it creates.
            base(root);
            // Used when the car has no Chassis object or the chassis has no renderer. Otherwise
            // the roof is the chassis height plus the top of its mesh, or plus half the height of
            // a plain shape: a chassis at 0.6 with a shape 1.0 high gives 1.1, and the bar sits at
            // 1.22.
            float roof = 1.4f;
            if (GameObject* chassis = root.Find("Chassis"))
                if (auto* body = chassis->GetComponent<engine::MeshRenderer>())
                    roof = chassis->transform()->localPosition().y +
                           (body->shape.mesh ? body->shape.mesh->boundsMax().y : body->shape.size.y * 0.5f);
            GameObject* bar = root.CreateChild("Taq");
            bar->transform()->SetLocalPosition({0.0f, roof + 0.12f, 0.3f});
            for (float x : {-0.55f, 0.55f}) {
                GameObject* rail = bar->CreateChild(x < 0.0f ? "LeftRail" : "RightRail");
                rail->transform()->SetLocalPosition({x, 0.0f, 0.0f});
                auto* mesh = rail->AddComponent<engine::MeshRenderer>();
                mesh->shape.kind = engine::MeshShape::Kind::Cube;
                mesh->shape.size = {0.08f, 0.08f, 1.6f};
                mesh->material()->SetColor(Color(0.12f, 0.12f, 0.13f, 1.0f));
            }
            GameObject* cross = bar->CreateChild("Cross");
            auto* mesh = cross->AddComponent<engine::MeshRenderer>();
            mesh->shape.kind = engine::MeshShape::Kind::Cube;
            // The rails' outer edges are at 0.55 + 0.04 = 0.59 on each side, so a width of 1.2
            // reaches 0.6 and just covers both.
            mesh->shape.size = {1.2f, 0.08f, 0.1f};
            mesh->material()->SetColor(Color(0.12f, 0.12f, 0.13f, 1.0f));
            // The controller is on the car's root, so it keeps working while the bar it toggles is
            // hidden.
            root.AddComponent<game::TaqController>()->Taq = bar;
        }});
}

// Follows the same round as the timed job, with police in place of the clock. Each pickup carries
// its own police start, and being caught leads to a retry panel instead of a prize.
void AddCargoJob(engine::Scene& scene, GameObject& canvas, game::PenomaticHandler& peno) {
    const JobPrices& prices = Prices(scene.engine());
    GameObject* jobObject = scene.CreateGameObject(game::CargoController::ObjectName);
    auto* job = jobObject->AddComponent<game::CargoController>();
    job->peno = &peno;
    // Found by name, so Register must already have registered the police car. The pickups below
    // take this same pointer.
    job->PoliceAiPrefab = scene.engine().FindTemplate(PoliceAITemplate);

    // The pickup panel: the OK loads the car (the point's own binding) and lights a delivery point.
    GameObject* pickup =
        Panel(canvas, "SendCargoPanel", kCentre, {0.0f, 60.0f}, {660.0f, 220.0f}, kPanel, false);
    Label(*pickup, "Text", kTakeLoad, kCentre, {0.0f, 45.0f}, {640.0f, 70.0f}, 26);
    engine::Button* ok =
        MakeButton(*pickup, "OkPanel", kOk, kCentre, {-130.0f, -55.0f}, {220.0f, 64.0f}, kBuy);
    engine::Button* close =
        MakeButton(*pickup, "ClosePanel", kClose, kCentre, {130.0f, -55.0f}, {220.0f, 64.0f});
    Bind(*ok, *job, "ActiveRandomGetCargo");

    // The prize panel: claiming pays, frees the car and starts the next run.
    game::CargoPrize* prize = AddPrizePanel(canvas, "PrizeCargoPanel", prices.cargoBase, prices.cargoPerKm,
                                            *job, "ActiveRandomSendCargo");

    // The catch indicator at the top, and the caught panel.
    GameObject* catchObject = Root(canvas, game::CatchPoliceUI::ObjectName);
    auto* catchUi = catchObject->AddComponent<game::CatchPoliceUI>();
    job->CatchUI = catchUi;
    GameObject* bar = Panel(*catchObject, "CatchSlider", kTop, {0.0f, -110.0f}, {420.0f, 24.0f},
                            Color(0.9f, 0.15f, 0.15f, 1.0f), false);
    catchUi->CatchSlider = bar->AddComponent<engine::Slider>();
    // The slider only displays the catch progress. Left interactable, it could be dragged by the
    // player.
    catchUi->CatchSlider->interactable = false;
    catchUi->Txt =
        Label(*catchObject, "Txt", kPoliceNear, kTop, {0.0f, -75.0f}, {420.0f, 40.0f}, 28)->gameObject();
    // Label takes no visibility argument here, so the text is switched off by hand to start hidden
    // like the other indicators.
    catchUi->Txt->SetActive(false);
    catchUi->RedPolice = Panel(*catchObject, "RedPolice", kTop, {-250.0f, -100.0f}, {50.0f, 50.0f},
                               Color(1.0f, 0.0f, 0.0f, 1.0f), false);
    catchUi->BluePolice = Panel(*catchObject, "BluePolice", kTop, {250.0f, -100.0f}, {50.0f, 50.0f},
                                Color(0.0f, 0.2f, 1.0f, 1.0f), false);
    GameObject* caught =
        Panel(*catchObject, "CatchedPolice", kCentre, {0.0f, 60.0f}, {560.0f, 220.0f}, kPanel, false);
    catchUi->CatchedPolice = caught;
    Label(*caught, "Text", kCaught, kCentre, {0.0f, 45.0f}, {520.0f, 60.0f}, 32);
    engine::Button* retry =
        MakeButton(*caught, "RetryButton", kAgain, kCentre, {0.0f, -55.0f}, {260.0f, 64.0f});
    // The retry goes through a method of its own, not through the one that follows a claimed
    // prize, because this run ended without a delivery.
    Bind(*retry, *job, "RetryCargo_When_CatchPolice");
    Switches(*retry, caught, nullptr);

    job->CargoSend = jobObject->CreateChild("CargoSend");
    job->CargoGet = jobObject->CreateChild("CargoGet");
    const glm::vec3 zoneSize{CityMap::RoadWidth, 4.0f, 18.0f};
    for (size_t i = 0; i < std::size(kPickups); ++i) {
        const Spot& s = kPickups[i];
        GameObject* point =
            Zone(*job->CargoSend, "Pickup" + std::to_string(i), {s.x, 0.6f, s.z}, zoneSize, kPickupColour);
        GameObject* spawn = point->CreateChild("PoliceSpawnPoint");
        // A world position, as the parent point already stands at the pickup. For the pickup at z
        // = -400 the police start at -480, still 20 short of the crossing at -500, so both are on
        // the same stretch of road. A distance of 100 or more would put them on the crossing or
        // beyond it.
        spawn->transform()->SetPosition({s.x - CityMap::LaneOffset, 0.6f, s.z - kPoliceBehind});
        auto* place = point->AddComponent<game::SendPlace>();
        place->SendCargoPanel = pickup;
        place->OkPanel = ok;
        place->ClosePanel = close;
        place->PoliceAIPrefab = job->PoliceAiPrefab;
        place->PoliceSpawnPoint = spawn;
        // Switched off after everything is filled in, so the point is complete by the time the job
        // activates it.
        point->SetActive(false);
    }
    // The pickup size with x and z swapped, because deliveries lie on east-west roads.
    const glm::vec3 dropSize{18.0f, 4.0f, CityMap::RoadWidth};
    for (size_t i = 0; i < std::size(kDeliveries); ++i) {
        const Spot& s = kDeliveries[i];
        GameObject* point =
            Zone(*job->CargoGet, "Delivery" + std::to_string(i), {s.x, 0.6f, s.z}, dropSize, kDeliveryColour);
        auto* place = point->AddComponent<game::GetPlace>();
        place->PrizeCargoPanel = prize->gameObject();
        place->peno = &peno;
        point->SetActive(false);
    }
}

}  // namespace

void CityJobs::Register(engine::Engine& engine) {
    // Read and checked before anything is registered, so a bad file stops the start with nothing
    // half installed.
    engine::Result<JobPrices> prices = LoadJobPrices(JobPricesFile());
    if (!prices) throw std::runtime_error("job prices: " + prices.error());
    // If a JobData already exists its prices are replaced, so a repeated call never adds a second
    // system that Prices might not find.
    if (auto* data = engine.GetSystem<JobData>())
        data->prices = *prices;
    else
        engine.AddSystem<JobData>().prices = *prices;
    RegisterPoliceCarTemplate(engine);
    game::CityFuel::Install(engine);
    game::NosCharge::InstallHooks(engine);
    AddAccessoryBar(engine);
}

namespace {

// The canvas of a map's gadgets and jobs: the air suspension's handler on its root (it carries the
// job panels: the pickups read the chosen rear height), the not-enough notice and the wallet.
game::PenomaticHandler& MakeCanvas(engine::Scene& scene) {
    // Returns the handler and not the canvas, since callers need both and can reach the canvas
    // through gameObject(). The scene owns the two of them.
    GameObject* canvasObject = scene.CreateGameObject("JobsCanvas");
    ScreenCanvas(*canvasObject, 5);
    auto* peno = canvasObject->AddComponent<game::PenomaticHandler>();
    peno->RccPlayerName = Prices(scene.engine()).penoRefill;
    AddNotices(*canvasObject);
    GameObject* wallet = Panel(*canvasObject, "Dollar", kTopRight, {-130.0f, -20.0f}, {240.0f, 56.0f}, kBar);
    wallet->AddComponent<game::Dollar>()->MoneyText =
        Label(*wallet, "MoneyText", "", kCentre, {}, {220.0f, 50.0f}, 30);
    return *peno;
}

}  // namespace

// The job builders store only the handler's address, so its buttons and panels can be filled in
// last, by AddGadgets. The canvas must come first because everything else hangs on it.
void CityJobs::Build(engine::Scene& scene) {
    game::PenomaticHandler& peno = MakeCanvas(scene);
    GameObject& canvas = *peno.gameObject();
    AddCargoJob(scene, canvas, peno);
    AddTimedCargoJob(scene, canvas, peno);
    AddFuelStations(scene, canvas);
    AddRepair(scene, canvas);
    AddGadgets(scene, canvas, peno);
}

// Still needs the prices from Register, since the two refill panels show them.
void CityJobs::BuildGadgets(engine::Scene& scene) {
    game::PenomaticHandler& peno = MakeCanvas(scene);
    AddGadgets(scene, *peno.gameObject(), peno);
}

}  // namespace content
