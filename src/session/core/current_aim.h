#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "session/layer.h"

namespace cindervale::session {

/// What the crosshair rests on.
struct CurrentAim {
  /// The id of a point that the player holds.
  static constexpr ObjectId ManualTargetId = -2'147'483'647;

  /// An enemy's id, or `ManualTargetId`.
  ObjectId targetId = 0;
  /// On the straight road, before the bend is applied.
  Vec3 worldPoint{};
};

}  // namespace cindervale::session
