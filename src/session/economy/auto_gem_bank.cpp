/*
 * Credits gems by comparing the wall clock with a saved stamp, so no timer has to run. The stamp
 * marks the moment up to which time has been paid. Accrue moves it forward, Collect runs Accrue
 * and then empties the bank into the player's gems, and SecondsUntilNext only reads it.
 */
#include "session/economy/auto_gem_bank.h"

#include <algorithm>

#include "engine/core/format.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/core/time_stamps.h"

namespace cindervale::session {
namespace {

constexpr Duration TimePerGem{TicksPerMinute / AutoGemBank::GemsPerMinute};

/// None when the stamp is unreadable or the clock was set back behind it.
std::optional<Duration> TimeSinceLastCredit(const PlayerProgress& progress, Instant now) {
  const auto last = TryParseUtc(progress.LastAutoGemUtc);
  if (!last || *last > now) return std::nullopt;
  return now - *last;
}

}  // namespace

void AutoGemBank::StartClock() {
  PlayerProgress& progress = _state.Progress();
  if (!progress.AutoGemUnlocked || !progress.LastAutoGemUtc.empty()) return;
  progress.LastAutoGemUtc = UtcNowText();
  _state.Saver.SaveExpansion();
}

void AutoGemBank::Accrue() {
  PlayerProgress& progress = _state.Progress();
  if (!progress.AutoGemUnlocked) return;

  const Instant now = WallClock::UtcNow();
  const auto elapsed = TimeSinceLastCredit(progress, now);
  // Without a usable stamp, or with a full bank, nothing is earned and the stamp restarts at now,
  // so time spent at the cap is not paid later. The min also trims a saved amount above the cap.
  if (!elapsed || progress.AutoGemBank >= Capacity) {
    progress.AutoGemBank = std::min(progress.AutoGemBank, Capacity);
    progress.LastAutoGemUtc = now.ToString();
    return _state.Saver.MarkDirty();
  }

  const std::int64_t earned = elapsed->Ticks / TimePerGem.Ticks;
  // The stamp stays as it is, so calls seconds apart still add up to a whole gem.
  if (earned < 1) return;
  // The smaller value is picked in 64 bits before the cast, so a very long absence cannot overflow
  // the int.
  const auto added = static_cast<int>(std::min<std::int64_t>(earned, Capacity - progress.AutoGemBank));
  progress.AutoGemBank += added;
  // A begun minute carries over, but time spent against the cap does not.
  const Duration carried = earned > added ? Duration{} : *elapsed - TimePerGem * added;
  // After 150 seconds with room for both gems, added is 2 and carried is 30 seconds, so the new
  // stamp lies 30 seconds before now.
  progress.LastAutoGemUtc = (now - carried).ToString();
  _state.Saver.MarkDirty();
  _state.NotifyState();
}

bool AutoGemBank::Collect() {
  if (!_state.Progress().AutoGemUnlocked) return _state.Toasts.Refuse("광고 제거 상품을 구매하면 사용할 수 있어요");

  Accrue();
  const int gems = _state.Progress().AutoGemBank;
  if (gems <= 0) return _state.Toasts.Refuse("아직 모인 다이아가 없습니다");

  const bool saved = _state.Saver.Commit("금고를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.AutoGemBank = 0;
    Credit(progress.Gems, gems);
  });
  if (saved) _state.Toasts.Announce(Sfx::PiggyBank, Format("금고 · 다이아 +{0}", gems), ToastColor::Reward);
  return saved;
}

int AutoGemBank::SecondsUntilNext() const {
  const PlayerProgress& progress = _state.Progress();
  if (!progress.AutoGemUnlocked || progress.AutoGemBank >= Capacity) return 0;

  const Duration elapsed = TimeSinceLastCredit(progress, WallClock::UtcNow()).value_or(Duration{});
  // At 150 seconds elapsed the remainder is 30, which leaves 30. The result runs from 60 down to
  // 1.
  return static_cast<int>(TimePerGem.Ticks / TicksPerSecond - elapsed.Ticks % TimePerGem.Ticks / TicksPerSecond);
}

}  // namespace cindervale::session
