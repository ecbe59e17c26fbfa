/*
 * Connects the game to Google Play for sign-in, achievements, the games screens and the in-app
 * review. Each request takes a fresh id, starts a native method through the bridge, and is then
 * polled by a routine until it answers or its time runs out. The update loop signs in again after
 * a return to the game and sends achievements when nothing else is in the way. Disabling the
 * component stops the routines, so it cancels the requests and settles their flags and callbacks
 * itself.
 */
#include "session/play_games/google_play_service.h"

#include "content/developer_ui_policy.h"
#include "content/local_save_service.h"
#include "content/shared/player_progress.h"
#include "engine/core/exception_name.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "ports/in_app_purchase_service.h"
#include "ports/privacy_center_service.h"
#include "ports/rewarded_ad_service.h"

namespace cindervale::session {

/// The bridge's three methods for one thing it can do, and how long that may stay pending.
struct PlayServicesAction {
  // The start, result and cancel calls of one request share its id, which is how an answer is
  // matched to it.
  std::string_view start;
  std::string_view result;
  std::string_view cancel;
  // Real seconds, unaffected by the game's time scale.
  double timeoutSeconds;
};

namespace {

constexpr PlayServicesAction SignIn{"authenticate", "authenticationResult", "cancelAuthentication", 45};
constexpr PlayServicesAction Achievements{"unlockAchievements", "achievementUnlockResult", "cancelAchievementUnlock",
                                          20};
constexpr PlayServicesAction Scores{"submitScores", "scoresResult", "cancelScores", 20};
constexpr PlayServicesAction GamesUi{"showGamesUi", "gamesUiResult", "cancelGamesUi", 15};
constexpr PlayServicesAction Review{"prepareReview", "reviewResult", "cancelReview", 15};

// The one answer that keeps a routine polling; anything else ends the wait.
constexpr const char* Pending = "pending";
// Also stands for a bridge that is absent, gives no value or throws, so callers handle these like
// a native failure.
constexpr const char* Failed = "failed";

constexpr double PollSeconds = 0.2;
constexpr double GamesUiFocusWaitSeconds = 3;
constexpr double GamesUiCooldownSeconds = 2;
constexpr double ReviewForegroundSeconds = 120;

}  // namespace

void GooglePlayService::ResetStatics() {
  BridgeFactory = nullptr;
  _nextRequestId = 0;
  ReviewHistory::ResetStatics();
}

void GooglePlayService::OnStart() {
  _game = dynamic_cast<Component*>(GetNode().Get<IGameSession>());
  if (!IsSupported()) return;
  _reviewHistory.Load();
  Authenticate(false);
}

void GooglePlayService::OnUpdate() {
  // Returning here leaves the refresh flag set, so a sign-in that is due waits until the service
  // is free and in front.
  if (!IsInForeground() || IsBusy()) return;
  _reviewHistory.AddActiveTime(Time::UnscaledDelta());
  // The flag is cleared before the attempt, so one return to the game asks for one sign-in. If
  // that starts, the connection is no longer Connected and the sync below holds off.
  if (std::exchange(_refreshAuthentication, false)) Authenticate(false);
  TrySyncAchievements();
}

// The player may have signed in or out while away.
void GooglePlayService::OnPause(bool paused) {
  _paused = paused;
  if (!paused) _refreshAuthentication = true;
}

// Coming back may report both a resume and a focus; both only set the same flag, so they can lead
// to a single sign-in.
void GooglePlayService::OnFocus(bool focused) {
  _focused = focused;
  if (focused) _refreshAuthentication = true;
}

void GooglePlayService::OnDisable() {
  // Stopped routines never reach their own cancel and finish steps, which is why the rest of this
  // method does that work.
  StopAllRoutines();
  if (IsSupported()) {
    // Reviews and sign-ins both keep their id in _requestId, so it is given to both cancel
    // methods.
    CallNative(Review.cancel, {_requestId});
    CallNative(SignIn.cancel, {_requestId});
    CallNative(Scores.cancel, {_scoreRequestId});
    CallNative(GamesUi.cancel, {_gamesUiRequestId});
    CallNative(Achievements.cancel, {_achievementRequestId});
  }
  _achievementsInFlight = false;
  FinishGamesUi(false);
  // With its routine stopped, nothing else would take the connection out of Connecting.
  if (IsConnecting()) _connection = PlayGamesConnection::Disconnected;
  FinishReview();
}

bool GooglePlayService::OtherPlatformUiBusy() {
  return RewardedAdService::IsRequestInFlight() || PrivacyCenterService::IsRequestInFlight() ||
         InAppPurchaseService::IsPurchaseInFlight();
}

// The bridge

bool GooglePlayService::CallNative(std::string_view method, std::initializer_list<Argument> arguments) {
  try {
    // Created on first use. If that throws, _bridge stays empty and the next call tries again.
    if (!_bridge) _bridge = BridgeFactory();
    _bridge->Call(method, arguments);
    return true;
  } catch (...) {
    Log::Warning(Format("[GooglePlay] {0} unavailable: {1}", method, TypeNameOf(std::current_exception())));
    return false;
  }
}

std::string GooglePlayService::PollNative(std::string_view method, int id) {
  try {
    return _bridge ? _bridge->Poll(method, id).value_or(Failed) : Failed;
  } catch (...) {
    return Failed;
  }
}

Routine GooglePlayService::AwaitResult(const PlayServicesAction& action, int id, std::string& result) {
  const double deadline = Time::UnscaledNow() + action.timeoutSeconds;
  // Polls before looking at the clock, so there is at least one poll. On a timeout the result is
  // left as "pending", which lets a caller tell it from a real answer. The result is written by
  // reference, so the caller must keep the string alive while it waits.
  while ((result = PollNative(action.result, id)) == Pending && Time::UnscaledNow() < deadline) {
    co_await RealSeconds{PollSeconds};
  }
}

// Signing in

bool GooglePlayService::Authenticate(bool manual) {
  if (!IsSupported() || IsBusy()) return false;

  _connection = PlayGamesConnection::Connecting;
  _requestId = ++_nextRequestId;
  // The connection was set to Connecting above, so a start that fails has to put it back before
  // returning.
  if (!CallNative(SignIn.start, {_requestId, manual})) {
    _connection = PlayGamesConnection::Disconnected;
    return false;
  }
  StartRoutine(AwaitSignIn(_requestId));
  return true;
}

Routine GooglePlayService::AwaitSignIn(int id) {
  std::string result;
  co_await AwaitResult(SignIn, id, result);

  // Failures and timeouts both fall through to Disconnected.
  _connection = result == "connected"      ? PlayGamesConnection::Connected
                : result == "unconfigured" ? PlayGamesConnection::NotConfigured
                                           : PlayGamesConnection::Disconnected;
  // Only a timeout leaves a request open on the native side.
  if (result == Pending) CallNative(SignIn.cancel, {id});
  // Goes up on failed sign-ins too, so a sync begun before this answer can be recognised as
  // outdated.
  ++_authenticationGeneration;

  // It may be another account, so everything earned is sent again.
  if (_connection == PlayGamesConnection::Connected) {
    _achievementSync.ResetAuthentication();
  }
}

// Achievements

bool GooglePlayService::CanSync() const {
  return _connection == PlayGamesConnection::Connected && !IsBusy() && !DeveloperUiPolicy::CheatsEnabled() &&
         !OtherPlatformUiBusy();
}

void GooglePlayService::TrySyncAchievements() {
  if (_achievementsInFlight || !CanSync()) return;
  // Works from the scores last saved, not from progress that has yet to be saved.
  const int bits = _achievementSync.Pending(LocalSaveService::LastSavedPlayGamesScores(), Time::UnscaledNow());
  if (bits == 0) return;

  _achievementSync.Begin(Time::UnscaledNow());
  // Set before the routine starts, so the next update cannot send a second batch.
  _achievementsInFlight = true;
  _achievementRequestId = ++_nextRequestId;
  StartRoutine(UnlockAchievements(_achievementRequestId, bits));
}

template <class Policy, class Submitted>
void GooglePlayService::SettleSync(Policy& policy, const Submitted& submitted, std::string_view result,
                                   int generation) {
  // The result belongs to an earlier sign-in, so it counts neither as a success nor as a failure
  // for the present one.
  if (generation != _authenticationGeneration) return;
  result == "success" ? policy.Confirm(submitted) : policy.Failed(Time::UnscaledNow());
}

Routine GooglePlayService::UnlockAchievements(int id, int bits) {
  // Taken before the first wait, to be compared with the generation once the answer is in.
  const int generation = _authenticationGeneration;
  // A start that fails skips the wait and settles with this value.
  std::string result = Failed;
  const bool began = CallNative(Achievements.start, {id, bits});
  if (began) co_await AwaitResult(Achievements, id, result);

  SettleSync(_achievementSync, bits, result, generation);
  CallNative(Achievements.cancel, {id});
  _achievementsInFlight = false;
}

// The games screens

bool GooglePlayService::ShowGamesUi(bool achievements, Completion finished) {
  if (!IsSupported() || IsBusy() || !IsInForeground() || OtherPlatformUiBusy()) return false;
  if (Time::UnscaledNow() < _nextGamesUiOpen) return false;
  // Without a connection this starts a manual sign-in, and the routine below waits for it. A false
  // return leaves the completion uncalled.
  if (_connection != PlayGamesConnection::Connected && !Authenticate(true)) return false;

  _gamesUiRequested = true;
  _gamesUiFinished = std::move(finished);
  _gamesUiRequestId = ++_nextRequestId;
  StartRoutine(OpenGamesUi(_gamesUiRequestId, achievements));
  return true;
}

Routine GooglePlayService::OpenGamesUi(int id, bool achievements) {
  while (IsConnecting()) co_await NextFrame{};

  // The sign-in sheet gives the focus back a moment after it has answered.
  const double deadline = Time::UnscaledNow() + GamesUiFocusWaitSeconds;
  while (!IsInForeground() && Time::UnscaledNow() < deadline) co_await NextFrame{};

  std::string result = Failed;
  // Checked again because the sign-in may have failed, or other platform UI may have opened,
  // during the waits above.
  const bool began = _connection == PlayGamesConnection::Connected && IsInForeground() && !OtherPlatformUiBusy() &&
                     CallNative(GamesUi.start, {id, achievements});
  if (began) co_await AwaitResult(GamesUi, id, result);

  CallNative(GamesUi.cancel, {id});
  FinishGamesUi(result == "opened");
}

void GooglePlayService::FinishGamesUi(bool opened) {
  _gamesUiRequested = false;
  // The cooldown runs from the end of a request, whether or not the screen opened: one that ends
  // at 10 s blocks the next until 12 s.
  _nextGamesUiOpen = Time::UnscaledNow() + GamesUiCooldownSeconds;
  // Emptied before the call, so a later finish, such as the one in OnDisable, cannot run it twice.
  CompleteSafely(std::exchange(_gamesUiFinished, nullptr), opened);
}

// The review

void GooglePlayService::RecordCompletedRound() {
  if (IsSupported()) _reviewHistory.RecordCompletedRound();
}

bool GooglePlayService::IsSafeForReview() const {
  if (!IsInForeground() || IsConnecting() || _gamesUiRequested || OtherPlatformUiBusy()) return false;
  const IGameScreen* const screen = GetNode().Get<IGameScreen>();
  const IGameSession* const game = Game();
  return game && game->Mode() == RunMode::Main && screen && !screen->IsBlockingPopupOpen();
}

bool GooglePlayService::TryRequestReview(std::function<void()> finished) {
  if (!IsSupported() || _reviewInFlight || !IsSafeForReview()) return false;
  // Asked after the passing conditions, so an unsuitable moment does not begin an attempt.
  if (!_reviewHistory.TryBeginAttempt(Game()->Progress().HasCompletedEarlyTutorial)) return false;

  _reviewInFlight = true;
  _reviewFinished = std::move(finished);
  // Shares _requestId with signing in; IsSafeForReview has already ruled out a sign-in under way.
  _requestId = ++_nextRequestId;
  StartRoutine(RunReview(_requestId));
  return true;
}

Routine GooglePlayService::RunReview(int id) {
  // The frame's wait keeps the callback from running before TryRequestReview has returned.
  co_await NextFrame{};

  std::string result = Failed;
  const bool began = CallNative(Review.start, {id});
  if (began) co_await AwaitResult(Review, id, result);

  // Preparing takes a while, and the player may have opened something since.
  const bool launched = result == "ready" && IsSafeForReview() && CallNative("launchReview", {id});
  // The same id and result method now report on the sheet instead of the preparation.
  if (launched) co_await AwaitReviewSheet(id);

  CallNative(Review.cancel, {id});
  FinishReview();
}

/// The sheet takes the focus, so the time that the player spends on it does not count against it.
Routine GooglePlayService::AwaitReviewSheet(int id) {
  double foregroundSeconds = 0;
  while (PollNative(Review.result, id) == Pending && foregroundSeconds < ReviewForegroundSeconds) {
    co_await RealSeconds{PollSeconds};
    // Adds the nominal 0.2 s per poll, so the limit of 120 s is about 600 polls in the foreground;
    // time without focus adds nothing.
    if (IsInForeground()) foregroundSeconds += PollSeconds;
  }
}

void GooglePlayService::FinishReview() {
  _reviewInFlight = false;
  // Runs however the review ended and is not told the outcome. Taking it out first means that a
  // repeated finish finds nothing to call.
  if (const auto finished = std::exchange(_reviewFinished, nullptr)) Guarded(finished);
}

}  // namespace cindervale::session
