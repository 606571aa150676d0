#pragma once

#include <array>
#include <string_view>

namespace content {

/// One sound effect of the garage: the EffectSounds field it fills, its generated clip id and
/// what the frontend should synthesise for it.
struct EffectClip {
    std::string_view field;
    std::string_view id;
    std::string_view sound;
};

/// Every generated effect clip of the garage, in one place: the settings screen's builder gives
/// them to EffectSounds, and the frontend synthesises each id.
inline constexpr std::array<EffectClip, 12> EffectClips = {{
    {"SprayRim", "gen:spray-short", "a short hiss of a spray can"},
    {"SprayBody", "gen:spray-long", "a long hiss of a spray can, with a rattle at the start"},
    {"ChangeRing", "gen:wrench", "three quick ratchet clicks of a wrench"},
    {"ButtonClick", "gen:click", "a soft interface click"},
    {"Fixer", "gen:drill", "a short rising whine of a power screwdriver"},
    {"Decal", "gen:sticker", "a sticker peeled off and pressed on"},
    {"NewCarUnlocked", "gen:fanfare", "a short bright fanfare of three rising notes"},
    {"InstallNitro", "gen:nitro", "a pressurised hiss ending in a metal clank"},
    {"InstallBackfire", "gen:backfire", "two sharp exhaust pops"},
    {"UpgradeMotor", "gen:motor-rev", "an engine revving up once and falling back"},
    {"UpgradeGearbox", "gen:gear-shift", "a mechanical clunk of a gear lever"},
    {"UpgradeBrake", "gen:brake", "a short squeal of brakes"},
}};

}  // namespace content
