/*
 * Turns the time since the player was last seen into cleared rounds, coins and upgrades. Seconds
 * and strength give a damage budget, the budget is spent on rounds, and the coins from those
 * rounds buy levels. Calculating only fills the reward and leaves the record alone; applying it
 * writes the end position, levels and leftover coins back.
 */
#include "content/offline_reward.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "content/shared/scientific.h"
#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/saturate.h"
#include "engine/core/wall_clock.h"

namespace cindervale::content {
namespace {

using Content = SoftLaunchContent;

struct Position {
  int stage;
  int round;

  bool operator==(const Position&) const = default;
  bool operator<(Position other) const { return std::tie(stage, round) < std::tie(other.stage, other.round); }
};

Position ClampedPosition(int stage, int round) {
  return {std::clamp(stage, 1, TarrowindBalance::MaxStage), std::clamp(round, 1, Content::RoundsPerStage())};
}

Position After(Position at) {
  // After the last round comes round 1 of the next stage, held at the highest stage.
  return at.round < Content::RoundsPerStage() ? Position{at.stage, at.round + 1} : ClampedPosition(at.stage + 1, 1);
}

int CountedSeconds(const PlayerProgress& data, Instant now) {
  // A time without a zone was written by the device's own clock.
  const std::optional<Instant> lastSeen = ParseInstant(data.LastSeenUtc, WallClock::LocalOffset());
  // A missing or unreadable time counts as no absence, so nothing is granted.
  if (!lastSeen) return 0;
  const int cap = SaturatingMultiply(Content::Rules().OfflineRewardCapMinutes, 60);
  // A clock that was set back gives a negative span, which becomes 0. With a cap of 120 minutes,
  // ten hours count as 7200 seconds.
  return std::clamp(FloorToInt((now - *lastSeen).TotalSeconds()), 0, cap);
}

OfflineWeaponDpsDetail DescribeSlot(const PlayerProgress& data, int slot) {
  const WeaponSave* weapon = data.FindWeapon(data.EquippedWeaponIds[slot]);
  // An empty slot, or an id that no owned weapon has, yields a detail with just the slot number
  // set.
  if (!weapon) return {.Slot = slot};
  const WeaponDefinition& definition = Content::GetWeapon(*weapon);
  return {slot,
          true,
          weapon->InstanceId,
          definition.Id,
          definition.Kind,
          definition.Grade,
          Content::OfflineWeaponDps(definition.Grade)};
}

double CoinFactor(UpgradeKind kind, int level) { return Content::UpgradeValuePercent(kind, level) / 100; }

// Coin upgrades give the full percentage and permanent ones a bonus on top of it: 150 and 25 make
// 1.5 times 1.25, or 1.875.
double PermanentFactor(UpgradeKind kind, int level) {
  return Content::PermanentUpgradeValuePercent(kind, level) / 100 + 1;
}

double FiniteFactor(UpgradeKind kind, int level, int permanentLevel) {
  // The bound turns a product that overflowed to infinity back into the largest finite double.
  return std::min(CoinFactor(kind, level) * PermanentFactor(kind, permanentLevel), std::numeric_limits<double>::max());
}

// Also notes the starting levels, from which the automatic upgrades later set out.
void MeasureStrength(const PlayerProgress& data, OfflineReward& reward) {
  reward.StartAttackLevel = data.AttackLevel;
  reward.StartFireRateLevel = data.FireRateLevel;
  reward.StartIncomeLevel = data.IncomeLevel;
  reward.PermanentAttackLevel = data.PermanentAttackLevel;
  reward.PermanentFireRateLevel = data.PermanentFireRateLevel;
  reward.PermanentIncomeLevel = data.PermanentIncomeLevel;

  for (int slot = 0; slot < PlayerProgress::EquipSlotCount; ++slot) {
    reward.Weapons[slot] = DescribeSlot(data, slot);
    reward.BaseWeaponDps += reward.Weapons[slot].GradeDps;
  }

  // The two attack factors are multiplied as an `InfiniteNumber`, not as doubles, so this product
  // needs no bound.
  reward.AttackMultiplier = InfiniteNumber::FromDouble(CoinFactor(UpgradeKind::Attack, data.AttackLevel))
                                .Multiply(PermanentFactor(UpgradeKind::Attack, data.PermanentAttackLevel));
  reward.FireRateMultiplier = FiniteFactor(UpgradeKind::FireRate, data.FireRateLevel, data.PermanentFireRateLevel);
  reward.IncomeMultiplier = FiniteFactor(UpgradeKind::Income, data.IncomeLevel, data.PermanentIncomeLevel);
  reward.BalanceMultiplier = Content::Rules().OfflineDpsBalanceMultiplier;
  reward.PlayerDps = InfiniteNumber::FromDouble(reward.BaseWeaponDps)
                         .Multiply(reward.AttackMultiplier)
                         .Multiply(reward.FireRateMultiplier)
                         .Multiply(reward.BalanceMultiplier);
  // A base of 10 with attack 1.5, fire rate 2 and balance 0.5 deals 15 a second, so 60 seconds
  // give a budget of 900.
  reward.DamageBudget = reward.PlayerDps.Multiply(reward.Seconds);
}

/// The boss counts as one more ordinary enemy.
int OfflineEnemyCount(Position at) {
  // Five listed enemies with a crowd multiplier of 2 make 10, or 11 in a stage's last round.
  const int crowd =
      SaturatingMultiply(Content::MainWaveEnemyCount(at.stage, at.round), Content::Rules().MainWaveCrowdMultiplier);
  return SaturatingAdd(crowd, at.round >= Content::RoundsPerStage() ? 1 : 0);
}

/// For a dividend that is at least the divisor.
std::int64_t WholeCopies(InfiniteNumber dividend, InfiniteNumber divisor) {
  constexpr int OrdersIn64Bits = 18;
  // Mantissas are divided and the exponents subtracted: 6e5 over 2e3 is 3 times 10 to the power 2,
  // or 300. A gap of more than 18 orders is answered with the largest 64-bit value.
  const int orders = dividend.Exponent() - divisor.Exponent();
  if (orders > OrdersIn64Bits) return std::numeric_limits<std::int64_t>::max();
  return FloorToInt<std::int64_t>(dividend.Mantissa() / divisor.Mantissa() * PowerOfTen(orders));
}

/// Climbs round by round as far as the best position, and spends what is left on repeats of that round.
void ClearRounds(Position at, Position best, OfflineReward& reward) {
  InfiniteNumber budget = reward.DamageBudget;
  double coins = 0;
  while (true) {
    const int enemies = OfflineEnemyCount(at);
    const InfiniteNumber roundHealth = TarrowindBalance::MainEnemyHealthValue(at.stage, 0).Multiply(enemies);
    // Stopping at zero health avoids a division by zero, and stopping at a short budget meets what
    // `WholeCopies` requires of its dividend.
    if (roundHealth.IsZero() || budget < roundHealth) break;

    // With a budget of 900, a first round of 300 and a best round of 400, the first is cleared
    // once and the remaining 600 pay for one clear of the second.
    const std::int64_t repeats = at < best ? 1 : WholeCopies(budget, roundHealth);
    const double roundCoins = enemies * static_cast<double>(TarrowindBalance::MainEnemyMoney(at.stage, 0));
    reward.ClearedRounds = SaturatingAdd(reward.ClearedRounds, repeats);
    reward.DefeatedEnemies = SaturatingAdd(reward.DefeatedEnemies, SaturatingMultiply(repeats, enemies));
    if (repeats > 0) coins += roundCoins * reward.IncomeMultiplier * static_cast<double>(repeats);
    // Leaving before the step forward keeps the player from passing the best position.
    if (at == best) break;

    budget = budget.Subtract(roundHealth);
    at = After(at);
  }
  // If the budget ran out, this is the first round that could not be paid for.
  reward.EndStage = at.stage;
  reward.EndRound = at.round;
  reward.GrossCoins = FloorToInt<std::int64_t>(coins);
}

/// Always buys the lowest level, the first kind on a tie, and stops when that one is too dear.
void CalculateAutomaticUpgrades(OfflineReward& reward) {
  // The order must match the values of `UpgradeKind`, because the index of the lowest level is
  // cast to it.
  std::array levels{reward.StartAttackLevel, reward.StartFireRateLevel, reward.StartIncomeLevel};
  for (int& level : levels) level = std::clamp(level, 0, Content::MaxUpgradeLevel);

  // Only coins earned offline are spent here; those the player already held are added when the
  // reward is applied.
  reward.Coins = reward.GrossCoins;
  while (true) {
    const auto lowest = std::ranges::min_element(levels);
    const std::int64_t cost = Content::UpgradeCost(static_cast<UpgradeKind>(lowest - levels.begin()), *lowest);
    // The lowest level being at the maximum means that all three are. From levels 3, 1 and 2, the
    // purchases are fire rate twice, then income, then attack.
    if (*lowest == Content::MaxUpgradeLevel || cost > reward.Coins) break;
    reward.Coins -= cost;
    ++*lowest;
  }
  std::tie(reward.EndAttackLevel, reward.EndFireRateLevel, reward.EndIncomeLevel) = std::tuple_cat(levels);
}

}  // namespace

// The first test matters if the configured minimum is 0, since no time away must not count as a
// reward.
bool OfflineReward::HasReward() const { return Seconds > 0 && Seconds >= Content::Rules().OfflineRewardMinimumSeconds; }

OfflineReward OfflineRewardCalculator::Calculate(const PlayerProgress& data, Instant now) {
  OfflineReward reward;
  reward.Seconds = CountedSeconds(data, now);
  if (!reward.HasReward()) return {};

  const Position best = ClampedPosition(data.MaxStage, data.MaxRound);
  // The start never lies beyond the best position, which the climb relies on to meet that position
  // and stop.
  const Position start = std::min(ClampedPosition(data.Stage, data.Round), best);
  reward.StartStage = start.stage;
  reward.StartRound = start.round;
  reward.MaximumStage = best.stage;
  reward.MaximumRound = best.round;

  // Each step reads what the one before it wrote: the budget and income factor first, then the
  // gross coins.
  MeasureStrength(data, reward);
  ClearRounds(start, best, reward);
  CalculateAutomaticUpgrades(reward);
  return reward;
}

// Position and levels are overwritten, not added to, so the record must be unchanged since the
// calculation. Coins are added, so a second call would pay them twice.
void OfflineRewardCalculator::Apply(PlayerProgress& data, const OfflineReward& reward) {
  if (!reward.HasReward()) return;
  data.Stage = reward.EndStage;
  data.Round = reward.EndRound;
  data.AttackLevel = reward.EndAttackLevel;
  data.FireRateLevel = reward.EndFireRateLevel;
  data.IncomeLevel = reward.EndIncomeLevel;
  if (reward.StartAttackLevel < reward.EndAttackLevel) data.HasCompletedFirstAttackUpgradeTutorial = true;
  if (data.BoostUntilStage > 0 && reward.EndStage >= data.BoostUntilStage) data.BoostUntilStage = 0;
  // A negative balance counts as 0, and the sum stops at the largest value instead of overflowing.
  data.Coins = SaturatingAdd(std::max<std::int64_t>(0, data.Coins), std::max<std::int64_t>(0, reward.Coins));
  data.RecordBestProgress();
}

}  // namespace cindervale::content
