/*
 * Shows the day's kills against the goal and lets the bounty be claimed once. Refresh brings the
 * saved numbers into range first, and both the status text and the button's state follow from
 * those values.
 */
#include "ui/popups/hunting_popup.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view ClaimLabel = "현상금 보상받기";

std::string Outlook(int killsLeft, bool claimed) {
  // Tested first, because a claimed bounty normally has no kills left either.
  if (claimed) return "오늘의 현상금 수령 완료";
  return killsLeft == 0 ? "목표 달성! 현상금을 수령하세요" : Format("목표까지 {0:N0}마리", killsLeft);
}

}  // namespace

void HuntingPopup::Build(Image& content) {
  const PanelBuilder frame = BuildFeatureShell(
      content, {"사냥", "오늘 처치한 적 수에 따라 현상금 보상을 획득하세요", IconPath("Weapons")}, 520, 825);
  _huntingStatus = BuildFeatureStatusCard(frame, IconPath("Income"));
  _huntingAction = frame.SkinButton("ClaimHuntingBounty", "ButtonYellow", Box{250, 565, 456, 132}, ClaimLabel,
                                    {35, Cream, 3}, [this] { Game().ClaimHuntingBounty(); });
}

void HuntingPopup::Refresh() {
  // At least 1, so that a goal of zero is not met by zero kills and the clamp below has a valid
  // range.
  const int goal = std::max(1, Progress().HuntingGoal);
  // Kills beyond the goal are cut off: 37 of 30 shows as 30 / 30 with none left, so the equality
  // test below is enough.
  const int done = std::clamp(Progress().HuntingProgress, 0, goal);
  const bool claimed = Progress().HuntingClaimed;
  SetText(_huntingStatus, Format("오늘의 사냥  {0:N0} / {1:N0}\n{2}", done, goal, Outlook(goal - done, claimed)));
  SetActionState(_huntingAction, claimed ? "수령 완료" : ClaimLabel, done == goal && !claimed);
}

}  // namespace cindervale::ui
