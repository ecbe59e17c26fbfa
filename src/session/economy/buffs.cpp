/*
 * Turns a watched ad into more time for a buff. Activate turns away a buff that is already
 * permanent and otherwise passes Grant to the shared ad step; Grant then commits the new end time
 * and announces it.
 */
#include "session/economy/buffs.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "session/core/session_state.h"
#include "session/core/time_stamps.h"
#include "session/economy/rewarded_ads.h"

namespace cindervale::session {
namespace {

constexpr Duration TimePerAd = Duration::FromMinutes(5);
constexpr Duration MostTimeBanked = Duration::FromMinutes(15);

struct BuffRules {
  RewardedAdPlacement placement;
  std::string_view failure;
  std::string_view success;
  Color color;
};

// Whatever is not Attack gets the income rules, so a further kind would need its own branch.
const BuffRules& RulesOf(BuffKind kind) {
  static constexpr BuffRules Attack{RewardedAdPlacement::AttackBuff, "공격력 버프를 저장하지 못했습니다",
                                    "공격력 ×3 버프 +5분", ToastColor::Failure};
  static constexpr BuffRules Income{RewardedAdPlacement::IncomeBuff, "돈 버프를 저장하지 못했습니다",
                                    "돈 획득량 ×3 버프 +5분", ToastColor::Success};
  return kind == BuffKind::Attack ? Attack : Income;
}

// Counts from the later of now and the old end, so an expired or unreadable end starts from now.
// With 3 minutes left the result is 8; with 12 left, 17 is cut to 15.
std::string ExtendBuff(std::string_view until) {
  const Instant now = WallClock::UtcNow();
  const Instant from = std::max(now, TryParseUtc(until).value_or(now));
  return std::min(from + TimePerAd, now + MostTimeBanked).ToString();
}

}  // namespace

void Buffs::Activate(BuffKind kind) {
  if (IsBuffPermanent(_state.Progress(), kind)) {
    return _state.Toasts.Show("영구버프로 ×3이 상시 적용 중입니다", ToastColor::Notice);
  }
  _ads.PlayRewardedAd(RulesOf(kind).placement, [this, kind] { return Grant(kind); });
}

bool Buffs::Grant(BuffKind kind) {
  const BuffRules& buff = RulesOf(kind);
  std::string PlayerProgress::*const until = RecordOf(kind).until;
  const bool saved = _state.Saver.Commit(
      buff.failure, [&](PlayerProgress& progress) { progress.*until = ExtendBuff(progress.*until); });
  if (saved) _state.Toasts.Announce(Sfx::BuffActivated, buff.success, buff.color);
  return saved;
}

}  // namespace cindervale::session
