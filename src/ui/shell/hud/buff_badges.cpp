#include "ui/shell/hud/buff_badges.h"

#include "content/soft_launch_content.h"
#include "session/cindervale_game.h"
#include "ui/shell/hud/side_columns.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;

constexpr Color ActiveBuffBackgroundTint = Color::Hex(0xE9474F);

}  // namespace

void BuffBadges::Bind(const AuthoredBinder& hud) {
  _attack = BindAuthoredBuffBadge(hud.At("HudAttackBuff"));
  _income = BindAuthoredBuffBadge(hud.At("HudIncomeBuff"));
}

void BuffBadges::BuildSoftLaunchBuffHud(CanvasRect& hud) const {
  using namespace side_columns;
  BuildHudBuffBadge(hud, "HudAttackBuff", Widgets().DesignerSprite(&Skin::BuffAttack, IconPath("AttackStat")), Top);
  BuildHudBuffBadge(hud, "HudIncomeBuff", Widgets().DesignerSprite(&Skin::BuffIncome, IconPath("Income")), Top + 80);
}

void BuffBadges::Update() const {
  const bool unlocked = SoftLaunchContent::IsLobbyFeatureUnlocked(LobbyFeatureId::Buffs, Progress());
  _attack.SetBuffTimePresentation(unlocked, Game().IsAttackBuffPermanent());
  _income.SetBuffTimePresentation(unlocked, Game().IsIncomeBuffPermanent());
  _attack.SetBuffBackgroundTint(unlocked);
  if (_income.timeLabel) _income.SetBuffBackgroundTint(unlocked);
}

void BuffBadges::Badge::SetBuffTimePresentation(bool unlocked, bool permanent) const {
  SetActive(timeLabel, false);
  SetActive(infinity, unlocked && permanent);
}

void BuffBadges::Badge::SetBuffBackgroundTint(bool active) const {
  SetColor(background, active ? ActiveBuffBackgroundTint : inactiveBackgroundColor);
}

BuffBadges::Badge BuffBadges::BindAuthoredBuffBadge(const AuthoredBinder& node) const {
  Badge badge{node.Find<TextLabel>("TimeLabel"), node.Find<Image>("TimeInfinity"), node.Find<Image>("Bg")};
  if (badge.background) badge.inactiveBackgroundColor = badge.background->GetColor();
  _lobby.BindAuthoredLobbyButton(node, LobbyFeatureId::Buffs);
  return badge;
}

void BuffBadges::BuildHudBuffBadge(CanvasRect& hud, std::string_view name, const WidgetFactory::Picture& icon,
                                   double top) const {
  WidgetFactory& widgets = Widgets();
  Image& panel =
      widgets.PlaceFromTop(widgets.CreateDesignerPanel(name, hud, 0.5), {side_columns::InnerInset, top, 78, 70});
  Button& button =
      widgets.MakeButton(panel, _lobby.OpenAction(LobbyFeatureId::Buffs), &WidgetFactory::DesignerButtonTints);
  widgets.Pin(widgets.CreateDesignerIcon("Icon", panel, icon), {0.16, 0.4}, {0.84, 0.98});
  _lobby.RegisterLobbyButton(button, LobbyFeatureId::Buffs);

  if (const auto padlock = widgets.DesignerSprite(&Skin::CurrencyLock)) {
    Image& lock = *FindAuthoredPath<Image>(panel, "LockBadge");
    widgets.SetInitialSprite(widgets.Pin(lock, {0.56, 0.53}, {0.98, 1.02}), padlock);
  }
}

}  // namespace cindervale::ui
