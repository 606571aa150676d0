#pragma once

#include <span>
#include <string_view>

namespace game {

/// The global keys of the store, one constant per key (named after it), used instead of its text;
/// the per-car keys are "CAR_" + car + one of DATA's fragments. Most go through DATA (encrypted);
/// a few are written straight into the platform store, and the reward keys are both: a progress
/// counter through DATA and, under the same text, a claimed flag in the platform store.
struct StoreKeys {
    // ---- Money, garage, unlocks ----
    static constexpr char Bank[] = "Bank";
    static constexpr char CAR_Selected[] = "CAR_Selected";
    static constexpr char NissanBar[] = "NissanBar";
    static constexpr char AirportUnlocked[] = "AirportUnlocked";
    static constexpr char FirstInit[] = "FirstInit";

    // ---- Settings screen ----
    static constexpr char Graphic[] = "Graphic";
    static constexpr char ScreenReso[] = "ScreenReso";
    static constexpr char CameraFar[] = "CameraFar";
    static constexpr char ParticleEffects[] = "ParticleEffects";
    static constexpr char SkidMark[] = "SkidMark";
    static constexpr char LRealTime[] = "LRealTime";
    static constexpr char TrafficState[] = "TrafficState";
    static constexpr char TrafficMuch[] = "TrafficMuch";
    static constexpr char TrafficDis[] = "TrafficDis";
    static constexpr char ControlWith[] = "ControlWith";
    static constexpr char Gear[] = "Gear";
    static constexpr char GearCar[] = "GearCar";
    static constexpr char Pedal[] = "Pedal";
    static constexpr char Sensor[] = "Sensor";
    static constexpr char MenuVol[] = "MenuVol";
    static constexpr char EffectVol[] = "EffectVol";
    static constexpr char MusicVol[] = "MusicVol";
    static constexpr char DamageState[] = "DamageState";
    static constexpr char DamagePower[] = "DamagePower";
    static constexpr char DamageProxy[] = "DamageProxy";
    static constexpr char DamageInterplate[] = "DamageInterplate";

    // ---- Driving ----
    static constexpr char RaceMode[] = "RaceMode";
    static constexpr char ChalosRaceMode[] = "ChalosRaceMode";
    static constexpr char PenoCharge[] = "PenoCharge";
    static constexpr char NosCharge[] = "NosCharge";
    static constexpr char CurrentParkLevel[] = "CurrentParkLevel";
    static constexpr char ParkingHelpBox[] = "ParkingHelpBox";

    // ---- Reward goals: a counter through DATA, a claimed flag (1) in the platform store ----
    static constexpr char DRIC[] = "DRIC";
    static constexpr char OCC[] = "OCC";
    static constexpr char OAC[] = "OAC";
    static constexpr char SPLC[] = "SPLC";
    static constexpr char TCC[] = "TCC";
    static constexpr char HANC[] = "HANC";
    static constexpr char LOPC[] = "LOPC";
    static constexpr char FICC[] = "FICC";
    static constexpr char ONMC[] = "ONMC";
    static constexpr char USNC[] = "USNC";

    // ---- Platform store only (not encrypted, not in the cloud snapshot) ----
    static constexpr char ScreenFirstRun[] = "ScreenFirstRun";
    static constexpr char OriginalX[] = "OriginalX";
    static constexpr char OriginalY[] = "OriginalY";
    static constexpr char AssetBundleBuildCode[] = "AssetBundleBuildCode";
    static constexpr char DR[] = "DR";
    static constexpr char ISsetName[] = "ISsetName";
    static constexpr char PlayerName[] = "PlayerName";
    static constexpr char DriveCamera[] = "DriveCamera";

    /// What a key holds.
    enum class Kind { Int, Float, Bool, Text };
    /// Where a key is kept: through DATA, straight in the platform store, or both (a reward).
    enum class Where { Encrypted, Plain, Both };
    /// One key of the table.
    struct Row {
        std::string_view key;
        Kind kind;
        Where where;
        std::string_view meaning;
    };
    /// Every key above, in the order above.
    static std::span<const Row> All();
    /// The row of a key, or null.
    static const Row* Find(std::string_view key);
};

}  // namespace game
