/*
 * Draws reward rolls by hashing the player's id, a label and a running sequence number, so the
 * same record gives the same roll.
 */
#include "session/core/reward_roll.h"

#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "engine/core/unicode.h"

namespace cindervale::session {

std::uint32_t StableHash(std::string_view text) {
  constexpr std::uint32_t OffsetBasis = 2'166'136'261;
  constexpr std::uint32_t Prime = 16'777'619;

  std::uint32_t hash = OffsetBasis;
  for (const char16_t unit : ToUtf16(text)) hash = (hash ^ unit) * Prime;
  return hash;
}

int NextRewardInt(PlayerProgress& progress, std::string_view featureLabel, int exclusiveMax) {
  const int sequence = progress.RewardSequence;
  progress.RewardSequence = SaturatingAdd(sequence, 1);
  if (exclusiveMax < 2) return 0;

  // Hashes the number from before the increment: a record at 7 rolls with 7 and is left at 8. The
  // unsigned remainder cannot be negative.
  const std::uint32_t hash = StableHash(Format("{0}|{1}|{2}", progress.LocalUserId, featureLabel, sequence));
  return static_cast<int>(hash % static_cast<std::uint32_t>(exclusiveMax));
}

}  // namespace cindervale::session
