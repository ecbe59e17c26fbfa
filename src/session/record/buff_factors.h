#pragma once

#include <string>

#include "session/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}

// What the two buffs make of the fight and the coins, read from the record on the wall clock.
namespace cindervale::session {

enum class BuffKind : int { Attack, Income };

inline constexpr float BuffMultiplier = 3;

/// Where the record keeps a buff: until when it runs, and whether it was bought for good.
struct BuffRecord {
  std::string PlayerProgress::*until;
  bool PlayerProgress::*permanent;
};

const BuffRecord& RecordOf(BuffKind kind);

bool IsBuffPermanent(const PlayerProgress& progress, BuffKind kind);
/// Of the timed buff alone, rounded up.
int BuffSecondsRemaining(const PlayerProgress& progress, BuffKind kind);
/// `BuffMultiplier` while the buff is permanent or has time left, else 1.
float BuffFactor(const PlayerProgress& progress, BuffKind kind);
/// What the income buff and the collections make of a kill's coins.
float ExpansionIncomeMultiplier(const PlayerProgress& progress);

}  // namespace cindervale::session
