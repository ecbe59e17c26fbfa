/*
 * Shows what an absence brought as two columns, the standing before and the standing after. The
 * labels come either from an authored hierarchy, looked up by name in Bind, or from Build, which
 * creates them; both fill the same handles, so Refresh need not know which one ran. Refresh takes
 * its figures from the pending reward, or from the current progress when there is none, and hands
 * one Standing to each Column. The two columns share their code and differ in the side name and
 * the x positions passed in.
 */
#include "ui/popups/offline_popup.h"

#include "content/lan.h"
#include "content/local_save_service.h"
#include "content/soft_launch_content.h"
#include "engine/core/format.h"
#include "engine/core/saturate.h"
#include "ui/popups/panel_builder.h"

namespace cindervale::ui {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr double MaxMarkTilt = 10;

// Holds the vertical positions alone, because both columns share the rows and BuildStats gets x
// from its caller.
struct StatRow {
  const char* icon;
  double barY;
  double iconY;
};

// The order must match Standing::levels (attack, fire rate, income), since one index picks the
// row, the level and the suffix of the node names.
constexpr std::array<StatRow, OfflinePopup::StatCount> StatRows{{
    {"AttackStat", 950, 941},
    {"SpeedStat", 1028, 1023},
    {"Income", 1110, 1106},
}};

}  // namespace

// The side goes into each name: for "Left" and index 1 the label is sought at
// OfflineLeftBar_1/OfflineLeftStat_1 below OfflineLeftGroup.
void OfflinePopup::Column::Bind(const AuthoredBinder& comparison) {
  const AuthoredBinder group = comparison.At(Format("Offline{0}Group", side));
  stage = group.Find<TextLabel>(Format("Offline{0}Stage", side));
  for (int i = 0; i < StatCount; ++i) {
    stats[i] = group.Find<TextLabel>(Format("Offline{0}Bar_{1}/Offline{0}Stat_{1}", side, i));
  }
}

void OfflinePopup::Column::BuildStats(const PanelBuilder& content, double barX, double barWidth, double iconX) {
  for (int i = 0; i < StatCount; ++i) {
    const StatRow& row = StatRows[i];
    // The bar and its label share this box, so the text sits centred on the bar. The icon is
    // taller and overlaps the bar's left end: in the left column it spans x 205 to 275, while the
    // bar starts at 253.
    const Box bar{barX, row.barY, barWidth, 50};
    content.Panel(Format("Offline{0}Bar_{1}", side, i), "PillFlat", bar, Color::Hex(0xF2CE70));
    content.Icon(Format("Offline{0}StatIcon_{1}", side, i), IconPath(row.icon), Box{iconX, row.iconY, 70, 70});
    stats[i] = content.Line(Format("Offline{0}Stat_{1}", side, i), "", bar, {34, Ink}, 20);
  }
}

void OfflinePopup::Column::Show(const Standing& standing) const {
  SetText(stage, Format("Stage {0}-{1}", standing.stage, standing.round));
  // Stored levels count from 0; the largest a save may hold is shown as it is rather than wrapped round.
  for (int i = 0; i < StatCount; ++i) SetText(stats[i], Format("Lv.{0}", SaturatingAdd(standing.levels[i], 1)));
}

void OfflinePopup::Bind(const AuthoredBinder& content) {
  _offlineMessage = content.Find<TextLabel>("OfflineMessage");
  _offlineTime = content.Find<TextLabel>("OfflineTimePill/OfflineTime");
  const AuthoredBinder comparison = content.At("OfflineComparisonGroup");
  _before.Bind(comparison);
  _after.Bind(comparison);
  _offlineMax = content.Find<TextLabel>("OfflineMax");
  _offlineNote = content.Find<TextLabel>("OfflineNote");
  content.Click("Close", CloseAction());
}

void OfflinePopup::Build(Image& content) {
  const PanelBuilder page(Widgets(), content);
  page.Panel("OfflineFrame", "PanelFlatYellow", Box{35, 624, 1010, 652});
  page.Icon("OfflineSleepyCat", OrnamentPath("SleepyCat"), Box{491, 584, 98, 80});
  _offlineMessage =
      page.Text("OfflineMessage", "자리를 비운 동안 모인 코인을 확인하세요", Box{140, 670, 800, 43}, {32, Ink});
  Image& pill = page.Panel("OfflineTimePill", "PillCream", Box{410, 747, 256, 70}, Color::Hex(0xBDA576));
  // The label is first pinned to the whole pill, then inset by 4 on the left and right.
  _offlineTime =
      Widgets().Stretch(page.Inside(pill).Text("OfflineTime", "0h 0m", WholeParent, {32, Cream, 4}), 4, 0, -4, 0);

  _before.stage = page.Line("OfflineLeftStage", "", Box{130, 843, 416, 52}, {42, Cream, 4}, 26);
  _after.stage = page.Line("OfflineRightStage", "", Box{549, 843, 415, 52}, {42, Cream, 4}, 26);
  _offlineMax = page.Text("OfflineMax", "Max!", Box{785, 808, 160, 60}, {34, Coral, 4});
  _offlineMax->GetNode().SetLocalRotation(Euler(0, 0, MaxMarkTilt));
  page.Plain("OfflineDivider", Box{537, 817, 8, 370}, Color::Hex(0xCDB56E));
  page.Icon("OfflineArrow", "Sprites/UI/V4/UI4_OfflineArrow", Box{520, 961, 53, 80});
  _before.BuildStats(page, 253, 207, 205);
  _after.BuildStats(page, 662, 208, 614);

  _offlineNote = page.Text("OfflineNote", "클리어한 라운드만큼 진행하고 획득 골드로 자동 강화합니다.",
                           Box{170, 1206, 740, 42}, {.size = 28, .color = Ink, .outline = 2, .outlineColor = Cream});
  page.CloseButton(Box{490, 1312, 100, 100});
}

void OfflinePopup::Refresh() {
  const OfflineReward& reward = LocalSaveService::PendingOfflineReward();
  // 5000 seconds give 1h 23m: the remainder 1400 is taken first, then divided by 60. Hours don't
  // roll over into days, so 90000 seconds read 25h 0m.
  SetText(_offlineTime,
          Format("{0}h {1}m", reward.Seconds / SecondsPerHour, reward.Seconds % SecondsPerHour / SecondsPerMinute));
  SetText(_offlineMax, "Max!");
  SetActive(_offlineMax, reward.HasReward() && reward.ReachedMaximumProgress());
  SetText(_offlineNote, "UI.Offline.Note");

  if (reward.HasReward()) {
    SetText(_offlineMessage, Lan::Format("UI.Offline.Reward", SoftLaunchContent::FormatNumber(reward.Coins)));
    _before.Show({reward.StartStage,
                  reward.StartRound,
                  {reward.StartAttackLevel, reward.StartFireRateLevel, reward.StartIncomeLevel}});
    _after.Show(
        {reward.EndStage, reward.EndRound, {reward.EndAttackLevel, reward.EndFireRateLevel, reward.EndIncomeLevel}});
  } else {
    // With no reward both columns get the same current standing, which also overwrites the figures
    // of a reward shown earlier.
    const PlayerProgress& progress = Progress();
    const Standing now{
        progress.Stage, progress.Round, {progress.AttackLevel, progress.FireRateLevel, progress.IncomeLevel}};
    SetText(_offlineMessage, "UI.Offline.None");
    _before.Show(now);
    _after.Show(now);
  }
}

}  // namespace cindervale::ui
