/*
 * Carries out the developer's commands against the player's record and the round in play. Commands
 * that only change the record hand a mutation to `ApplyCheat`, which checks the switch, commits
 * through the session's `Saver` and toasts once the commit has succeeded. Killing enemies, jumping
 * to a stage and resetting the account reach beyond the record, so they check the switch
 * themselves and touch the running session only after their own tests and saves.
 */
#include "session/cheats.h"

#include <algorithm>
#include <limits>

#include "content/developer_ui_policy.h"
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "session/calendar/expansion_clock.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/modes/diamond_mine.h"
#include "session/rounds/main_rounds.h"
#include "session/setup/options.h"
#include "world/enemies/enemy_actor.h"

namespace cindervale::session {
namespace {

/// As many as the skins popup shows.
constexpr int CheatSkinCount = 24;

bool Enabled() { return DeveloperUiPolicy::CheatsEnabled(); }

std::string Gain(std::string_view what, std::int64_t amount) {
  return Format("{0} +{1}", what, SoftLaunchContent::FormatNumber(static_cast<double>(amount)));
}

template <class T>
void Raise(T& total, T amount) {
  // The explicit `T` makes the literal 0 match the 64-bit coins; with a deduced type that call
  // would not compile. An amount of -50 becomes 0 and leaves the total alone.
  Credit(total, std::max<T>(amount, 0));
}

}  // namespace

bool Cheats::AddCoins(std::int64_t amount) {
  return ApplyCheat(Gain("코인", amount), [&](PlayerProgress& progress) { Raise(progress.Coins, amount); });
}

bool Cheats::AddGems(int amount) {
  return ApplyCheat(Gain("젬", amount), [&](PlayerProgress& progress) { Raise(progress.Gems, amount); });
}

bool Cheats::AddRebirthPoints(int amount) {
  return ApplyCheat(Gain("환생석", amount), [&](PlayerProgress& progress) { Raise(progress.RebirthPoints, amount); });
}

bool Cheats::AddSeasonXp(int amount) {
  return ApplyCheat(Gain("시즌 XP", amount), [&](PlayerProgress& progress) { Raise(progress.SeasonXp, amount); });
}

bool Cheats::AddPetShards(int amount) {
  return ApplyCheat(Gain("모든 펫 조각", amount), [&](PlayerProgress& progress) {
    // By reference, as a copy would leave the record unchanged. The full amount goes to every pet:
    // 10 means 10 shards each, not 10 shared out.
    for (int& shards : progress.PetShards) Raise(shards, amount);
  });
}

bool Cheats::BoostUpgrades(int amount) {
  return ApplyCheat(Gain("강화 레벨 전체", amount), [&](PlayerProgress& progress) {
    // Pointers, because a list of plain ints would hold copies and the record's levels would stay
    // as they were.
    for (int* level : {&progress.AttackLevel, &progress.FireRateLevel, &progress.IncomeLevel}) Raise(*level, amount);
  });
}

bool Cheats::MaxBossTickets() {
  // Assigns the daily number instead of adding to what is left, so a second use changes nothing
  // more.
  return ApplyCheat("보스 티켓을 최대로 채웠습니다",
                    [](PlayerProgress& progress) { progress.BossRaidTickets = PlayerProgress::DailyBossRaidTickets; });
}

bool Cheats::UnlockAllSkins() {
  return ApplyCheat("모든 스킨을 해금했습니다", [](PlayerProgress& progress) {
    // Never lowers the count: 5 skins become 24, but 30 stay 30.
    progress.UnlockedSkinCount = std::max(progress.UnlockedSkinCount, CheatSkinCount);
  });
}

bool Cheats::EnableInfiniteAttackBuff() {
  return ApplyCheat("공격력 버프를 무제한 적용했습니다",
                    [](PlayerProgress& progress) { progress.PermanentAttackBuffUnlocked = true; });
}

bool Cheats::EnableInfiniteIncomeBuff() {
  return ApplyCheat("골드 버프를 무제한 적용했습니다",
                    [](PlayerProgress& progress) { progress.PermanentIncomeBuffUnlocked = true; });
}

bool Cheats::KillAllEnemies() {
  if (!Enabled()) return false;

  const InfiniteNumber overkill = InfiniteNumber::FromDouble(std::numeric_limits<float>::max());
  // A copy of the list, so that a death which alters the shared one cannot upset the loop.
  const EnemyList enemies = *_state.Enemies;
  int count = 0;
  for (const auto& enemy : enemies) {
    if (!enemy || !enemy->CanBeTargeted()) continue;
    // Health may exceed the largest float, about 3.4e38. An enemy with 1e50 takes 1e50, where the
    // float alone would leave it standing.
    enemy->TakeDamage(std::max(overkill, enemy->HealthValue()), false);
    ++count;
  }
  _state.Toasts.Show(Format("몬스터 전멸 · {0}마리 처치", count), ToastColor::Failure);
  return count > 0;
}

bool Cheats::JumpToStage(int stage, int round) {
  if (!Enabled()) return false;
  if (stage < 1 || stage > CheatMaximumStage) {
    return _state.Toasts.Fail(Format("스테이지는 1~{0} 사이로 입력해 주세요", CheatMaximumStage));
  }
  const int rounds = SoftLaunchContent::RoundsPerStage();
  if (round < 1 || round > rounds) return _state.Toasts.Fail(Format("라운드는 1~{0} 사이로 입력해 주세요", rounds));

  // Stage, round and best progress go into one commit, so they are saved together or not at all.
  const bool saved = _state.Saver.Commit("스테이지 치트를 저장하지 못했습니다", [&](PlayerProgress& progress) {
    progress.Stage = stage;
    progress.Round = round;
    progress.RecordBestProgress();
  });
  if (!saved) return false;

  // Waits for the commit: after a failed save the round in play goes on undisturbed.
  _rounds.BeginMainRound();
  _state.Toasts.Show(Format("STAGE {0} · ROUND {1}로 이동했습니다", stage, round), ToastColor::Information);
  return true;
}

bool Cheats::ResetAccount() {
  if (!Enabled()) return false;
  if (!LocalSaveService::ResetToDefaults()) return _state.Toasts.Fail("계정 초기화 정보를 저장하지 못했습니다");

  // From here the defaults are already stored. What the session still holds from the old account
  // is dropped first, then the expansion and the options are set up again.
  _state.Saver.MarkClean();
  _state.Round.ChallengeTargetCount = 0;
  _mine.ForgetReward();
  _expansion.InitializeExpansion();
  _options.ResumeFromRecord();
  _state.Toasts.Show("계정을 처음 상태로 초기화했습니다", ToastColor::Information);
  return true;
}

bool Cheats::ApplyCheat(std::string_view message, const std::function<void(PlayerProgress&)>& mutation) {
  // The switch is tested first, so while cheats are off the mutation is never handed to the
  // `Saver`.
  if (!Enabled() || !_state.Saver.Commit("치트 결과를 저장하지 못했습니다", mutation)) return false;
  _state.Toasts.Show(message, ToastColor::Success);
  return true;
}

}  // namespace cindervale::session
