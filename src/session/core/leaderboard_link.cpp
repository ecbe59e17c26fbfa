/*
 * Runs two flows against the ranking service: a timed one that saves the record and then submits
 * its `MaxStage` and `MaxRound`, and a nickname change that the caller awaits. The service's
 * `Changed` event comes back here, refreshes the screen and may overwrite the record's nickname.
 * Until `InitializeLeaderboard` has made the service, both flows return at once.
 */
#include "session/core/leaderboard_link.h"

#include "content/shared/player_progress.h"
#include "engine/core/time.h"
#include "session/core/session_state.h"

namespace cindervale::session {
namespace {

/// What the server calls a player who has no name yet.
constexpr std::string_view PlaceholderNickname = "UNKNOWN";

}  // namespace

void LeaderboardLink::InitializeLeaderboard() {
  const auto& factory = OnlineLeaderboardService::BackendFactory;
  _service = std::make_unique<OnlineLeaderboardService>(factory ? factory() : nullptr);
  _service->Changed.Subscribe(_state.WhileAlive([this] { OnLeaderboardChanged(); }));
  TickLeaderboard();
}

void LeaderboardLink::TickLeaderboard() {
  if (!_service || _leaderboardSyncPending || Time::UnscaledNow() < _nextLeaderboardSync) return;
  // The next try is booked before the save, so a failed save also waits the full 30 seconds
  // instead of repeating its toast on every tick.
  _nextLeaderboardSync = Time::UnscaledNow() + SyncIntervalSeconds;
  if (!_state.Saver.SaveProgress()) return;

  _leaderboardSyncPending = true;
  const PlayerProgress& progress = _state.Progress();
  _service->SyncAsync(progress.MaxStage, progress.MaxRound, true).WhenDone(_state.WhileAlive([this] {
    _leaderboardSyncPending = false;
  }));
}

Task<bool> LeaderboardLink::ChangeNicknameAsync(std::string nickname) {
  if (!_service) co_return false;

  // The session may be destroyed during the wait, so after it nothing of this object may be
  // touched until the handle has been checked.
  const Handle<Component> session = _state.Host;
  const Task<bool> change = _service->ChangeNicknameAsync(std::move(nickname));
  const bool changed = co_await change;
  if (!session) co_return false;
  if (!changed) co_return _state.Toasts.Fail(_service->NicknameError());

  _state.Toasts.Show("닉네임을 변경했습니다", ToastColor::Success);
  co_return true;
}

void LeaderboardLink::OnLeaderboardChanged() {
  _state.NotifyState();
  if (!_service->Profile()) return;

  const std::string& nickname = _service->Profile()->Nickname;
  if (nickname.empty() || nickname == PlaceholderNickname || nickname == _state.Progress().Nickname) return;
  _state.Progress().Nickname = nickname;
  _state.Saver.SaveProgress();
}

}  // namespace cindervale::session
