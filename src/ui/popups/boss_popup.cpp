/*
 * Shows the player's boss raid level, best level and tickets, and starts a raid. Build stores the
 * status label and the button, and Refresh fills both from progress, so Build has to come first.
 */
#include "ui/popups/boss_popup.h"

#include <algorithm>

#include "content/shared/player_progress.h"
#include "session/cindervale_game.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

constexpr std::string_view StartLabel = "보스 레이드 시작";
constexpr std::string_view PortraitPath = "Sprites/Enemies/Enemy_14_v2";

}  // namespace

void BossPopup::Build(Image& content) {
  const PanelBuilder frame =
      BuildFeatureShell(content, {"보스", "강력한 보스 한 마리를 제한 시간 안에 토벌하세요", PortraitPath}, 480, 900);
  _bossStatus = BuildFeatureStatusCard(frame, IconPath("AttackStat"));
  _bossAction =
      frame.SkinButton("StartBossRaid", "ButtonCoral", Box{250, 586, 456, 137}, StartLabel, {36, Cream, 4}, [this] {
        // A refused start leaves the popup open.
        if (Game().StartBossRaid()) Ui().ClosePopup();
      });
}

void BossPopup::Refresh() {
  const PlayerProgress& progress = Progress();
  // A stored count outside the daily range is pulled into it, so -1 shows as 0 and also locks the
  // button. The "/3" is part of the text and has to be kept equal to DailyBossRaidTickets by hand.
  const int tickets = std::clamp(progress.BossRaidTickets, 0, PlayerProgress::DailyBossRaidTickets);
  SetText(_bossStatus, Format("도전 레벨  Lv.{0}\n최고 기록  Lv.{1} · 티켓 {2}/3", std::max(1, progress.BossRaidLevel),
                              std::max(0, progress.BossRaidBestLevel), tickets));
  SetActionState(_bossAction, tickets > 0 ? StartLabel : "티켓이 부족합니다", tickets > 0);
}

}  // namespace cindervale::ui
