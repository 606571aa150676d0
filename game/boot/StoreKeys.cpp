/*
 * Holds a constant table that ties each listed store key to its value type, to the form it is
 * stored in and to a short note on its meaning. All hands out the whole table and Find looks up
 * one row, both without copying. The notes carry the value codes, which differ from key to key:
 * traffic is 1 for on, while car damage is 0 for on, and drift handling is 2 in the city but 1 on
 * the mountain map.
 */
#include "game/boot/StoreKeys.h"

namespace game {
namespace {

using K = StoreKeys;
using Kind = StoreKeys::Kind;
using Where = StoreKeys::Where;

// Short names that keep each table row on one line. The kind is not always what the note suggests:
// several on/off choices, such as LRealTime and TrafficState, are Int rows holding 0 or 1, while
// SkidMark is a Bool row.
constexpr Kind I = Kind::Int, F = Kind::Float, B = Kind::Bool, T = Kind::Text;
// In the table, EP marks the reward counters and no other rows. The rows marked P include the
// captured screen size and the player's name, and Bank is among those marked E.
constexpr Where E = Where::Encrypted, P = Where::Plain, EP = Where::Both;

// clang-format off
constexpr StoreKeys::Row kAll[] = {
    {K::Bank,                 I, E,  "money (15,000 at the first run)"},
    {K::CAR_Selected,         I, E,  "catalogue index of the chosen car"},
    {K::NissanBar,            B, E,  "car 13's accessory bar switched on"},
    {K::AirportUnlocked,      B, E,  "the airport map is bought"},
    {K::FirstInit,            B, E,  "the first-run defaults are written"},

    {K::Graphic,              I, E,  "quality level 0, 2 or 5"},
    {K::ScreenReso,           I, E,  "full-screen resolution choice"},
    {K::CameraFar,            F, E,  "camera far plane 150, 250 or 500"},
    {K::ParticleEffects,      B, E,  "particle effects on"},
    {K::SkidMark,             B, E,  "skid marks on"},
    {K::LRealTime,            I, E,  "real-time sun 1 on, 0 off"},
    {K::TrafficState,         I, E,  "traffic 1 on, 0 off"},
    {K::TrafficMuch,          I, E,  "number of traffic cars 5, 15 or 25"},
    {K::TrafficDis,           I, E,  "traffic spawn distance 100, 200 or 300"},
    {K::ControlWith,          I, E,  "driving controls 1 tilt, 2 buttons, 3 wheel"},
    {K::Gear,                 I, E,  "gear shifting 1 by hand, 2 automatic"},
    {K::GearCar,              I, E,  "the car's own gearbox 1 by hand, 0 automatic"},
    {K::Pedal,                I, E,  "pedals 1 drag, 2 normal"},
    {K::Sensor,               F, E,  "tilt sensitivity"},
    {K::MenuVol,              F, E,  "menu music volume 0..1"},
    {K::EffectVol,            F, E,  "sound effect volume 0..1"},
    {K::MusicVol,             F, E,  "player's music volume 0..1"},
    {K::DamageState,          I, E,  "car damage 0 on, 1 off"},
    {K::DamagePower,          I, E,  "damage randomisation 0-2"},
    {K::DamageProxy,          I, E,  "damage radius 0-2"},
    {K::DamageInterplate,     I, E,  "maximum damage 0-2"},

    {K::RaceMode,             I, E,  "city handling 1 normal, 2 drift"},
    {K::ChalosRaceMode,       I, E,  "mountain handling 0 normal, 1 drift"},
    {K::PenoCharge,           F, E,  "air suspension charge 0..1"},
    {K::NosCharge,            F, E,  "nitro charge 0..1"},
    {K::CurrentParkLevel,     I, E,  "parking level reached"},
    {K::ParkingHelpBox,       B, E,  "the parking help box was acknowledged"},

    {K::DRIC,                 I, EP, "reward: driving controls started (chance), goal 50"},
    {K::OCC,                  I, EP, "reward: city entered, goal 100"},
    {K::OAC,                  I, EP, "reward: airport entered, goal 100"},
    {K::SPLC,                 I, EP, "reward: parking level 30 reached, goal 1"},
    {K::TCC,                  I, EP, "reward: cargo prizes, goal 20"},
    {K::HANC,                 I, EP, "reward: driving controls started (chance), goal 50"},
    {K::LOPC,                 I, EP, "reward: police shaken off, goal 80"},
    {K::FICC,                 I, EP, "reward: repairs bought, goal 20"},
    {K::ONMC,                 I, EP, "reward: car 22 owned, goal 1"},
    {K::USNC,                 I, EP, "reward: nitro used, goal 80"},

    {K::ScreenFirstRun,       I, P,  "1 once the native screen size was captured"},
    {K::OriginalX,            I, P,  "native screen width at the first run"},
    {K::OriginalY,            I, P,  "native screen height at the first run"},
    {K::AssetBundleBuildCode, I, P,  "build code of the downloaded map bundle"},
    {K::DR,                   I, P,  "money paid by drifting since the drift scene started"},
    {K::ISsetName,            I, P,  "1 once the player entered a name"},
    {K::PlayerName,           T, P,  "the player's chosen name"},
    {K::DriveCamera,          I, P,  "driving view 0 chase, 1 hood, 2 cockpit, 3 orbit"},
};
// clang-format on

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and its rows come
// in the order written above.
std::span<const StoreKeys::Row> StoreKeys::All() {
    return kAll;
}

// Compares the rows one after another and returns the first exact match, so a second row for the
// same key would never be found. An unlisted key gives null, which the caller must test before
// using the row. The pointer leads into the constant table and must not be freed.
const StoreKeys::Row* StoreKeys::Find(std::string_view key) {
    for (const Row& row : kAll)
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace game
