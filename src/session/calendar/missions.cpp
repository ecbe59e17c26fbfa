/*
 * Measures daily missions against counters in the player's record and pays each one once. The
 * table supplies counter, goal and gems, and a bit mask remembers the claims. Reading progress can
 * itself start a new day.
 */
#include "session/calendar/missions.h"

#include <array>

#include "engine/core/format.h"
#include "session/calendar/daily_reset.h"
#include "session/core/counters.h"
#include "session/core/session_state.h"
#include "session/record/season.h"

namespace cindervale::session {
namespace {

// Names its counter by member pointer, so several missions can share one: the goals of 20, 50 and
// 100 kills all read SeasonKills.
struct Mission {
  int PlayerProgress::*counter;
  int goal;
  int gems;
};

constexpr int MissionCount = PlayerProgress::SeasonMissionCount;
// A row's position is also its bit in the claim mask, so reordering rows would move existing
// claims to other missions.
constexpr std::array<Mission, MissionCount> DailyMissions{{
    {&PlayerProgress::SeasonKills, 20, 10},
    {&PlayerProgress::SeasonKills, 50, 10},
    {&PlayerProgress::SeasonUpgrades, 3, 10},
    {&PlayerProgress::SeasonUpgrades, 8, 10},
    {&PlayerProgress::SeasonFishDraws, 2, 20},
    {&PlayerProgress::SeasonFishDraws, 5, 20},
    {&PlayerProgress::SeasonKills, 100, 20},
    {&PlayerProgress::SeasonUpgrades, 15, 20},
}};
// Gives an unknown index a valid counter to read. That counter can reach the goal of 1, so
// claiming also has to check that the mission exists.
constexpr Mission NoMission{&PlayerProgress::SeasonUpgrades, 1, 0};

bool Exists(int index) { return index >= 0 && index < MissionCount; }

const Mission& MissionAt(int index) { return Exists(index) ? DailyMissions[index] : NoMission; }

}  // namespace

int Missions::GetMissionGoal(int index) { return MissionAt(index).goal; }

int Missions::GetMissionProgress(int index) {
  _dailyReset.ProcessDailyReset();
  return _state.Progress().*MissionAt(index).counter;
}

bool Missions::IsMissionClaimed(int index) const {
  return HasBit(_state.Progress().SeasonMissionClaimMask, index, MissionCount);
}

bool Missions::ClaimMission(int index) {
  const Mission& mission = MissionAt(index);
  // Read before the claim mask, because this call may turn the day.
  const bool reached = GetMissionProgress(index) >= mission.goal;
  if (!Exists(index) || !reached || IsMissionClaimed(index)) {
    return _state.Toasts.Refuse("아직 받을 수 없는 미션 보상입니다");
  }

  const bool saved = _state.Saver.Commit("미션 보상을 저장하지 못했습니다", [&](PlayerProgress& progress) {
    SetBit(progress.SeasonMissionClaimMask, index);
    Credit(progress.Gems, mission.gems);
    Credit(progress.SeasonXp, SeasonXpFor::Mission);
  });
  if (saved) _state.Toasts.Show(Format("미션 보상 · 젬 +{0} / 시즌 EXP +25", mission.gems), ToastColor::Season);
  return saved;
}

}  // namespace cindervale::session
