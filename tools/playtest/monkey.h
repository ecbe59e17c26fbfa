#pragma once

#include "engine/core/random.h"
#include "playtest/simulation.h"

namespace cindervale::playtest {

/// Taps, holds, drags and presses back at random for so long, mostly on things that answer.
void MonkeyAround(Simulation& simulation, RandomSource& random, double seconds);

}  // namespace cindervale::playtest
