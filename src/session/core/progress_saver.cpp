#include "session/core/progress_saver.h"

#include <string>

#include "content/local_save_service.h"
#include "ports/publisher_analytics.h"
#include "session/core/session_state.h"

namespace cindervale::session {
namespace {

constexpr const char* SaveFailedToast = "저장하지 못했습니다";

}  // namespace

bool ProgressSaver::Commit(std::string_view failureMessage, const std::function<void(PlayerProgress&)>& change) {
  const ProgressSnapshot snapshot = CaptureProgressSnapshot();
  change(_session.Progress());
  return SaveExpansionOrRollback(snapshot, failureMessage);
}

ProgressSnapshot ProgressSaver::CaptureProgressSnapshot() const {
  return {std::make_shared<const PlayerProgress>(_session.Progress()), _progressDirty, _autosaveTimer};
}

void ProgressSaver::RestoreProgressSnapshot(const ProgressSnapshot& snapshot) {
  PlayerProgress& progress = _session.Progress();
  progress = *snapshot.Progress;
  progress.Normalize();
  _autosaveTimer = snapshot.AutosaveTimer;
  _progressDirty = snapshot.WasDirty;
  _session.NotifyState();
}

bool ProgressSaver::SaveExpansionOrRollback(const ProgressSnapshot& snapshot, std::string_view failureMessage) {
  const bool saved = SaveOrRestore(snapshot);
  // Either way the operation goes by the name of its failure.
  PublisherAnalytics::RecordDiagnostic(saved ? "progress_save_succeeded" : "progress_save_rolled_back",
                                       std::string("operation=").append(failureMessage));
  return saved || _session.Toasts.Fail(failureMessage);
}

bool ProgressSaver::SaveOrRestore(const ProgressSnapshot& snapshot) {
  if (SaveExpansion()) return true;
  RestoreProgressSnapshot(snapshot);
  return false;
}

bool ProgressSaver::SaveSilently() {
  const bool saved = LocalSaveService::Save();
  saved ? MarkClean() : WaitToRetry();
  return saved;
}

bool ProgressSaver::SaveProgress() { return SaveSilently() || _session.Toasts.Fail(SaveFailedToast); }

bool ProgressSaver::SaveExpansion() {
  _session.NotifyState();
  return SaveSilently();
}

void ProgressSaver::MarkClean() {
  _toldSaveTooLarge = false;
  _progressDirty = false;
  _autosaveTimer = 0;
}

void ProgressSaver::WaitToRetry() {
  // A full disk stays full for a while, and a try on every frame would fill the log instead.
  _progressDirty = true;
  _autosaveTimer = 0;
}

void ProgressSaver::UpdateAutosave(double unscaledDelta) {
  if (!_progressDirty) return;
  _autosaveTimer += unscaledDelta;
  if (_autosaveTimer < AutosaveIntervalSeconds || SaveSilently()) return;
  // A record too large to save stays so until the player spends it down, and an idle player hears of nothing else.
  if (LocalSaveService::LastSaveWasTooLarge() && !_toldSaveTooLarge) {
    _toldSaveTooLarge = true;
    _session.Toasts.Fail(SaveFailedToast);
  }
}

}  // namespace cindervale::session
