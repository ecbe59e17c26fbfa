#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "session/layer.h"

namespace cindervale::session {

/// What the session tells the screen.
struct SessionEvents {
  /// Something the screen shows has changed. Late in the frame, at most once.
  Event<> StateChanged;
  /// The message is already in the player's language.
  Event<const std::string& /*message*/, Color> ToastRequested;
  /// After every shot.
  Event<> FireFeedback;
  /// An enemy's hit took this much off the round's clock; always above 0.
  Event<double /*seconds*/> TimePenaltyApplied;
  /// These three come after the result was saved.
  Event<int /*instanceId*/> WeaponDrawn;
  Event<int /*instanceId*/> FishDrawn;
  Event<int /*gemReward*/, int /*pendingBonusGems*/> ChallengeCleared;
};

}  // namespace cindervale::session
