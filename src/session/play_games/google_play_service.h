#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "ports/completion.h"
#include "ports/play_services_bridge.h"
#include "session/core/companions.h"
#include "session/play_games/play_games_sync_policies.h"
#include "session/play_games/review_history.h"

namespace cindervale::session {

struct PlayServicesAction;

enum class PlayGamesConnection : int { Unsupported, Connecting, Connected, Disconnected, NotConfigured };

/// Sign-in, achievements, the games screens and the in-app review. It sits on the session's node. Where the platform
/// has no games service it stays `Unsupported` and refuses everything.
class GooglePlayService final : public Component, public IReviewPrompt {
 public:
  /// Set before the first scene by a platform that has a games service. It throws rather than answer null.
  static inline std::function<std::shared_ptr<IPlayServicesBridge>()> BridgeFactory;
  static void ResetStatics();
  static bool IsSupported() { return static_cast<bool>(BridgeFactory); }

  PlayGamesConnection Connection() const { return _connection; }
  /// Signing in, reviewing or opening a games screen.
  bool IsBusy() const { return IsConnecting() || _reviewInFlight || _gamesUiRequested; }
  bool IsReviewInFlight() const { return _reviewInFlight; }

  /// True if a sign-in began. Only a manual one may show the player anything.
  bool Authenticate(bool manual);
  /// These sign in first if need be. Only when they answer true is `finished` called, with whether the screen opened.
  bool ShowAchievements(Completion finished) { return ShowGamesUi(true, std::move(finished)); }
  bool ShowLeaderboards(Completion finished) { return ShowGamesUi(false, std::move(finished)); }

  void RecordCompletedRound() override;
  bool TryRequestReview(std::function<void()> finished) override;

 private:
  using Argument = IPlayServicesBridge::Argument;

  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnDisable() override;
  void OnDestroy() override { _bridge.reset(); }

  bool IsConnecting() const { return _connection == PlayGamesConnection::Connecting; }
  bool IsInForeground() const { return !_paused && _focused; }
  /// Null while the node has no session.
  const IGameSession* Game() const { return dynamic_cast<const IGameSession*>(_game.Get()); }
  static bool OtherPlatformUiBusy();

  bool CallNative(std::string_view method, std::initializer_list<Argument> arguments);
  std::string PollNative(std::string_view method, int id);
  Routine AwaitResult(const PlayServicesAction& action, int id, std::string& result);
  Routine AwaitSignIn(int id);

  bool CanSync() const;
  template <class Policy, class Submitted>
  void SettleSync(Policy& policy, const Submitted& submitted, std::string_view result, int generation);
  void TrySyncAchievements();
  Routine UnlockAchievements(int id, int bits);

  bool ShowGamesUi(bool achievements, Completion finished);
  Routine OpenGamesUi(int id, bool achievements);
  void FinishGamesUi(bool opened);

  /// Apart from a review being in flight already.
  bool IsSafeForReview() const;
  Routine RunReview(int id);
  Routine AwaitReviewSheet(int id);
  void FinishReview();

  static inline int _nextRequestId = 0;

  /// The component on the node that is the `IGameSession`.
  Handle<Component> _game;
  std::shared_ptr<IPlayServicesBridge> _bridge;
  bool _paused = false;
  bool _focused = true;

  PlayGamesConnection _connection = PlayGamesConnection::Unsupported;
  /// Of the latest sign-in or review.
  int _requestId = 0;
  /// Counts finished sign-ins, so that what an earlier account accepted is not credited to a later one.
  int _authenticationGeneration = 0;
  bool _refreshAuthentication = false;

  PlayGamesAchievementPolicy _achievementSync;
  int _achievementRequestId = 0;
  bool _achievementsInFlight = false;

  /// Nothing submits scores: the game has a ranking of its own. Disabling still cancels this id on the platform.
  int _scoreRequestId = 0;

  int _gamesUiRequestId = 0;
  bool _gamesUiRequested = false;
  double _nextGamesUiOpen = 0;
  Completion _gamesUiFinished;

  ReviewHistory _reviewHistory;
  bool _reviewInFlight = false;
  std::function<void()> _reviewFinished;
};

}  // namespace cindervale::session
