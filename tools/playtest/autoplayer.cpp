/*
 * Plays the game by itself and reports new best stages and rebirths with the time they took. Tick
 * updates its observations on each call, but acts only every half second and not while a rewarded
 * ad is pending. A decision takes gifts, buys upgrades and handles weapons, then tries a challenge
 * and, failing that, a rebirth. The record of the last challenge attempt sets the strength
 * required for the next one, and the time since the last change in completed rounds decides when
 * to rebirth.
 */
#include "playtest/autoplayer.h"

#include <algorithm>
#include <vector>

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "ports/rewarded_ad_service.h"
#include "session/cindervale_game.h"
#include "session/record/weapon_stats.h"
#include "ui/shell/document_fidelity_ui.h"

namespace cindervale::playtest {
namespace {

using Content = SoftLaunchContent;

constexpr double SecondsBetweenDecisions = 0.5;
/// A lost challenge is tried again once the player has grown by what was missing, within these bounds.
constexpr double LeastGrowthBeforeRetry = 1.25;
constexpr double MostGrowthBeforeRetry = 3;
/// A round that has run for longer is finished before leaving for a challenge.
constexpr double SecondsWorthFinishing = 3;
/// Between two challenges the climb gets a round won, or this long to try.
constexpr double SecondsBetweenChallenges = 75;
/// So long on one round counts as stuck; short of the last rebirth's stage it takes the longer time.
constexpr double StuckSeconds = 240;
constexpr double HopelessSeconds = 600;

double DamagePerSecond(const WeaponSave& save) {
  const WeaponDefinition& weapon = Content::GetWeapon(save);
  return weapon.DamageAtLevel(save.UpgradeLevel) / weapon.IntervalAtLevel(save.UpgradeLevel);
}

// Adds up the damage per second of the equipped weapons and applies the attack and fire rate
// multipliers. An id without a weapon, as for an empty slot, adds nothing. The result is only ever
// compared with other values from this function, so its scale is free but must stay consistent.
double Strength(const PlayerProgress& progress) {
  double guns = 0;
  for (const int id : progress.EquippedWeaponIds) {
    if (const WeaponSave* save = progress.FindWeapon(id)) guns += DamagePerSecond(*save);
  }
  return guns * GetUpgradeMultiplier(progress, UpgradeKind::Attack) * FireRateMultiplier(progress);
}

// On equal costs the kind listed first in the enum wins.
template <class Cost>
UpgradeKind Cheapest(Cost cost) {
  return std::ranges::min(EnumValues<UpgradeKind>, {}, cost);
}

// Within a grade, weapons in the bag come before equipped ones, so merging uses up spares first.
// The result is a copy, so its ids stay readable while the game changes the real list.
std::vector<WeaponSave> WeakestFirst(const PlayerProgress& progress) {
  std::vector<WeaponSave> weapons = progress.Weapons;
  std::ranges::stable_sort(
      weapons, {}, [&](const WeaponSave& save) { return std::pair(save.Grade, progress.IsEquipped(save.InstanceId)); });
  return weapons;
}

/// Never leaves a slot without a weapon.
bool MergeWeakestPair(CindervaleGame& game) {
  const std::vector<WeaponSave> weapons = WeakestFirst(game.Progress());
  if (std::ssize(weapons) <= PlayerProgress::EquipSlotCount) return false;

  const auto pair = std::ranges::adjacent_find(weapons, [](auto& a, auto& b) { return Content::CanMerge(&a, &b); });
  return pair != weapons.end() && game.MergeWeapons(pair[0].InstanceId, pair[1].InstanceId);
}

/// Puts the bag's best weapon in the first empty slot, or else in place of a weapon of a lower grade.
bool ImproveLoadout(CindervaleGame& game) {
  const PlayerProgress& progress = game.Progress();
  // An empty slot ranks -1, below a weapon of any grade, and min_element returns the first such
  // slot.
  const auto rank = [&](int id) {
    const WeaponSave* save = progress.FindWeapon(id);
    return save ? static_cast<int>(save->Grade) : -1;
  };

  const int best = std::ranges::max(progress.WeaponSlots, {}, rank);
  const auto worst = std::ranges::min_element(progress.EquippedWeaponIds, {}, rank);
  const auto slot = static_cast<int>(worst - progress.EquippedWeaponIds.begin());
  // Strictly greater, so weapons of equal grade are not swapped back and forth at each decision.
  return rank(best) > rank(*worst) && game.EquipWeapon(best, slot);
}

void DismissChallengeResult(const CindervaleGame& game) {
  auto* const screen = game.GetNode().Get<ui::DocumentFidelityUI>();
  if (screen && screen->ActivePopup() == ui::PopupId::ChallengeResult) screen->ClosePopup();
}

void BuyPermanentUpgrades(CindervaleGame& game) {
  const PlayerProgress& progress = game.Progress();
  const auto cost = [&](UpgradeKind kind) {
    // Indexed by the enum's value, so the order here must match UpgradeKind.
    const int levels[] = {progress.PermanentAttackLevel, progress.PermanentFireRateLevel,
                          progress.PermanentIncomeLevel};
    return Content::PermanentUpgradeCost(kind, levels[static_cast<int>(kind)]);
  };
  // The cost is worked out anew after each purchase, so the cheapest kind can change along the
  // way. A refused purchase ends the loop, which would otherwise spin forever.
  while (cost(Cheapest(cost)) <= progress.RebirthPoints && game.BuyPermanentUpgrade(Cheapest(cost))) {
  }
}

}  // namespace

// Starting from the saved best stage means that stages reached in earlier sessions are not
// reported again.
Autoplayer::Autoplayer(CindervaleGame& game, Reporter report)
    : _game(game), _report(std::move(report)), _bestStage(game.Progress().MaxStage) {}

void Autoplayer::Tick(double seconds) {
  _seconds += seconds;
  WatchProgress();
  WatchChallenge(seconds);
  // `_nextDecision` stays put while an ad is pending, so the first tick after the ad decides
  // immediately.
  if (_seconds < _nextDecision || RewardedAdService::IsRequestInFlight()) return;
  _nextDecision = _seconds + SecondsBetweenDecisions;

  TakeGifts();
  BuyUpgrades();
  ManageWeapons();

  const bool freeToLeave = _game->Mode() == RunMode::Main && !_game->IsTransitioning();
  // The ad state is checked again because TakeGifts may have started one earlier in this same
  // decision.
  if (freeToLeave && !RewardedAdService::IsRequestInFlight() && !TryChallenge()) TryRebirth();
}

void Autoplayer::WatchProgress() {
  const PlayerProgress& progress = _game->Progress();
  const auto now = static_cast<int>(_seconds);
  if (progress.MaxStage > _bestStage) {
    _bestStage = progress.MaxStage;
    _report("stage", _bestStage, now);
  }
  // A rebirth shows as a stage below the one it was requested from: requested at 30, it is noticed
  // once the stage is, say, 1. Resetting the mark to 0 reports it once. This also works for a
  // rebirth that completes some time after the request.
  if (progress.Stage < _rebirthFromStage) {
    _lastRebirthStage = std::exchange(_rebirthFromStage, 0);
    _rebirthAdTried = false;
    _report("rebirth", ++_rebirths, now);
  }

  const int completed = Content::CompletedRounds(progress.Stage, progress.Round);
  // Any change resets the stuck timer, including the fall after a rebirth.
  if (std::exchange(_completedRounds, completed) != completed) _lastAdvance = _seconds;
}

// Stops updating once the challenge ends, so `_attempt` keeps the last values seen in the fight
// for StrengthForNextChallenge.
void Autoplayer::WatchChallenge(double seconds) {
  if (_game->Mode() != RunMode::Challenge || _game->IsTransitioning()) return;
  if (!_game->IsAdvancing()) _attempt.secondsFought += seconds;
  _attempt.secondsLeft = _game->RoundTimeRemaining();
  _attempt.shareKilled = _game->RoundProgress();
}

// Returns 0 when no fighting time has been recorded, so that any strength will do. An unchanged
// challenge level means the attempt was lost: strength 100 with half killed asks for 200, with a
// tenth killed for 300, the upper bound, and with 95% killed for 125, the lower one. After a win,
// 20 seconds fought with 10 left means two thirds of the strength sufficed, which is then scaled
// by the health growth per level.
double Autoplayer::StrengthForNextChallenge() const {
  if (_attempt.secondsFought == 0) return 0;
  if (_game->Progress().ChallengeLevel == _attempt.level) {
    return _attempt.strength / std::clamp(_attempt.shareKilled, 1 / MostGrowthBeforeRetry, 1 / LeastGrowthBeforeRetry);
  }
  const double shareNeeded = _attempt.secondsFought / (_attempt.secondsFought + _attempt.secondsLeft);
  return _attempt.strength * shareNeeded * Content::Rules().ChallengeHealthMultiplierPerLevel;
}

void Autoplayer::TakeGifts() {
  // The calendar is out of sight until the tutorial ends.
  if (_game->Progress().HasCompletedEarlyTutorial && _game->CanClaimAttendance()) _game->ClaimAttendance();

  const int missingForDraw = Content::WeaponDrawCost() - _game->Progress().Gems;
  // The bank is collected only when it completes a draw: with 30 gems missing, a bank of 29 is
  // left to grow.
  if (missingForDraw > 0 && _game->AutoGemBankAmount() >= missingForDraw) _game->CollectAutoGemBank();

  const int level = _game->Progress().ChallengeLevel;
  // Asks once per challenge level. If the bonus is still pending at a later decision, the level
  // matches and the popup is closed instead.
  if (_game->PendingChallengeBonusGems() > 0 && std::exchange(_bonusAskedAtLevel, level) != level) {
    _game->ClaimChallengeRewardedBonus();
  } else {
    DismissChallengeResult(*_game);
  }
}

void Autoplayer::BuyUpgrades() {
  // Comes first so that the coin upgrades below are chosen with the permanent ones already bought.
  BuyPermanentUpgrades(*_game);

  const PlayerProgress& progress = _game->Progress();
  const auto cost = [&](UpgradeKind kind) { return _game->GetUpgradeCost(kind); };
  for (;;) {
    // Attack comes first until it has opened the challenge, as the tutorial suggests.
    const bool challengeOpen = Content::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, progress);
    const UpgradeKind kind = challengeOpen ? Cheapest(cost) : UpgradeKind::Attack;
    // Buying attack may open the challenge, so the choice of kind is repeated after each purchase.
    if (cost(kind) > progress.Coins || !_game->BuyUpgrade(kind)) return;
  }
}

void Autoplayer::ManageWeapons() {
  const PlayerProgress& progress = _game->Progress();
  // One weapon change per decision; drawing waits until there is nothing left to equip or merge.
  if (ImproveLoadout(*_game) || MergeWeakestPair(*_game)) return;

  // The tutorial wants the first draw to come after the first challenge.
  const bool canDraw = progress.Gems >= Content::WeaponDrawCost() && progress.HasWeaponBagRoom();
  if (canDraw && progress.HasClearedFirstChallenge) _game->DrawWeapon();
}

bool Autoplayer::TryChallenge() {
  const PlayerProgress& progress = _game->Progress();
  if (!Content::IsLobbyFeatureUnlocked(LobbyFeatureId::Challenge, progress)) return false;
  if (_game->RoundDuration() - _game->RoundTimeRemaining() > SecondsWorthFinishing) return false;
  // A round completed since the last challenge lifts the wait early; otherwise it lasts 75
  // seconds.
  if (_lastAdvance < _lastChallenge && _seconds - _lastChallenge < SecondsBetweenChallenges) return false;

  const double strength = Strength(progress);
  if (strength < StrengthForNextChallenge()) return false;

  // Must be recorded before the start, since the level kept here later tells a win from a loss.
  _attempt = {.level = progress.ChallengeLevel, .strength = strength};
  _lastChallenge = _seconds;
  return _game->StartChallenge();
}

bool Autoplayer::TryRebirth() {
  if (_game->GetCurrentRebirthReward() <= 0 || !IsStuck()) return false;

  const PlayerProgress& progress = _game->Progress();
  // Noted before the request, because WatchProgress recognises the rebirth by comparing against
  // it.
  _rebirthFromStage = progress.Stage;
  const bool adUnused = WallClock::LocalNow().DateKey() > progress.LastRewardedRebirthDate;
  // The ad gets one try: if there has been no rebirth by the next decision, it failed.
  if (adUnused && !std::exchange(_rebirthAdTried, true)) return _game->PerformRewardedRebirth();
  return _game->PerformRebirth();
}

// After a rebirth from stage 30, stage 31 counts as stuck after 240 seconds without a change, but
// stage 30 or lower only after 600.
bool Autoplayer::IsStuck() const {
  return _seconds - _lastAdvance >= (_game->Progress().Stage > _lastRebirthStage ? StuckSeconds : HopelessSeconds);
}

}  // namespace cindervale::playtest
