#pragma once

#include "session/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}

namespace cindervale::session {

class RewardedAds;
struct SessionState;

enum class BuffKind : int { Attack, Income };

inline constexpr float BuffMultiplier = 3;

bool IsBuffPermanent(const PlayerProgress& progress, BuffKind kind);
/// Of the timed buff alone, rounded up.
int BuffSecondsRemaining(const PlayerProgress& progress, BuffKind kind);
/// `BuffMultiplier` while the buff is permanent or has time left, else 1.
float BuffFactor(const PlayerProgress& progress, BuffKind kind);
/// What the income buff and the collections make of a kill's coins.
float ExpansionIncomeMultiplier(const PlayerProgress& progress);

/// Sells a few minutes of a buff for an ad. They run on the wall clock, also while the game is closed.
class Buffs {
 public:
  Buffs(SessionState& state, RewardedAds& ads) : _state(state), _ads(ads) {}

  void Activate(BuffKind kind);

 private:
  bool Grant(BuffKind kind);

  SessionState& _state;
  RewardedAds& _ads;
};

}  // namespace cindervale::session
