/*
 * Pays the tiers of the free and VIP season tracks, in gems or a weapon. One claim path serves
 * both, with a rule set per track supplying the mask, amounts and messages. A claim brings the
 * season up to date, checks the conditions, changes the live record and saves; if the save fails,
 * it rolls back to the snapshot taken at the start.
 */
#include "session/calendar/season_pass.h"

#include <array>
#include <optional>

#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/economy/weapon_loadout.h"
#include "session/record/season.h"

namespace cindervale::session {
namespace {

constexpr int SeasonRewardTierCount = PlayerProgress::SeasonRewardCount;
// Indexed by tier from 0. The zeros at 2 and 7 are the weapon tiers, which pay no gems.
constexpr std::array<int, SeasonRewardTierCount> SeasonFreeRewardGems{200, 240, 0, 320, 360, 400, 440, 0, 520, 560};
constexpr int EarlyWeaponTier = 2;
constexpr int LateWeaponTier = 7;

// The text views do not own their characters; the tables below point them at string literals,
// which last as long as the program.
struct TrackRules {
  int PlayerProgress::*claimMask;
  int gemFactor;
  WeaponGrade earlyWeapon;
  WeaponGrade lateWeapon;
  std::string_view alreadyClaimed;
  std::string_view failure;
  std::string_view gemToast;
  std::string_view weaponToast;

  /// None for a tier that pays gems.
  std::optional<WeaponGrade> WeaponAt(int tier) const {
    if (tier == EarlyWeaponTier) return earlyWeapon;
    if (tier == LateWeaponTier) return lateWeapon;
    return std::nullopt;
  }
};

constexpr TrackRules FreeTrack{
    .claimMask = &PlayerProgress::SeasonRewardClaimMask,
    .gemFactor = 1,
    .earlyWeapon = WeaponGrade::B,
    .lateWeapon = WeaponGrade::A,
    .alreadyClaimed = "이미 받은 시즌 보상입니다",
    .failure = "시즌 보상을 저장하지 못했습니다",
    .gemToast = "시즌 보상 · 젬 +{0}",
    .weaponToast = "시즌 보상 · {0}등급 단발 무기",
};

constexpr TrackRules VipTrack{
    .claimMask = &PlayerProgress::SeasonPremiumRewardClaimMask,
    .gemFactor = 3,
    .earlyWeapon = WeaponGrade::A,
    .lateWeapon = WeaponGrade::S,
    .alreadyClaimed = "이미 받은 VIP 시즌 보상입니다",
    .failure = "VIP 시즌 보상을 저장하지 못했습니다",
    .gemToast = "VIP 시즌 보상 · 다이아 +{0}",
    .weaponToast = "VIP 시즌 보상 · {0}등급 단발 무기",
};

const TrackRules& RulesOf(SeasonTrack track) { return track == SeasonTrack::Vip ? VipTrack : FreeTrack; }

}  // namespace

// Tier 3 gives 320 gems on the free track and 960 on the VIP one; tier 2 gives a B or an A weapon.
// A tier out of range gives an empty reward.
SeasonReward SeasonPass::RewardAt(SeasonTrack track, int tier) {
  if (tier < 0 || tier >= SeasonRewardTierCount) return {};
  const TrackRules& rules = RulesOf(track);
  if (const std::optional<WeaponGrade> grade = rules.WeaponAt(tier)) return {.Gems = 0, .Weapon = grade};
  return {.Gems = SeasonFreeRewardGems[tier] * rules.gemFactor, .Weapon = std::nullopt};
}

bool SeasonPass::IsClaimed(SeasonTrack track, int tier) const {
  return HasBit(_state.Progress().*RulesOf(track).claimMask, tier, SeasonRewardTierCount);
}

bool SeasonPass::Claim(SeasonTrack track, int tier) {
  // Taken before the season check, so a rollback covers a season change as well as the reward.
  const ProgressSnapshot snapshot = _state.Saver.CaptureProgressSnapshot();
  PlayerProgress& progress = _state.Progress();
  // Done before the conditions are checked, so they are judged against the current season. The
  // change is marked dirty here because a refusal below returns without saving.
  if (EnsureSeasonState(progress, WallClock::UtcNow())) {
    _state.Saver.MarkDirty();
    _state.NotifyState();
  }
  if (!CheckCanClaim(track, tier)) return false;

  const TrackRules& rules = RulesOf(track);
  const auto [gems, grade] = RewardAt(track, tier);
  SetBit(progress.*rules.claimMask, tier);
  Credit(progress.Gems, gems);
  if (grade) progress.AddWeapon(WeaponKind::Single, *grade);
  if (!_state.Saver.SaveExpansionOrRollback(snapshot, rules.failure)) return false;

  if (grade) {
    _state.Toasts.Show(Format(rules.weaponToast, NameOf(*grade)), SoftLaunchContent::GradeColor(*grade));
  } else {
    _state.Toasts.Show(Format(rules.gemToast, gems), ToastColor::Season);
  }
  return true;
}

bool SeasonPass::CheckCanClaim(SeasonTrack track, int tier) const {
  const PlayerProgress& progress = _state.Progress();
  const Toaster& toasts = _state.Toasts;
  if (track == SeasonTrack::Vip && !HasSeasonVipPass(progress, WallClock::UtcNow())) {
    return toasts.Refuse("VIP 시즌 패스를 먼저 구매해 주세요");
  }
  // Refused without a message, and before the tier is used as a bit or compared with the level.
  if (tier < 0 || tier >= SeasonRewardTierCount) return false;
  if (IsClaimed(track, tier)) return toasts.Refuse(RulesOf(track).alreadyClaimed);
  // Tiers count from 0 and levels from 1 in effect: level 3 opens tiers 0 to 2.
  if (tier >= SeasonLevel(progress)) return toasts.Refuse("시즌 레벨을 더 올려 주세요");
  // Only a weapon needs bag room, so a full bag does not hold back gem tiers.
  if (RulesOf(track).WeaponAt(tier) && !progress.HasWeaponBagRoom()) return toasts.Refuse(WeaponBagFullMessage);
  return true;
}

}  // namespace cindervale::session
