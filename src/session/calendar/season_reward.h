#pragma once

#include <optional>

#include "content/shared/enums.h"
#include "session/layer.h"

namespace cindervale::session {

enum class SeasonTrack : int { Free, Vip };

/// What one tier of a track pays: gems, or a single-shot weapon of a grade and no gems.
struct SeasonReward {
  int Gems = 0;
  std::optional<WeaponGrade> Weapon;
};

}  // namespace cindervale::session
