#pragma once

#include "game/boot/Dollar.h"
#include "tests/content/drive/DriveGame.h"

namespace jobstest {

using drivetest::BuildGarageWithMapButtons;

/// The City's jobs are played as the map content builds them, without the game's rules installed
/// (no stored settings applied at start), no traffic unless asked.
struct JobsGame : drivetest::DriveGame {
    explicit JobsGame(int traffic = 0, int seed = 7) : DriveGame(traffic, seed, drivetest::GameRules::Left) {}
};

}  // namespace jobstest
