#pragma once

#include <string>

#include "content/offline_reward.h"
#include "content/play_games_leaderboard_scores.h"
#include "content/shared/player_progress.h"

namespace cindervale::content {

/// The live record and its file, for the main thread. Only a bad balance table throws; other failures are logged.
/// A file that cannot be read is never replaced until its bytes have been set aside.
class LocalSaveService {
 public:
  /// Reads the file, grants the offline reward and saves. There is always a live record afterwards.
  static void Load();
  /// Reads the file again, without an offline reward. False leaves the live record as it was.
  static bool Reload();
  /// Normalises the live record, stamps `LastSeenUtc` and writes it.
  static bool Save();
  /// True while the last save was refused because the record outgrew what the game reads back.
  static bool LastSaveWasTooLarge();
  /// Starts the player over. False leaves the live record as it was.
  static bool ResetToDefaults();

  /// False before the first load.
  static bool HasData();
  /// The same object from the first load on, though reloads and resets rewrite it. Throws before the first load.
  static PlayerProgress& Data();
  /// What the start-up load granted, for the popup to show.
  static const OfflineReward& PendingOfflineReward();
  /// Where the start-up load set aside a save that it could not read (anything at the file's place that is not a plain
  /// file included), for the screen to tell the player; "" when it set none aside.
  static const std::string& SetAsideSave();
  /// Only progress that has reached the file is reported to the games service.
  static PlayGamesLeaderboardScores LastSavedPlayGamesScores();
  static std::string SaveFilePath();
  /// Whether a save has ever reached the file. Never throws.
  static bool HasSaveFile();

  static OfflineReward CalculateOfflineReward(const PlayerProgress& data, Instant now) {
    return OfflineRewardCalculator::Calculate(data, now);
  }

  /// Forgets everything without saving.
  static void ResetRuntimeState();
};

}  // namespace cindervale::content
