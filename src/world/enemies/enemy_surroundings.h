#pragma once

#include "engine/core/handle.h"
#include "world/effects/effect_surroundings.h"

namespace cindervale::world {

class SoftLaunchBattleView;

/// What an enemy uses of the battle around it, given by whoever spawns it: what an effect uses, and the battle view.
/// Any of them may be missing or go away, and the enemy then does without: no numbers, bars or flat picture without the
/// view, no sound without the audio, and without a live camera it faces and lunges straight down the road.
struct EnemySurroundings : EffectSurroundings {
  Handle<SoftLaunchBattleView> view;
};

}  // namespace cindervale::world
