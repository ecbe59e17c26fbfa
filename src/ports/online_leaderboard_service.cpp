/*
 * Runs sign-in, score submission, ranking loads and nickname changes as coroutines over one
 * backend. The public class only forwards to a shared Client that holds the state. Each operation
 * waits for the gate, signs in if needed, does its work, releases the gate and then raises the
 * change event. Failures are caught on the way and become a message chosen by their code, and some
 * also end the session, so that the next operation signs in again.
 */
#include "ports/online_leaderboard_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/unicode.h"

namespace cindervale::session {
namespace {

using engine::Task;

// A code without a row, such as "NetworkError" or "UpdateCountMismatch", gets the fallback
// message.
constexpr std::pair<std::string_view, std::string_view> Messages[] = {
    {"VersionMismatch", "최신 버전으로 업데이트해 주세요"},
    {"Banned", "이용이 제한된 계정입니다"},
    {"UserDeleted", "삭제된 계정입니다"},
    {"DuplicatedLogin", "로그인이 만료되었습니다. 다시 시도해 주세요"},
    {"Unsupported", "이 플랫폼에서는 온라인 랭킹을 지원하지 않습니다"},
    {"NicknameDuplicate", "이미 사용 중인 닉네임입니다"},
    {"NicknameInvalid", "닉네임은 한글·영문·숫자 2~10자로 입력해 주세요"},
    {"LeaderboardBan", "랭킹 이용이 제한된 계정입니다"},
    {"ServerMaintenance", "서버 점검 중입니다. 잠시 후 다시 시도해 주세요"},
    {"ServerConfiguration", "서버 연결 설정을 확인해 주세요"},
    {"NicknameForbidden", "사용할 수 없는 닉네임입니다"},
    {"SignInFail", "게스트 로그인에 실패했습니다. 다시 시도해 주세요"},
};
constexpr std::string_view FallbackMessage = "서버에 연결하지 못했습니다. 다시 시도해 주세요";

std::string CodeOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OnlineLeaderboardException& keyed) {
    return keyed.Code();
  } catch (...) {
    return "NetworkError";
  }
}

bool EndsSession(std::string_view code) {
  return code == "SignInFail" || code == "DuplicatedLogin" || code == "UpdateCountMismatch";
}

}  // namespace

/// The service's state and work. Each operation holds on to it, so the service can go while one is waiting.
class OnlineLeaderboardService::Client : public std::enable_shared_from_this<Client> {
 public:
  explicit Client(std::shared_ptr<IOnlineLeaderboardBackend> backend) : _backend(std::move(backend)) {}

  // The local keepAlive lives in the coroutine's frame, so the Client outlasts every wait. The
  // failure is handled before the gate is released, so success and failure both reach the release.
  // Subscribers are told after it, and may start another operation without finding the gate still
  // held by this one.
  Task<> Sync(int stage, int round, bool submit) {
    const auto keepAlive = shared_from_this();
    co_await _gate.Take();
    try {
      co_await EnsureSession();
      if (submit) co_await SubmitIfNeeded(stage, round);
      // A sync that goes through takes back only what failed syncs and renames said: a failed load still stands.
      error = _loadError;
    } catch (...) {
      Fail(std::current_exception());
    }
    _gate.Release();
    RaiseChanged();
  }

  Task<> Refresh(bool aroundMe, int stage, int round, bool submit) {
    const auto keepAlive = shared_from_this();
    // Numbered before waiting for the gate. If refresh 2 is asked for while refresh 1 still waits,
    // 1 sees that it is no longer the latest, skips its load and passes the gate on.
    const unsigned revision = ++_refreshRevision;
    error.clear();
    _loadError.clear();
    isLoading = true;
    _rows.clear();
    _rowsAroundMe = aroundMe;
    RaiseChanged();

    co_await _gate.Take();
    if (IsLatest(revision)) co_await LoadRows(revision, aroundMe, stage, round, submit);
    _gate.Release();
    // An overtaken refresh leaves isLoading set, because the newer one is still to clear it.
    if (!IsLatest(revision)) co_return;
    isLoading = false;
    RaiseChanged();
  }

  Task<bool> ChangeNickname(std::string nickname) {
    // A second change is turned away rather than queued, and leaves the first one's state
    // untouched.
    if (isChangingNickname) co_return false;
    const auto keepAlive = shared_from_this();
    nicknameError.clear();
    isChangingNickname = true;
    RaiseChanged();

    bool accepted = false;
    co_await _gate.Take();
    try {
      co_await EnsureSession();
      co_await _backend->ChangeNicknameAsync(nickname);
      AdoptNickname(nickname);
      accepted = true;
    } catch (...) {
      Fail(std::current_exception());
      // Kept apart from the general error, which a later sync or refresh overwrites. This one
      // stands until the next change begins.
      nicknameError = error;
    }
    isChangingNickname = false;
    _gate.Release();
    RaiseChanged();
    co_return accepted;
  }

  const std::vector<RankingEntry>& Entries(bool aroundMe) const {
    // Static because a reference is returned: the view that is not loaded needs an empty list that
    // outlives the call.
    static const std::vector<RankingEntry> none;
    return aroundMe == _rowsAroundMe ? _rows : none;
  }

  engine::Event<> changed;
  std::optional<OnlineProfile> profile;
  bool isLoading = false;
  bool isChangingNickname = false;
  std::string error;
  std::string nicknameError;

 private:
  bool IsLatest(unsigned revision) const { return revision == _refreshRevision; }

  // Must run inside the caller's try block, since a missing backend is reported by throwing. The
  // flag is set only after the sign-in succeeds, so a failed one is tried again by the next
  // operation.
  Task<> EnsureSession() {
    if (!_backend) throw OnlineLeaderboardException("Unsupported");
    if (_signedIn) co_return;
    profile = co_await _backend->SignInAsync();
    _signedIn = true;
  }

  Task<> SubmitIfNeeded(int stage, int round) {
    // Pairs compare by stage first, then round. After (3, 5) was sent, (3, 5) and (2, 9) are
    // skipped, while (3, 6) and (4, 0) go out. The marks move only after the backend accepts, so a
    // failed submission can be sent again.
    if (std::pair(stage, round) <= std::pair(_submittedStage, _submittedRound)) co_return;
    profile = co_await _backend->SubmitAsync(stage, round);
    _submittedStage = stage;
    _submittedRound = round;
  }

  Task<> LoadRows(unsigned revision, bool aroundMe, int stage, int round, bool submit) {
    try {
      co_await EnsureSession();
      if (submit) co_await SubmitIfNeeded(stage, round);
      std::vector<RankingEntry> rows = co_await _backend->GetRanksAsync(aroundMe);
      // Asked again because a newer refresh may have cleared the rows for another view during the
      // waits above.
      if (IsLatest(revision)) _rows = std::move(rows);
    } catch (...) {
      if (IsLatest(revision)) {
        Fail(std::current_exception());
        // Remembered so that a later successful sync can put this message back instead of clearing
        // it.
        _loadError = error;
      }
    }
  }

  // Follows a successful EnsureSession, which has filled the profile; value() would throw on an
  // empty one. The loaded rows are patched too, so the list shows the new name without another
  // load.
  void AdoptNickname(const std::string& nickname) {
    profile.value().Nickname = nickname;
    for (RankingEntry& row : _rows) {
      if (row.IsPlayer) row.Nickname = nickname;
    }
  }

  /// Shows the failure's message, and forgets the session if the failure ended it.
  void Fail(const std::exception_ptr& failure) {
    const std::string code = CodeOf(failure);
    if (EndsSession(code)) _signedIn = false;
    error = MessageFor(code);
  }

  // A subscriber that throws must not leave an operation half done.
  void RaiseChanged() {
    engine::Guarded([this] { changed.Raise(); });
  }

  std::shared_ptr<IOnlineLeaderboardBackend> _backend;
  engine::AsyncGate _gate;
  // Separate from the profile, which stays readable after a failure has ended the session.
  bool _signedIn = false;
  int _submittedStage = 0;
  int _submittedRound = 0;
  unsigned _refreshRevision = 0;
  bool _rowsAroundMe = false;
  std::vector<RankingEntry> _rows;
  /// What the latest refresh's failure said; empty while it runs and once it went through.
  std::string _loadError;
};

// Changed refers to the event inside the Client, so _client has to be declared, and thus
// initialised, before it.
OnlineLeaderboardService::OnlineLeaderboardService(std::shared_ptr<IOnlineLeaderboardBackend> backend)
    : _client(std::make_shared<Client>(std::move(backend))), Changed(_client->changed) {}

// Pending operations keep the Client alive and still raise the event. Clearing it here keeps them
// from calling subscribers after the service is gone.
OnlineLeaderboardService::~OnlineLeaderboardService() { Changed.Clear(); }

Task<> OnlineLeaderboardService::SyncAsync(int stage, int round, bool submit) {
  return _client->Sync(stage, round, submit);
}

Task<> OnlineLeaderboardService::RefreshAsync(bool aroundMe, int stage, int round, bool submit) {
  return _client->Refresh(aroundMe, stage, round, submit);
}

Task<bool> OnlineLeaderboardService::ChangeNicknameAsync(std::string nickname) {
  // Trimmed here once, so the name sent to the backend and the one shown afterwards are the same.
  return _client->ChangeNickname(std::string(engine::Trim(nickname)));
}

const std::vector<RankingEntry>& OnlineLeaderboardService::Entries(bool aroundMe) const {
  return _client->Entries(aroundMe);
}

const std::optional<OnlineProfile>& OnlineLeaderboardService::Profile() const { return _client->profile; }

bool OnlineLeaderboardService::IsLoading() const { return _client->isLoading; }

bool OnlineLeaderboardService::IsChangingNickname() const { return _client->isChangingNickname; }

const std::string& OnlineLeaderboardService::Error() const { return _client->error; }

const std::string& OnlineLeaderboardService::NicknameError() const { return _client->nicknameError; }

std::string OnlineLeaderboardService::MessageFor(std::string_view code) {
  const auto found = std::ranges::find(Messages, code, [](const auto& row) { return row.first; });
  return std::string(found == std::end(Messages) ? FallbackMessage : found->second);
}

}  // namespace cindervale::session
