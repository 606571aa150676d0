#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"

namespace game {

class DATA;

/// What one car wears: every per-car customisation key of the store with the value the car
/// shows when the key (or the flag that goes with it) was never written.
struct CustomisationRecord {
    int policyLightBar = 0;
    int ring = 0;  ///< 0: stock wheels
    int ghabPelak = 0;
    int spoiler = 0;
    int farmoonCover = 0;
    int emojiDash = 0;  ///< 0: no figure
    int avizAyneh = 0;
    /// Plate digits d1..d7 (slots 0, 1, 3, 4, 5, 6, 7) and the letter (slot 2).
    std::array<int, 7> pelakDigits{};
    int pelakLetter = 0;
    int activatePelak = 0;  ///< non-zero: plates removed
    engine::Color bodyColor{1, 1, 1, 1};
    engine::Color rimColor{1, 1, 1, 1};
    engine::Color spoilerColor{1, 1, 1, 1};
    engine::Color interiorColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color headLightColor{1, 1, 1, 1};
    engine::Color doodzaColor{1, 1, 1, 1};
    engine::Color neonColor{0, 0, 0, 1};
    engine::Color windowColor{0, 0, 0, 0.5f};
    float frontSuspension = 0.5f;
    float rearSuspension = 0.5f;
    float frontCamber = 0.0f;
    float rearCamber = 0.0f;
    int decal = 0;
    engine::Color decalColor{1, 1, 1, 1};
    int egzoz = 0;  ///< 0: stock exhaust
    int bokselBand = 0;
    int hood = 0;
    int roof = 0;
    int behindWindowSprite = 0;
    int bodyCube = 0;
    float bodyReflect = 0.3f;  ///< a stored 0 reads as 0.3
    /// Headlight colour timer: owned and switched on, alternating, seconds per colour (>= 0.1).
    bool headLightTimerOwned = false;
    int headLightTimerActive = 0;
    bool headLightFlasher = false;
    float headLightTimerDuration = 0.1f;

    /// The record of car `car` from the store; `carObjectName` chooses the stock paint.
    static CustomisationRecord Read(const DATA& data, int car, std::string_view carObjectName);
    /// Paint of a car whose body was never painted, by its object name ("23(Clone)" is yellow).
    static engine::Color DefaultBodyColor(std::string_view carObjectName);

    /// The shortest headlight colour period (s).
    static constexpr float MinTimerDuration = 0.1f;
    /// Strength a stored reflection strength of 0 stands for.
    static constexpr float DefaultReflect = 0.3f;
};

}  // namespace game
