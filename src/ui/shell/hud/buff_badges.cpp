/*
 * Binds or builds the two buff badges and keeps them in step with the lock on the Buffs feature.
 * Bind fills _attack and _income, which Update then changes; building leaves both empty, so Update
 * has no widgets of a built badge to act on. Either way the badge's button is handed to
 * LobbyButtons under the Buffs feature.
 */
#include "ui/shell/hud/buff_badges.h"

#include <tuple>

#include "content/soft_launch_content.h"
#include "session/cindervale_game.h"
#include "ui/shell/hud/side_columns.h"

namespace cindervale::ui {
namespace {

using Skin = DesignerPopupSkinCatalog;

constexpr Color ActiveBuffBackgroundTint = Color::Hex(0xE9474F);

// A built badge is drawn as the shipped one is, a round disc in a gold rim, but it keeps one colour: the shipped
// badge's tint and infinity mark follow children that a built one has none of.
constexpr const char* DiscPath = "Sprites/UI/Kit/Circle";
constexpr double BadgeSize = 76;
constexpr Color BadgeOutline = Color::Hex(0x54331F);
constexpr Color BadgeRim = Color::Hex(0xFFD34F);
constexpr Color BadgeDisc = Color::Hex(0x8D6849);
/// As shares of the badge, the rim and disc inside its outline, as on the shipped badge.
constexpr double RimInset = 0.05;
// On a badge of 76 the rim begins 3.8 in and the disc 8.74 in, leaving 3.8 of outline and 4.94 of
// rim in view.
constexpr double DiscInset = 0.115;

}  // namespace

void BuffBadges::Bind(const AuthoredBinder& hud) {
  _attack = BindAuthoredBuffBadge(hud.At("HudAttackBuff"));
  _income = BindAuthoredBuffBadge(hud.At("HudIncomeBuff"));
}

void BuffBadges::BuildSoftLaunchBuffHud(CanvasRect& hud) const {
  using namespace side_columns;
  BuildHudBuffBadge(hud, "HudAttackBuff", Widgets().DesignerSprite(&Skin::BuffAttack, IconPath("AttackStat")), Top);
  BuildHudBuffBadge(hud, "HudIncomeBuff", Widgets().DesignerSprite(&Skin::BuffIncome, IconPath("Income")),
                    Top + BadgeSize + Margin);
}

void BuffBadges::Update() const {
  const bool unlocked = SoftLaunchContent::IsLobbyFeatureUnlocked(LobbyFeatureId::Buffs, Progress());
  _attack.SetBuffTimePresentation(unlocked, Game().IsAttackBuffPermanent());
  _income.SetBuffTimePresentation(unlocked, Game().IsIncomeBuffPermanent());
  _attack.SetBuffBackgroundTint(unlocked);
  if (_income.timeLabel) _income.SetBuffBackgroundTint(unlocked);
}

void BuffBadges::Badge::SetBuffTimePresentation(bool unlocked, bool permanent) const {
  // The time label is hidden whatever the state. A buff that is permanent but still locked shows
  // no infinity mark either.
  SetActive(timeLabel, false);
  SetActive(infinity, unlocked && permanent);
}

void BuffBadges::Badge::SetBuffBackgroundTint(bool active) const {
  SetColor(background, active ? ActiveBuffBackgroundTint : inactiveBackgroundColor);
}

BuffBadges::Badge BuffBadges::BindAuthoredBuffBadge(const AuthoredBinder& node) const {
  Badge badge{node.Find<TextLabel>("TimeLabel"), node.Find<Image>("TimeInfinity"), node.Find<Image>("Bg")};
  // Read at the bind, before Update can tint the ground, so that a locked badge goes back to its
  // authored colour.
  if (badge.background) badge.inactiveBackgroundColor = badge.background->GetColor();
  _lobby.BindAuthoredLobbyButton(node, LobbyFeatureId::Buffs);
  return badge;
}

void BuffBadges::BuildHudBuffBadge(CanvasRect& hud, std::string_view name, const WidgetFactory::Picture& icon,
                                   double top) const {
  WidgetFactory& widgets = Widgets();
  Image& panel = widgets.AddIconNamed(name, hud, DiscPath);
  widgets.PlaceFromTop(panel, {side_columns::InnerInset, top, BadgeSize, BadgeSize});
  widgets.SetInitialColor(panel, BadgeOutline);
  // The panel takes the tap for the whole badge; the icon laid over it ignores hits.
  panel.SetHitTarget(true);
  Button& button =
      widgets.MakeButton(panel, _lobby.OpenAction(LobbyFeatureId::Buffs), &WidgetFactory::DesignerButtonTints);
  // The rim comes first, since the smaller disc must lie over it.
  for (const auto& [ring, inset, color] : {std::tuple{"Rim", RimInset, BadgeRim}, {"Disc", DiscInset, BadgeDisc}}) {
    widgets.SetInitialColor(widgets.AddIconNamed(ring, panel, DiscPath, Vec2(inset), Vec2(1 - inset)), color);
  }
  widgets.Pin(widgets.CreateDesignerIcon("Icon", panel, icon), {0.17, 0.17}, {0.83, 0.83});
  _lobby.RegisterLobbyButton(button, LobbyFeatureId::Buffs);

  // No fallback path is given, so without a CurrencyLock sprite the lock keeps the look it has.
  // This method does not create LockBadge itself and dereferences the lookup, so the block must
  // stay after the registration.
  if (const auto padlock = widgets.DesignerSprite(&Skin::CurrencyLock)) {
    Image& lock = *FindAuthoredPath<Image>(panel, "LockBadge");
    widgets.SetInitialSprite(widgets.Pin(lock, {0.56, 0.53}, {0.98, 1.02}), padlock);
  }
}

}  // namespace cindervale::ui
