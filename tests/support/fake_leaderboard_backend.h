/*
 * Plays an online leaderboard in memory. Each request first passes through one shared coroutine,
 * which notes the call, waits while a hold is on and then throws the scripted failure if there is
 * one. Only after that does the request return or change the data, so a failed rename leaves the
 * profile as it was.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "ports/online_leaderboard_backend.h"

namespace cindervale::test {

/// A leaderboard that answers at once, unless told to hold or to fail.
class FakeLeaderboardBackend final : public session::IOnlineLeaderboardBackend {
 public:
  /// Such as "signin", "submit 12-3", "ranks top", "ranks around" and "rename 나비".
  std::vector<std::string> calls;
  session::OnlineProfile profile{"user", "고양이"};
  std::vector<session::RankingEntry> rows;

  void FailNextWith(std::exception_ptr failure) { _failure = std::move(failure); }
  void FailNextWith(const char* code) {
    FailNextWith(std::make_exception_ptr(session::OnlineLeaderboardException(code)));
  }
  /// Calls wait from now until `Release`.
  void Hold() { _hold.emplace(); }
  // Empties the hold before completing it, so that a call made by a resumed one goes straight
  // through. Throws `std::bad_optional_access` if nothing is held.
  void Release() { std::exchange(_hold, std::nullopt).value().Complete(); }

  engine::Task<session::OnlineProfile> SignInAsync() override {
    co_await Call("signin");
    co_return profile;
  }

  engine::Task<session::OnlineProfile> SubmitAsync(int stage, int round) override {
    co_await Call(engine::Format("submit {0}-{1}", stage, round));
    co_return profile;
  }

  engine::Task<std::vector<session::RankingEntry>> GetRanksAsync(bool aroundMe) override {
    co_await Call(aroundMe ? "ranks around" : "ranks top");
    co_return rows;
  }

  engine::Task<> ChangeNicknameAsync(std::string nickname) override {
    co_await Call("rename " + nickname);
    profile.Nickname = nickname;
  }

 private:
  engine::Task<> Call(std::string description) {
    calls.push_back(std::move(description));
    if (_hold) co_await _hold->GetTask();
    // Looked at after the wait, so a failure set during a hold still hits the waiting call. It is
    // cleared as it is thrown and hits one call only.
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
  }

  std::exception_ptr _failure;
  std::optional<engine::CompletionSource<>> _hold;
};

}  // namespace cindervale::test
