/*
 * Shows an expedition as idle, under way or finished, and offers one button for both starting and
 * claiming. Refresh derives the state anew from the saved route and end time on every call and
 * keeps nothing between calls, so a live refresh moves the countdown on to the finished state by
 * itself.
 */
#include "ui/popups/exploration_popup.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "engine/core/wall_clock.h"
#include "session/cindervale_game.h"
#include "ui/popups/clock_text.h"

namespace cindervale::ui {
namespace {

/// An unreadable end counts as reached, so that a damaged record cannot keep the expedition out for ever.
Duration GetExplorationRemaining(std::string_view endUtc) {
  const std::optional<Instant> end = ParseInstant(endUtc);
  // Negative once the end has passed, which the caller treats just like zero.
  return end ? *end - WallClock::UtcNow() : Duration{};
}

}  // namespace

void ExplorationPopup::Build(Image& content) {
  const PanelBuilder frame = BuildFeatureShell(
      content, {"탐험", "동료를 보내고 시간이 지나면 누적 보상을 수령합니다", OrnamentPath("AngelCat")}, 520, 825);
  _explorationStatus = BuildFeatureStatusCard(frame, FeatureIconPath("AutoGem"));
  // The same action serves every state: the game decides between starting and claiming, and
  // Refresh only changes the label and locks the button.
  _explorationAction =
      frame.SkinButton("StartOrClaimExploration", "ButtonGreen", Box{250, 565, 456, 132}, "탐험 시작 / 보상 수령",
                       {34, Cream, 3}, [this] { Game().StartOrClaimExploration(); });
}

void ExplorationPopup::Refresh() {
  const int route = Progress().ActiveExplorationRoute;
  // A negative route means that no expedition is out.
  if (route < 0) return ShowIdle();

  // Compared as a full duration, not in whole seconds: with 0.4 s left the clock already reads
  // 00:00:00, yet the button stays locked.
  const Duration remaining = GetExplorationRemaining(Progress().ExplorationEndUtc);
  if (remaining > Duration{}) {
    // Routes are stored from zero and shown from one, so route 0 reads as 1.
    SetText(_explorationStatus, Format("탐험 루트 {0} 진행 중\n남은 시간  {1}", route + 1, ClockText(remaining)));
    SetActionState(_explorationAction, "탐험 진행 중", false);
  } else {
    SetText(_explorationStatus, Format("탐험 루트 {0} 완료!\n누적된 코인과 젬을 지금 수령할 수 있습니다", route + 1));
    SetActionState(_explorationAction, "탐험 보상 수령", true);
  }
}

void ExplorationPopup::ShowIdle() const {
  const std::int64_t coins = Progress().LastExplorationRewardCoins;
  const int gems = Progress().LastExplorationRewardGems;
  // Either reward alone is enough for the recent line; with both at zero the text says that no
  // expedition has been completed.
  const std::string recent = coins > 0 || gems > 0
                                 ? Format("최근 보상  코인 {0} · 젬 {1}", SoftLaunchContent::FormatNumber(coins), gems)
                                 : "아직 완료한 탐험이 없습니다";
  SetText(_explorationStatus, "탐험 대기 중\n" + recent);
  SetActionState(_explorationAction, "탐험 시작", true);
}

}  // namespace cindervale::ui
