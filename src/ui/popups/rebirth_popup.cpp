#include "ui/popups/rebirth_popup.h"

#include "content/player_progress.h"
#include "content/soft_launch_content.h"
#include "content/tarrowind_balance.h"
#include "engine/core/format.h"
#include "engine/core/wall_clock.h"
#include "session/cindervale_game.h"
#include "ui/popups/designer_parts.h"
#include "ui/popups/rewarded_request.h"
#include "ui/shell/document_fidelity_ui.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;

constexpr double CardMultiplier = 0.36;

struct PermanentUpgrade {
  std::string_view label;
  WidgetFactory::SkinSlot icon;
  std::string_view fallbackIcon;
  int PlayerProgress::*level;
};

/// By `UpgradeKind`.
constexpr PermanentUpgrade PermanentUpgrades[] = {
    {"공격력 영구 증가", &Skin::UpgradeAttack, "AttackStat", &PlayerProgress::PermanentAttackLevel},
    {"공격속도 영구 증가", &Skin::UpgradeAttackSpeed, "SpeedStat", &PlayerProgress::PermanentFireRateLevel},
    {"돈 획득량 영구 증가", &Skin::UpgradeGoldGain, "Income", &PlayerProgress::PermanentIncomeLevel},
};

constexpr int IndexOf(UpgradeKind kind) { return static_cast<int>(kind); }

std::string RowName(UpgradeKind kind) { return Format("PermanentRow_{0}", IndexOf(kind)); }

std::string RewardText(int points) { return Format("획득 가능한 보상\n<size=46>{0}</size>", points); }

std::string RowText(UpgradeKind kind, int level) {
  return Format("{0}\n<size=30>Lv.{1}   +{2}%</size>", PermanentUpgrades[IndexOf(kind)].label, level + 1,
                SoftLaunchContent::FormatNumber(SoftLaunchContent::PermanentUpgradeValuePercent(kind, level)));
}

std::string CostText(UpgradeKind kind, int level) {
  if (level >= TarrowindBalance::MaxPermanentLevel) return "MAX";
  return Format("업그레이드\n◆ {0}", SoftLaunchContent::PermanentUpgradeCost(kind, level));
}

}  // namespace

void RebirthPopup::Bind(const AuthoredBinder& content) {
  _rebirthInfo = content.Below<TextLabel>("RebirthInfo");
  _rebirthPointsText = content.Optional().Find<TextLabel>("PointsPill/Points");
  if (!_rebirthPointsText) _rebirthPointsText = content.Below<TextLabel>("Points");
  _rebirthButton = content.ClickBelow("RebirthNow", [this] { PerformRebirth(); });
  _rewardedRebirthButton = content.ClickBelow("Free", [this] { HandleRewardedRebirthRequest(); });
  content.ClickBelow("Close", CloseAction());

  for (const UpgradeKind kind : EnumValues<UpgradeKind>) {
    const AuthoredBinder row = content.AtDescendant(RowName(kind));
    _permanentRows[IndexOf(kind)] = {row.Find<TextLabel>("PermanentLabel"),
                                     row.For(row.Click("Upgrade", BuyAction(kind))).Label()};
  }
}

void RebirthPopup::Build(Image& content) {
  WidgetFactory& w = Widgets();
  ApplyDesignerPopupBackdrop(content);
  w.PlaceFromTop(w.CreateDesignerPanel("RebirthFrame", content, 0.25), {60, 190, 960, 1530});
  w.PlaceFromTop(w.CreateDesignerBanner("RebirthBanner", content, false), {60, 210, 960, 180});
  w.PlaceFromTop(w.CreateDesignerIcon("Icon", content, RebirthIcon()), {90, 240, 108, 108});
  w.PlaceFromTop(w.CreateDesignerText("RebirthTitle", content, "환생", 68, Cream), {240, 243, 600, 96});
  w.PlaceFromTop(w.CreateDesignerCloseButton(content), {950, 180, 78, 90});
  w.PlaceFromTop(w.IgnoreHits(w.CreateImage("RebirthBody", content, Color::Clear)), {90, 408, 900, 1265});

  BuildRebirthOffer(content);
  BuildRewardedOffer(content);
  BuildPermanentHeading(content);
  for (const UpgradeKind kind : EnumValues<UpgradeKind>) BuildPermanentRow(content, kind);
}

void RebirthPopup::BuildRebirthOffer(Image& content) {
  WidgetFactory& w = Widgets();
  w.PlaceFromTop(w.CreateDesignerPanel("Reward", content, CardMultiplier), {105, 420, 870, 178});
  w.PlaceFromTop(w.CreateDesignerIcon("RewardIcon", content, RebirthIcon()), {132, 455, 108, 108});
  _rebirthInfo = w.CreateDesignerText("RebirthInfo", content, RewardText(0), 32, Cream, TextAlign::Left);
  w.PlaceFromTop(_rebirthInfo, {270, 431, 420, 150});
  _rebirthButton = CreateYesButton(w, "RebirthNow", content, "환생하기", 31, [this] { PerformRebirth(); });
  w.PlaceFromTop(_rebirthButton, {720, 464, 225, 90});
}

void RebirthPopup::BuildRewardedOffer(Image& content) {
  WidgetFactory& w = Widgets();
  w.PlaceFromTop(w.CreateDesignerPanel("AdReward", content, CardMultiplier), {105, 620, 870, 178});
  w.PlaceFromTop(w.CreateDesignerIcon("AdRewardIcon", content, RebirthIcon()), {132, 655, 108, 108});
  w.PlaceFromTop(
      w.CreateDesignerText("AdText", content, "광고 보너스\n<size=43>보상 ×3</size>", 32, Cream, TextAlign::Left),
      {270, 631, 420, 150});
  _rewardedRebirthButton =
      CreateGoButton(w, "Free", content, "Free\n1/1", 27, [this] { HandleRewardedRebirthRequest(); });
  w.PlaceFromTop(_rewardedRebirthButton, {720, 664, 225, 90});
}

void RebirthPopup::BuildPermanentHeading(Image& content) {
  WidgetFactory& w = Widgets();
  w.PlaceFromTop(w.CreateDesignerDivider("RebirthSeparator", content), {150, 831, 780, 30});
  w.PlaceFromTop(w.CreateDesignerText("PermanentTitle", content, "영구 성장", 34, Cream, TextAlign::Left),
                 {115, 862, 330, 58});
  _rebirthPointsText = CreateCurrencyPill(
      w, content,
      {.name = "PointsPill", .box = {777, 858, 198, 63}, .icon = RebirthIcon(), .valueName = "Points", .fontSize = 30});
}

void RebirthPopup::BuildPermanentRow(Image& content, UpgradeKind kind) {
  WidgetFactory& w = Widgets();
  const PermanentUpgrade& upgrade = PermanentUpgrades[IndexOf(kind)];
  Image& row = w.CreateDesignerPanel(RowName(kind), content, CardMultiplier);
  w.PlaceFromTop(row, {105, 940 + 210.0 * IndexOf(kind), 870, 190});
  w.Pin(w.CreateDesignerIcon("Icon", row, w.DesignerSprite(upgrade.icon, IconPath(upgrade.fallbackIcon))),
        {0.035, 0.25}, {0.185, 0.93});

  TextLabel& text = w.CreateDesignerText("PermanentLabel", row, RowText(kind, 0), 31, Cream, TextAlign::Left);
  w.Pin(text, {0.21, 0}, {0.65, 1});
  Button& button = CreateYesButton(w, "Upgrade", row, CostText(kind, 0), 25, BuyAction(kind), {.autoRepeat = true});
  w.Pin(button, {0.69, 0.26}, {0.97, 0.74});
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
  SetText(FindLabel(_rebirthButton), reward > 0 ? "환생하기" : "잠김");
  SetText(FindLabel(_rewardedRebirthButton), rewardedToday ? "사용 완료\n0/1" : "Free\n1/1");
}

std::shared_ptr<Sprite> RebirthPopup::RebirthIcon() const {
  return Widgets().DesignerSprite(&Skin::MenuRebirth, IconPath("Rebirth"));
}

ClickAction RebirthPopup::BuyAction(UpgradeKind kind) {
  return [this, kind] { Game().BuyPermanentUpgrade(kind); };
}

void RebirthPopup::PerformRebirth() {
  if (Game().PerformRebirth()) Ui().ClosePopup();
}

void RebirthPopup::HandleRewardedRebirthRequest() {
  RunRewardedUiRequest(Ui(), _rewardedRebirthButton, std::bind_front(&CindervaleGame::RequestRewardedRebirth, &Game()),
                       _rebirthButton);
}

}  // namespace cindervale::ui
