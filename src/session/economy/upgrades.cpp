/*
 * Sells upgrade levels for coins or rebirth points. Both coin paths share Purchase: BuyUpgrade
 * wraps it in a commit and tells the player of a refusal, while BuyCheapestUpgrade calls it
 * directly and marks the record dirty. LevelsOf gives the fields of a kind as pointers to members,
 * so one body serves all kinds.
 */
#include "session/economy/upgrades.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/record/season.h"
#include "session/record/upgrade_levels.h"
#include "world/audio/game_audio.h"

namespace cindervale::session {
namespace {

constexpr std::string_view MaxLevelMessage = "최대 레벨입니다";

}  // namespace

std::int64_t Upgrades::GetUpgradeCost(UpgradeKind kind) const {
  return SoftLaunchContent::UpgradeCost(kind, _state.Progress().*LevelsOf(kind).coin);
}

bool Upgrades::BuyUpgrade(UpgradeKind kind) {
  if (IsAtMaxLevel(kind)) return _state.Toasts.Refuse(MaxLevelMessage);
  if (!CanAfford(kind)) return _state.Toasts.Fail("코인이 부족합니다");

  // The lambda ignores its argument because Purchase writes through _state, so both must be the
  // same record.
  const bool saved = _state.Saver.Commit("강화 결과를 저장하지 못했습니다", [&](PlayerProgress&) { Purchase(kind); });
  if (saved) GameAudio::Play(Sfx::Upgrade);
  return saved;
}

bool Upgrades::BuyCheapestUpgrade() {
  // On a tie the first kind in enum order wins: costs of 50, 30 and 30 pick the second.
  const UpgradeKind kind =
      std::ranges::min(EnumValues<UpgradeKind>, {}, [&](UpgradeKind k) { return GetUpgradeCost(k); });
  // If the cheapest cannot be paid for, neither can the others, so no other kind is tried.
  if (IsAtMaxLevel(kind) || !CanAfford(kind)) return false;

  Purchase(kind);
  _state.Saver.MarkDirty();
  _state.NotifyState();
  GameAudio::Play(Sfx::UpgradeAuto);
  return true;
}

bool Upgrades::BuyPermanentUpgrade(UpgradeKind kind) {
  const auto level = LevelsOf(kind).permanent;
  if (_state.Progress().*level >= TarrowindBalance::MaxPermanentLevel) return _state.Toasts.Refuse(MaxLevelMessage);

  const std::int64_t cost = SoftLaunchContent::PermanentUpgradeCost(kind, _state.Progress().*level);
  if (_state.Progress().RebirthPoints < cost) return _state.Toasts.Fail("환생 포인트가 부족합니다");

  const bool saved = _state.Saver.Commit("영구 강화 결과를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    // The check above guarantees that the points cover the cost, so they cannot drop below zero.
    progress.RebirthPoints -= static_cast<int>(cost);
    ++(progress.*level);
  });
  if (saved) GameAudio::Play(Sfx::UpgradeMajor);
  return saved;
}

bool Upgrades::IsAtMaxLevel(UpgradeKind kind) const {
  return _state.Progress().*LevelsOf(kind).coin >= SoftLaunchContent::MaxUpgradeLevel;
}

bool Upgrades::CanAfford(UpgradeKind kind) const { return _state.Progress().Coins >= GetUpgradeCost(kind); }

void Upgrades::Purchase(UpgradeKind kind) {
  PlayerProgress& progress = _state.Progress();
  // The coins must go before the level rises, because GetUpgradeCost reads that level and would
  // otherwise charge the price of the one after. Callers check the level and the coins first.
  progress.Coins -= GetUpgradeCost(kind);
  ++(progress.*LevelsOf(kind).coin);
  if (kind == UpgradeKind::Attack) progress.HasCompletedFirstAttackUpgradeTutorial = true;

  // Season progress counts automatic purchases as well as manual ones, but not permanent upgrades,
  // which do not pass through here.
  if (!SoftLaunchFeatureScope::PostLaunchFeaturesEnabled()) return;
  Credit(progress.SeasonUpgrades, 1);
  Credit(progress.SeasonXp, SeasonXpFor::Upgrade);
}

}  // namespace cindervale::session
