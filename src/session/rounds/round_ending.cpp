/*
 * Closes a finished round and decides what follows. A win in the main mode waits, saves the next
 * stage or round and starts it, behind a cover if the stage changes; a win in a side mode is
 * settled by that mode before the main round resumes. A timeout goes to the active side mode, or
 * else restarts the main round without touching the saved progress.
 */
#include "session/rounds/round_ending.h"

#include "content/lan.h"
#include "content/shared/player_progress.h"
#include "ports/publisher_analytics.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/play_games/in_app_review_policy.h"
#include "session/rounds/main_rounds.h"
#include "session/rounds/stage_transition.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

constexpr Seconds PauseAfterLastKill{0.55};
constexpr Seconds PauseAfterSideModeReward{1.15};
constexpr Seconds PauseAfterTimeout{1.8};

void EnterNextStage(PlayerProgress& progress) {
  Credit(progress.Stage, 1);
  progress.Round = 1;
  // Compared after the stage has moved on: with a limit of 12, the step from 11 to 12 sets it to
  // 0, while the step from 10 to 11 keeps it.
  if (progress.Stage >= progress.BoostUntilStage) progress.BoostUntilStage = 0;
}

}  // namespace

void RoundEnding::ResolveRoundTimeout() {
  if (!_state.Round.IsRunning() || _state.Round.Time > 0) return;
  if (SideMode* const mode = _rounds.ActiveSideMode()) return mode->OnTimeUp();

  PublisherAnalytics::EndRound("lose");
  _state.Host.StartRoutine(RestartAfterTimeout());
}

Routine RoundEnding::CompleteRound() {
  // Looked up once, before the waits, so that the rules in force at the last kill also settle the
  // round and choose the path after it.
  SideMode* const mode = _rounds.ActiveSideMode();
  if (!mode) PublisherAnalytics::EndRound("win");
  _state.Round.Close();
  co_await PauseAfterLastKill;

  if (!mode) co_return AdvanceMainRound();
  mode->SettleClear();
  co_await PauseAfterSideModeReward;
  _rounds.BeginMainRound();
}

Routine RoundEnding::RestartAfterTimeout(Sfx sound, std::string_view lastWord) {
  // A round still held by a transition is neither closed nor restarted by this routine.
  if (_state.Round.Transitioning) co_return;
  _state.Round.Close();
  _state.Toasts.Announce(sound, "시간 초과 · 라운드 재시작", ToastColor::Failure);
  co_await PauseAfterTimeout;

  if (!lastWord.empty()) _state.Toasts.ShowQuietly(lastWord, ToastColor::Notice);
  _rounds.BeginMainRound();
}

void RoundEnding::AdvanceMainRound() {
  // A cover that was accepted but then reports false starts the saved round again, with no
  // advance.
  const auto afterCover = [this](bool covered) { covered ? CompleteMainRoundAdvance(true) : _rounds.BeginMainRound(); };
  // Only a boss round asks for the cover. If it is refused, the callback does not run, so the
  // advance has to happen here directly.
  if (!IsBossRound(_state) || !_transition.BeginStageTransitionCover(afterCover)) CompleteMainRoundAdvance(false);
}

void RoundEnding::CompleteMainRoundAdvance(bool wasCovered) {
  // This and the best stage are read before the commit. After a boss the commit sets the round
  // back to 1, and the question would then be answered for the new round.
  const bool isStageTransition = IsBossRound(_state);
  const int bestBefore = _state.Progress().MaxStage;
  GameAudio::Play(isStageTransition ? Sfx::StageClear : Sfx::RoundClear);

  // A failed save leaves the stage and round as they were, so the same round is played again.
  const bool saved = _state.Saver.Commit("라운드 진행을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    isStageTransition ? EnterNextStage(progress) : Credit(progress.Round, 1);
    progress.RecordBestProgress();
  });

  const PlayerProgress& progress = _state.Progress();
  if (saved) {
    if (isStageTransition) {
      _state.Toasts.ShowQuietly(Lan::Format("Toast.StageEntered", progress.Stage), ToastColor::Notice);
    } else {
      _state.Toasts.ShowQuietly(Format("ROUND {0}", progress.Round), ToastColor::Round);
    }
    if (IReviewPrompt* const prompt = _state.ReviewPrompt()) prompt->RecordCompletedRound();
  }

  const bool milestone =
      InAppReviewPolicy::IsPositiveStageMilestone(bestBefore, progress.Stage, isStageTransition, saved);
  // The reveal is begun while the argument is worked out, so its hold is in place before the new
  // round is opened. Without a cover or a successful reveal the argument is false, and the new
  // round starts unheld.
  _rounds.BeginMainRound(wasCovered && _transition.BeginStageTransitionReveal(milestone));
}

}  // namespace cindervale::session
