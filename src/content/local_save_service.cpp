#include "content/local_save_service.h"

#include <optional>
#include <utility>

#include "content/save/progress_json.h"
#include "content/save/save_file.h"
#include "content/soft_launch_content.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"
#include "engine/io/preferences.h"

namespace cindervale::content {
namespace {

/// Where the record was kept before it had a file.
constexpr std::string_view LegacyPreference = "Cindervale.SoftLaunch.v1";

struct State {
  std::optional<PlayerProgress> data;
  OfflineReward pendingOfflineReward;
  PlayGamesLeaderboardScores lastSavedScores;
  std::string setAsideSave;
  SaveFile file;
  bool lastSaveTooLarge = false;
} state;

/// Both are empty for a blank text.
struct Reading {
  std::optional<PlayerProgress> record;
  std::string_view quarantineReason;
};

template <class TextSource>
Reading ReadRecord(TextSource source) {
  // A bad balance table must not pass for a bad save.
  SoftLaunchContent::EnsureInitialized();
  try {
    const std::string text = source();
    if (IsBlank(text)) return {};
    std::optional<PlayerProgress> record = ReadProgressJson(text);
    if (!record) return {std::nullopt, "parse"};
    record->Normalize();
    return {std::move(record), {}};
  } catch (const std::exception& error) {
    Log::Warning(std::string("유저 데이터를 읽지 못했습니다: ") + error.what());
    return {std::nullopt, "read"};
  }
}

/// `setAside` is where the file went if it could not be read, and "" otherwise.
std::optional<PlayerProgress> ReadSaveFile(std::string& setAside) {
  Reading reading = ReadRecord(SaveFile::Read);
  if (reading.quarantineReason.empty()) {
    state.file.MarkReadable();
    setAside.clear();
  } else {
    setAside = state.file.Quarantine(reading.quarantineReason);
  }
  return std::move(reading.record);
}

/// A save that died while taking the file's place leaves a whole temporary file, and the file damaged or gone.
std::optional<PlayerProgress> RecoverUnfinishedSave() {
  Reading reading = ReadRecord([] { return SaveFile::ReadUnfinished().value_or(""); });
  if (reading.record) state.file.KeepUnfinished();
  return std::move(reading.record);
}

PlayerProgress NewRecord() {
  PlayerProgress record;
  record.Normalize();
  return record;
}

/// Makes the record the live one if it can be saved, and otherwise changes nothing.
bool Adopt(PlayerProgress record, const OfflineReward& reward = {}) {
  std::optional<PlayerProgress> previous = std::exchange(state.data, std::move(record));
  if (LocalSaveService::Save()) {
    state.pendingOfflineReward = reward;
    return true;
  }
  if (previous) state.data = std::move(previous);
  return false;
}

/// The record goes live whether or not it can be saved, but its offline reward only if it can.
bool StartWith(std::optional<PlayerProgress> stored) {
  state.data = stored ? *std::move(stored) : NewRecord();
  state.pendingOfflineReward = {};

  const OfflineReward reward = OfflineRewardCalculator::Calculate(*state.data, WallClock::UtcNow());
  PlayerProgress rewarded = *state.data;
  OfflineRewardCalculator::Apply(rewarded, reward);
  return Adopt(std::move(rewarded), reward);
}

void DeleteLegacySave() {
  Preferences::DeleteKey(LegacyPreference);
  Preferences::Flush();
}

void StartWithLegacySave() {
  const std::string legacy = Preferences::GetString(LegacyPreference);
  Reading reading = ReadRecord([&] { return std::string(legacy); });
  if (!reading.quarantineReason.empty())
    state.setAsideSave = SaveFile::QuarantineText(legacy, reading.quarantineReason);
  const bool isPreserved = reading.quarantineReason.empty() || !state.setAsideSave.empty();
  if (StartWith(std::move(reading.record)) && isPreserved && !legacy.empty()) DeleteLegacySave();
}

}  // namespace

void LocalSaveService::Load() {
  const bool hasFile = SaveFile::Exists();
  state.setAsideSave.clear();
  std::optional<PlayerProgress> stored = hasFile ? ReadSaveFile(state.setAsideSave) : std::nullopt;
  if (!stored) stored = RecoverUnfinishedSave();
  if (stored || hasFile) {
    StartWith(std::move(stored));
  } else {
    StartWithLegacySave();
  }
}

bool LocalSaveService::Reload() {
  if (!SaveFile::Exists()) return false;
  std::string setAside;
  std::optional<PlayerProgress> stored = ReadSaveFile(setAside);
  if (!stored && HasData()) {
    // Setting the file aside may have taken it away, and a crash must not find the player without one.
    if (!SaveFile::Exists()) Save();
    return false;
  }
  return Adopt(stored ? *std::move(stored) : NewRecord());
}

bool LocalSaveService::Save() {
  if (!HasData()) return false;
  PlayerProgress& data = *state.data;
  const std::string lastSeen = data.LastSeenUtc;
  try {
    data.Normalize();
    data.LastSeenUtc = WallClock::UtcNow().ToString();
    state.file.Write(WriteProgressJson(data));
    state.lastSavedScores = PlayGamesLeaderboardScores::FromProgress(data);
    state.lastSaveTooLarge = false;
    return true;
  } catch (const std::exception& error) {
    data.LastSeenUtc = lastSeen;
    state.lastSaveTooLarge = dynamic_cast<const SaveTooLarge*>(&error) != nullptr;
    Log::Error(std::string("유저 데이터 저장 실패: ") + error.what());
    return false;
  }
}

bool LocalSaveService::ResetToDefaults() {
  if (!Adopt(NewRecord())) return false;
  DeleteLegacySave();
  return true;
}

bool LocalSaveService::HasData() { return state.data.has_value(); }

PlayerProgress& LocalSaveService::Data() {
  if (!HasData()) throw InvalidOperationError("The player's record has not been loaded.");
  return *state.data;
}

const OfflineReward& LocalSaveService::PendingOfflineReward() { return state.pendingOfflineReward; }
const std::string& LocalSaveService::SetAsideSave() { return state.setAsideSave; }
bool LocalSaveService::LastSaveWasTooLarge() { return state.lastSaveTooLarge; }
PlayGamesLeaderboardScores LocalSaveService::LastSavedPlayGamesScores() { return state.lastSavedScores; }
std::string LocalSaveService::SaveFilePath() { return SaveFile::Path(); }
bool LocalSaveService::HasSaveFile() { return SaveFile::Exists(); }
void LocalSaveService::ResetRuntimeState() { state = {}; }

}  // namespace cindervale::content
