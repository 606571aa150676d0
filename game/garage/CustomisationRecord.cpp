/*
 * Turns the stored keys of one car into a complete CustomisationRecord that can be applied without
 * looking at the store again. Read starts from a record holding the declared defaults and
 * overwrites it field by field: integers are taken as stored, while colours and suspension or
 * camber values count only when their companion flag is set. Floats pass through a finiteness
 * check on the way, so a damaged number ends up as a default and not in a material or the
 * suspension. The stock paint is the one default that depends on the car, and it comes from the
 * object name.
 */
#include "game/garage/CustomisationRecord.h"

#include <cmath>
#include <string>

#include "game/boot/DATA.h"

namespace game {
namespace {

// A stored float that is not a finite number reads as the default.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// One bad channel rejects the whole colour: a stored (1, NaN, 0, 1) gives the complete fallback,
// not a mix of stored and default channels.
engine::Color FiniteColor(const engine::Color& c, const engine::Color& fallback) {
    const bool ok = std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
    return ok ? c : fallback;
}

}  // namespace

// The match is exact and includes the "(Clone)" suffix, so "13(Clone)" is blue while plain "13"
// falls through to white, as does an unlisted name.
engine::Color CustomisationRecord::DefaultBodyColor(std::string_view name) {
    if (name == "13(Clone)") return engine::Color::Blue();
    if (name == "8(Clone)") return engine::Color::Red();
    if (name == "10(Clone)") return engine::Color::Gray();
    if (name == "11(Clone)") return engine::Color::Black();
    if (name == "20(Clone)") return engine::Color::Cyan();
    if (name == "21(Clone)" || name == "23(Clone)") return engine::Color::Yellow();
    return engine::Color::White();
}

CustomisationRecord CustomisationRecord::Read(const DATA& data, int car, std::string_view carObjectName) {
    CustomisationRecord r;
    auto key = [car](std::string_view suffix) { return DATA::CarKey(car, suffix); };
    auto integer = [&](std::string_view suffix) { return data.GetInt(key(suffix)); };
    // The flag tells "never painted" from "painted with the value the store returns for an absent
    // key"; without it the value key is not even read.
    auto colour = [&](std::string_view flag, std::string_view value, const engine::Color& fallback) {
        return data.GetBool(key(flag)) ? FiniteColor(data.GetColor(key(value)), fallback) : fallback;
    };
    auto number = [&](std::string_view flag, std::string_view value, float fallback) {
        return data.GetBool(key(flag)) ? Finite(data.GetFloat(key(value)), fallback) : fallback;
    };

    // No range check happens here. List indices are checked later, when Customizeation_V3 picks
    // the entry to show.
    r.policyLightBar = integer(DATA::Option_PolicyLight);
    r.ring = integer(DATA::Option_Ring);
    r.ghabPelak = integer(DATA::Option_GhabPelak);
    r.spoiler = integer(DATA::Option_Spoiler);
    r.farmoonCover = integer(DATA::Option_FarmoonCover);
    r.emojiDash = integer(DATA::Option_EmojiDash);
    r.avizAyneh = integer(DATA::Option_AvizAyneh);
    // Key suffixes count from 1 and suffix 3 belongs to the letter, so the digits skip it:
    // pelakDigits[2] is read from suffix 4.
    constexpr int digitSlots[] = {1, 2, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < r.pelakDigits.size(); ++i)
        r.pelakDigits[i] = data.GetInt(DATA::CarKey(car, DATA::Option_Pelak, digitSlots[i]));
    r.pelakLetter = data.GetInt(DATA::CarKey(car, DATA::Option_Pelak, 3));
    r.activatePelak = integer(DATA::Option_ActivePelak);

    r.bodyColor = colour(DATA::Option_BodyColored, DATA::Option_BodyColor, DefaultBodyColor(carObjectName));
    r.rimColor = colour(DATA::Option_RimColored, DATA::Option_RimColor, r.rimColor);
    r.spoilerColor = colour(DATA::Option_SpoilerColored, DATA::Option_SpoilerColor, r.spoilerColor);
    r.interiorColor = colour(DATA::Option_InteriorColored, DATA::Option_InteriorColor, r.interiorColor);
    r.headLightColor = colour(DATA::Option_HeadLightColored, DATA::Option_HeadLightColor, r.headLightColor);
    r.doodzaColor = colour(DATA::Option_DoodzaColored, DATA::Option_DoodzaColor, r.doodzaColor);
    r.neonColor = colour(DATA::Option_NeonColored, DATA::Option_NeonColor, r.neonColor);
    r.windowColor = colour(DATA::Option_WindowColored, DATA::Option_WindowColor, r.windowColor);

    r.frontSuspension =
        number(DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension, r.frontSuspension);
    r.rearSuspension =
        number(DATA::Option_RearSuspensionChanged, DATA::Option_RearSuspension, r.rearSuspension);
    r.frontCamber = number(DATA::Option_FrontCamberChanged, DATA::Option_FrontCamber, r.frontCamber);
    r.rearCamber = number(DATA::Option_RearCamberChanged, DATA::Option_RearCamber, r.rearCamber);

    r.decal = integer(DATA::Option_Decals);
    r.decalColor = colour(DATA::Option_DecalsColored, DATA::Option_DecalsColor, r.decalColor);
    r.egzoz = integer(DATA::Option_Egzoz);
    r.bokselBand = integer(DATA::Option_BokselBand);
    r.hood = integer(DATA::Option_Hoods);
    r.roof = integer(DATA::Option_Roofs);
    r.behindWindowSprite = integer(DATA::Option_BehindWindowSprite);
    r.bodyCube = integer(DATA::Option_BodyCubeValue);
    // A non-finite strength first becomes 0 and then, like a stored 0, becomes DefaultReflect: NaN
    // gives 0.3, while 0.05 stays 0.05.
    const float reflect = Finite(data.GetFloat(key(DATA::Option_BodyReflectValue)), 0.0f);
    r.bodyReflect = reflect == 0.0f ? DefaultReflect : reflect;

    r.headLightTimerOwned = data.GetBool(DATA::CarKey(car, DATA::Option_HeadLightTimer, 0));
    r.headLightTimerActive = data.GetInt(DATA::CarKey(car, DATA::Option_HeadLightTimerActive, 0));
    r.headLightFlasher = data.GetBool(DATA::CarKey(car, DATA::Option_HeadLightFlasher, 0));
    // Non-finite becomes 0 and is then raised to the minimum, so NaN, -2 and 0.04 all give 0.1,
    // and 0.5 is kept.
    const float duration = Finite(data.GetFloat(key(DATA::Option_HeadLightTimerDuration)), 0.0f);
    r.headLightTimerDuration = duration < MinTimerDuration ? MinTimerDuration : duration;
    return r;
}

}  // namespace game
