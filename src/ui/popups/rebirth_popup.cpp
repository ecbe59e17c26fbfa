/*
 * Shows what a rebirth would pay and lets the player buy permanent upgrades. Bind finds the
 * widgets in an authored layout, while Build makes them in code under matching names; both fill
 * the same handles, so Refresh and the click handlers need not know which of them ran. Clicks go
 * straight to the session, and Refresh reads the session and the player's progress again to
 * rewrite the texts. An upgrade's number ties its parts together: it picks the table entry, the
 * row's name, the row's place and the stored handles.
 */
#include "ui/popups/rebirth_popup.h"

#include "content/shared/player_progress.h"
#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "session/cindervale_game.h"
#include "ui/popups/panel_builder.h"
#include "ui/popups/rewarded_request.h"
#include "ui/screen/screen.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;

constexpr double CardMultiplier = 0.36;
/// Two lines at this size still fit a button, and the outline keeps cream text readable on the light faces.
constexpr double ButtonLineSize = 30;
constexpr double ButtonLineOutline = 3;

// What sets one upgrade row apart from the others, so that the same code can build and refresh
// them all.
struct PermanentUpgrade {
  std::string_view label;
  WidgetFactory::SkinSlot icon;
  std::string_view fallbackIcon;
  // A pointer to member, not a level: Refresh applies it to the current progress, which lets the
  // table itself stay constant.
  int PlayerProgress::*level;
};

/// By `UpgradeKind`.
constexpr PermanentUpgrade PermanentUpgrades[] = {
    {"공격력 영구 증가", &Skin::UpgradeAttack, "AttackStat", &PlayerProgress::PermanentAttackLevel},
    {"공격속도 영구 증가", &Skin::UpgradeAttackSpeed, "SpeedStat", &PlayerProgress::PermanentFireRateLevel},
    {"돈 획득량 영구 증가", &Skin::UpgradeGoldGain, "Income", &PlayerProgress::PermanentIncomeLevel},
};

// The result indexes `PermanentUpgrades` and `_permanentRows` unchecked, so the kinds must number
// from 0 without gaps, in the order of the table.
constexpr int IndexOf(UpgradeKind kind) { return static_cast<int>(kind); }

// Kind 0 gives "PermanentRow_0". Build names the row with it and Bind searches for it, so an
// authored layout has to use the same numbers.
std::string RowName(UpgradeKind kind) { return Format("PermanentRow_{0}", IndexOf(kind)); }

std::string RewardText(int points) { return Format("획득 가능한 보상\n<size=46>{0}</size>", points); }

// The level is stored from 0 but shown from 1: a stored 0 reads "Lv.1". The percentage is asked
// for with the stored level, not the shown one.
std::string RowText(UpgradeKind kind, int level) {
  return Format("{0}\n<size=30>Lv.{1}   +{2}%</size>", PermanentUpgrades[IndexOf(kind)].label, level + 1,
                SoftLaunchContent::FormatNumber(SoftLaunchContent::PermanentUpgradeValuePercent(kind, level)));
}

// From the highest level on, no cost is asked for and "MAX" stands alone on the button.
std::string CostText(UpgradeKind kind, int level) {
  if (level >= TarrowindBalance::MaxPermanentLevel) return "MAX";
  return Format("업그레이드\n◆ {0}", SoftLaunchContent::PermanentUpgradeCost(kind, level));
}

}  // namespace

void RebirthPopup::Bind(const AuthoredBinder& content) {
  _rebirthInfo = content.Below<TextLabel>("RebirthInfo");
  // A layout may keep the points in a pill. If that path finds nothing, a text named `Points` is
  // taken instead.
  _rebirthPointsText = content.Optional().Find<TextLabel>("PointsPill/Points");
  if (!_rebirthPointsText) _rebirthPointsText = content.Below<TextLabel>("Points");
  _rebirthButton = content.ClickBelow("RebirthNow", [this] { PerformRebirth(); });
  _rewardedRebirthButton = content.ClickBelow("Free", [this] { HandleRewardedRebirthRequest(); });
  content.ClickBelow("Close", CloseAction());

  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    const AuthoredBinder row = content.AtDescendant(RowName(kind));
    // In the order of PermanentRow's fields: text, then cost. The cost is the label of the Upgrade
    // button itself, so the button needs no handle of its own.
    _permanentRows[IndexOf(kind)] = {row.Find<TextLabel>("PermanentLabel"),
                                     row.For(row.Click("Upgrade", BuyAction(kind))).Label()};
  }
}

// The texts made here are placeholders, such as a reward of 0 and level 0, until Refresh writes
// the real ones.
void RebirthPopup::Build(Image& content) {
  ApplyDesignerPopupBackdrop(content);
  const PanelBuilder page(Widgets(), content);
  page.DesignerPanel("RebirthFrame", Box{60, 190, 960, 1530}, 0.25);
  page.DesignerBanner("RebirthBanner", Box{60, 210, 960, 180}, false);
  page.DesignerIcon("Icon", RebirthIcon(), Box{90, 240, 108, 108});
  page.DesignerText("RebirthTitle", "환생", Box{240, 243, 600, 96}, {68, Cream});
  page.DesignerCloseButton(Box{950, 180, 78, 90});
  Widgets().IgnoreHits(page.Plain("RebirthBody", Box{90, 408, 900, 1265}, Color::Clear));
  BuildOffers(page);

  page.DesignerDivider("RebirthSeparator", Box{150, 831, 780, 30});
  page.DesignerText("PermanentTitle", "영구 성장", Box{115, 862, 330, 58}, {34, Cream, 0, TextAlign::Left});
  _rebirthPointsText = page.CurrencyPill("PointsPill", RebirthIcon(), Box{777, 858, 198, 63}, "Points", 30);
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) BuildPermanentRow(page, kind);
}

// Two cards of the same shape, the second 200 below the first: 420 and 620 for the panels, 464 and
// 664 for the buttons. The boxes are given on the page, not inside the card, so moving a card
// means moving each of its parts as well.
void RebirthPopup::BuildOffers(const PanelBuilder& page) {
  constexpr TextLook Copy{32, Cream, 0, TextAlign::Left};

  page.DesignerPanel("Reward", Box{105, 420, 870, 178}, CardMultiplier);
  page.DesignerIcon("RewardIcon", RebirthIcon(), Box{132, 455, 108, 108});
  _rebirthInfo = page.DesignerText("RebirthInfo", RewardText(0), Box{270, 431, 420, 150}, Copy);
  _rebirthButton =
      page.DesignerButton("RebirthNow", YesFace, Box{720, 464, 225, 90}, "환생하기", 31, [this] { PerformRebirth(); });

  page.DesignerPanel("AdReward", Box{105, 620, 870, 178}, CardMultiplier);
  page.DesignerIcon("AdRewardIcon", RebirthIcon(), Box{132, 655, 108, 108});
  page.DesignerText("AdText", "광고 보너스\n<size=43>보상 ×3</size>", Box{270, 631, 420, 150}, Copy);
  _rewardedRebirthButton = page.DesignerButton("Free", GoFace, Box{720, 664, 225, 90}, "Free\n1/1", ButtonLineSize,
                                               [this] { HandleRewardedRebirthRequest(); });
  Widgets().AddTextOutline(FindLabel(_rewardedRebirthButton), Ink, ButtonLineOutline);
}

void RebirthPopup::BuildPermanentRow(const PanelBuilder& page, UpgradeKind kind) {
  const PermanentUpgrade& upgrade = PermanentUpgrades[IndexOf(kind)];
  // Rows are 190 high and start 210 apart, which leaves a gap of 20. Kinds 0, 1 and 2 start at
  // 940, 1150 and 1360; the last ends at 1550, inside the frame that ends at 1720.
  const PanelBuilder row =
      page.Inside(page.DesignerPanel(RowName(kind), Box{105, 940 + 210.0 * IndexOf(kind), 870, 190}, CardMultiplier));
  row.DesignerIcon("Icon", upgrade.icon, IconPath(upgrade.fallbackIcon), Anchors{{0.035, 0.25}, {0.185, 0.93}});
  TextLabel& text = row.DesignerText("PermanentLabel", RowText(kind, 0), Anchors{{0.21, 0}, {0.65, 1}},
                                     {31, Cream, 0, TextAlign::Left});
  Button& button = row.DesignerButton("Upgrade", YesFace, Anchors{{0.69, 0.26}, {0.97, 0.74}}, CostText(kind, 0),
                                      ButtonLineSize, BuyAction(kind), {.autoRepeat = true});
  Widgets().AddTextOutline(FindLabel(button), Ink, ButtonLineOutline);
  _permanentRows[IndexOf(kind)] = {text, FindLabel(button)};
}

void RebirthPopup::Refresh() {
  const PlayerProgress& progress = Progress();
  const int reward = Game().GetCurrentRebirthReward();
  // As the session judges it: setting the clock back does not bring the bonus back.
  const bool rewardedToday = progress.LastRewardedRebirthDate >= WallClock::LocalNow().DateKey();

  SetText(_rebirthInfo, RewardText(reward));
  SetText(_rebirthPointsText, FormatValue(progress.RebirthPoints));
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    const int level = progress.*PermanentUpgrades[IndexOf(kind)].level;
    SetText(_permanentRows[IndexOf(kind)].text, RowText(kind, level));
    SetText(_permanentRows[IndexOf(kind)].cost, CostText(kind, level));
  }
  // Only the caption tells that there is nothing to gain; a click still reaches the session.
  SetText(FindLabel(_rebirthButton), reward > 0 ? "환생하기" : "잠김");
  SetText(FindLabel(_rewardedRebirthButton), rewardedToday ? "사용 완료\n0/1" : "Free\n1/1");
}

std::shared_ptr<Sprite> RebirthPopup::RebirthIcon() const {
  return Widgets().DesignerSprite(&Skin::MenuRebirth, IconPath("Rebirth"));
}

// The action keeps `this`, so the popup must outlive the buttons that hold it.
ClickAction RebirthPopup::BuyAction(UpgradeKind kind) {
  return [this, kind] { Game().BuyPermanentUpgrade(kind); };
}

// The popup closes only if the session reports that the rebirth took place; otherwise it stays
// open.
void RebirthPopup::PerformRebirth() {
  if (Game().PerformRebirth()) Ui().ClosePopup();
}

void RebirthPopup::HandleRewardedRebirthRequest() {
  // The plain rebirth button goes along as the companion, so neither button can start a second
  // rebirth while the request is pending. Binding the session leaves the completion as the one
  // open argument, as RewardedRequest expects.
  RunRewardedUiRequest(Ui(), _rewardedRebirthButton, std::bind_front(&CindervaleGame::RequestRewardedRebirth, &Game()),
                       _rebirthButton);
}

}  // namespace cindervale::ui
