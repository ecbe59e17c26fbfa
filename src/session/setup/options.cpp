/*
 * Changes sound settings through the saver, and reloads the saved record on request. Each settings
 * command applies the sound afterwards from whatever the record then holds, whether or not the
 * save succeeded. A reload goes on to ResumeFromRecord, which also refreshes the weapon models and
 * begins the main round again.
 */
#include "session/setup/options.h"

#include "content/local_save_service.h"
#include "session/combat/combat.h"
#include "session/core/session_state.h"
#include "session/record/included_features.h"
#include "session/rounds/main_rounds.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {

void Options::ToggleBgm() { Toggle(&PlayerProgress::BgmEnabled, "배경음 설정을 저장하지 못했습니다"); }

void Options::ToggleSfx() { Toggle(&PlayerProgress::SfxEnabled, "효과음 설정을 저장하지 못했습니다"); }

void Options::RestoreDefaultSettings() {
  const bool saved = _state.Saver.Commit("환경 설정을 저장하지 못했습니다", [](PlayerProgress& progress) {
    progress.BgmEnabled = true;
    progress.SfxEnabled = true;
  });
  GameAudio::ApplySettings();
  if (saved) _state.Toasts.Show("기본 설정으로 복원했습니다", ToastColor::Success);
}

bool Options::ReloadProgress() {
  if (!LocalSaveService::Reload()) return _state.Toasts.Fail("저장된 데이터를 불러오지 못했습니다");

  _state.Saver.MarkClean();
  // Must follow MarkClean: a grant that changes the freshly loaded record makes it dirty again,
  // and the reverse order would lose that mark.
  if (GrantIncludedFeatures(_state.Progress())) _state.Saver.MarkDirty();
  ResumeFromRecord();
  _state.Toasts.Show("저장된 진행 상황을 불러왔습니다", ToastColor::Information);
  return true;
}

void Options::ResumeFromRecord() {
  GameAudio::ApplySettings();
  _combat.rig.RefreshWeaponModels();
  _rounds.BeginMainRound();
}

void Options::Toggle(bool PlayerProgress::*setting, std::string_view failureMessage) {
  _state.Saver.Commit(failureMessage, [&](PlayerProgress& progress) { progress.*setting = !(progress.*setting); });
  GameAudio::ApplySettings();
  // The value is read back from the record, so after a failed save the sound matches the setting
  // that is really in force, not the one asked for.
  GameAudio::Play(_state.Progress().*setting ? Sfx::ToggleOn : Sfx::ToggleOff);
}

}  // namespace cindervale::session
