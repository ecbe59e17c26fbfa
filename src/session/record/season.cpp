/*
 * Places a moment in a numbered 28-day season and keeps the record's season, experience and pass
 * in step with it. EnsureSeasonState does the move; the pass check works out the season in play
 * for itself, so an old pass lapses even before the record has moved.
 */
#include "session/record/season.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "session/core/counters.h"
#include "session/record/included_features.h"

namespace cindervale::session {
namespace {

constexpr Duration SeasonLength = Duration::FromDays(28);
constexpr std::string_view SeasonIdPrefix = "season_";

Instant SeasonEpochUtc() { return *Instant::FromCivil({.Year = 2026, .Month = 7, .Day = 30}); }

std::int64_t SeasonIndex(Instant at) {
  // Whole seasons since the epoch: day 27 gives 0 and day 28 gives 1. The maximum puts earlier
  // times in season 0.
  return std::max<std::int64_t>(0, (at - SeasonEpochUtc()).Ticks / SeasonLength.Ticks);
}

/// That of `now`, unless the clock has been set back behind the season that the record is in.
std::string SeasonInPlay(const PlayerProgress& progress, Instant now) {
  const std::string_view id = progress.SeasonId;
  const auto index = id.starts_with(SeasonIdPrefix) ? ParseInt64(id.substr(SeasonIdPrefix.size())) : std::nullopt;
  // An id without the prefix or a readable number gives an empty optional, which compares below
  // every index, so the clock's season is used. A record in season 3 stays there while the clock
  // says 2.
  return index > SeasonIndex(now) ? progress.SeasonId : SeasonIdFor(now);
}

void ClearSeason(PlayerProgress& progress) {
  ClearMissions(progress);
  progress.SeasonXp = 0;
  progress.SeasonRewardClaimMask = progress.SeasonPremiumRewardClaimMask = 0;
  progress.SeasonVipPurchased = false;
  progress.SeasonVipSeasonId.clear();
}

}  // namespace

std::string SeasonIdFor(Instant at) { return Format("{0}{1:D4}", SeasonIdPrefix, SeasonIndex(at)); }

Instant SeasonEndFor(Instant at) { return SeasonEpochUtc() + SeasonLength * (SeasonIndex(at) + 1); }

bool EnsureSeasonState(PlayerProgress& progress, Instant now) {
  std::string id = SeasonInPlay(progress, now);
  if (progress.SeasonId == id) return false;

  // A record that has known no season keeps what it has gathered.
  if (!progress.SeasonId.empty()) ClearSeason(progress);
  progress.SeasonId = std::move(id);
  // Has to follow both the clearing, which would take the season pass away again, and the new id,
  // which the grant copies into the pass.
  GrantIncludedFeatures(progress);
  return true;
}

bool HasSeasonVipPass(const PlayerProgress& progress, Instant now) {
  return progress.SeasonVipPurchased && progress.SeasonVipSeasonId == SeasonInPlay(progress, now);
}

// Experience of 250 is level 3, and SeasonLevelProgress then gives 0.5.
int SeasonLevel(const PlayerProgress& progress) { return progress.SeasonXp / SeasonXpPerLevel + 1; }

float SeasonLevelProgress(const PlayerProgress& progress) {
  return static_cast<float>(progress.SeasonXp % SeasonXpPerLevel) / SeasonXpPerLevel;
}

void RecordExpansionKill(PlayerProgress& progress) {
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return;
  Credit(progress.SeasonKills, 1);
  Credit(progress.SeasonXp, SeasonXpFor::Kill);
}

void ClearMissions(PlayerProgress& progress) {
  // Experience and claimed season rewards are left alone; ClearSeason resets those itself.
  progress.SeasonKills = progress.SeasonUpgrades = progress.SeasonFishDraws = 0;
  progress.SeasonMissionClaimMask = 0;
}

}  // namespace cindervale::session
