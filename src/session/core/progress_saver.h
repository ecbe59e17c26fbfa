#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "session/layer.h"

namespace cindervale::content {
struct PlayerProgress;
}

namespace cindervale::session {

struct SessionState;

/// The record and its unsaved state at one moment.
struct ProgressSnapshot {
  std::shared_ptr<const PlayerProgress> Progress;
  bool WasDirty = false;
  double AutosaveTimer = 0;
};

/// Carries the live record to the save file: at once and all-or-nothing for a command, a little later for small change.
class ProgressSaver {
 public:
  static constexpr double AutosaveIntervalSeconds = 5;

  explicit ProgressSaver(SessionState& session) : _session(session) {}

  /// Makes the change and saves it. If the save fails the change is undone and the message shown.
  bool Commit(std::string_view failureMessage, const std::function<void(PlayerProgress&)>& change);

  /// The steps of a commit, for a command that has to take them apart.
  ProgressSnapshot CaptureProgressSnapshot() const;
  void RestoreProgressSnapshot(const ProgressSnapshot& snapshot);
  bool SaveExpansionOrRollback(const ProgressSnapshot& snapshot, std::string_view failureMessage);
  /// Saves, and undoes the changes since the snapshot without a word if that fails.
  bool SaveOrRestore(const ProgressSnapshot& snapshot);

  /// These three keep the record as it is when they fail, for the autosave to try again after its interval.
  bool SaveSilently();
  /// Tells the player of a failure.
  bool SaveProgress();
  /// Has the screen refreshed.
  bool SaveExpansion();

  /// The record has changed, and the autosave is soon enough.
  void MarkDirty() { _progressDirty = true; }
  /// The record is what the file holds.
  void MarkClean();
  /// Shows the failure once when the record has grown too large to save, as no command may save for a while.
  void UpdateAutosave(double unscaledDelta);

 private:
  void WaitToRetry();

  SessionState& _session;
  bool _progressDirty = false;
  double _autosaveTimer = 0;
  /// The autosave has shown that the record is too large to save, and waits for a save to succeed before it does again.
  bool _toldSaveTooLarge = false;
};

}  // namespace cindervale::session
