#pragma once

#include <string>

#include "content/shared/player_progress.h"
#include "engine/core/date_time.h"
#include "session/layer.h"

// Seasons of 28 days, counted in UTC. Every time before the first belongs to it.
namespace cindervale::session {

inline constexpr int SeasonXpPerLevel = 100;

/// The season experience that each deed earns.
struct SeasonXpFor {
  static constexpr int Kill = 1;
  static constexpr int Upgrade = 8;
  static constexpr int Skin = 10;
  static constexpr int FishDraw = 10;
  static constexpr int MineRun = 15;
  static constexpr int Mission = 25;
};

std::string SeasonIdFor(Instant at);
Instant SeasonEndFor(Instant at);

/// Moves the record into the season of `now`, which starts it from nothing. True if it changed; the caller saves.
/// It never goes back to an earlier season, so a wrong clock neither wipes the pass nor pays its tiers twice.
bool EnsureSeasonState(PlayerProgress& progress, Instant now);
bool HasSeasonVipPass(const PlayerProgress& progress, Instant now);

/// From 1.
int SeasonLevel(const PlayerProgress& progress);
/// From 0 to 1.
float SeasonLevelProgress(const PlayerProgress& progress);

/// Nothing without the post-launch features.
void RecordExpansionKill(PlayerProgress& progress);
void ClearMissions(PlayerProgress& progress);

}  // namespace cindervale::session
