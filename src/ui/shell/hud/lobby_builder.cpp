#include "ui/shell/hud/lobby_builder.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "ui/shell/hud/caption_ribbon.h"
#include "ui/shell/hud/side_columns.h"

namespace cindervale::ui {
namespace {

enum class Edge : int { Left, Right };

constexpr double HudWidth = 1080;
/// As tall as the side buttons, for a caption as large as theirs, and as wide as the middle of the road allows.
constexpr double SwitchWidth = 92;
constexpr double SwitchHeight = side_columns::ButtonHeight;
constexpr double InnerRightX = HudWidth - side_columns::InnerInset - SwitchWidth;
/// Where a lobby button's name lies, under its picture. On the narrower switches it reaches a little past their side
/// that faces the road, rather than crowd its letters.
constexpr Vec2 CaptionMin{0.02, 0.04};
constexpr Vec2 CaptionMax{0.98, 0.41};
constexpr Vec2 SwitchCaptionMin{-0.1, 0.04};
constexpr Vec2 SwitchCaptionMax{0.98, 0.41};

void Nudge(Image& icon, double x) {
  icon.GetRect().SetAnchoredPosition(icon.GetRect().AnchoredPosition() + Vec2(x, 0));
}

}  // namespace

struct LobbyBuilder::SideButton {
  LobbyFeatureId feature;
  std::string_view label;
  std::string iconPath;
  Edge edge;
  int slotFromBottom;
  std::string_view skin;
  double iconShift = 0;
};

void LobbyBuilder::BuildOptionButton() const {
  Button& button = _widgets.CreateIconButton("Option", _hud, "Gear", _lobby.OpenAction(LobbyFeatureId::Options));
  _lobby.RegisterLobbyButton(_widgets.PlaceFromTop(button, {18, 59, 78, 78}), LobbyFeatureId::Options);
}

void LobbyBuilder::BuildSideButtons() const {
  using enum LobbyFeatureId;
  CreateTopUtilityButton("Attendance", 109, Attendance);
  CreateTopUtilityButton("Ranking", 190, Ranking);

  const int rebirthSlot = SoftLaunchFeatureScope::PostLaunchFeaturesEnabled() ? 4 : 1;
  const SideButton sides[] = {
      {Weapons, "무기", IconPath("Weapons"), Edge::Left, 0, "ButtonCoral"},
      {Skins, "스킨", FeatureIconPath("Skins"), Edge::Left, 1, "ButtonYellow", -12},
      {Aquarium, "생선", FeatureIconPath("Aquarium"), Edge::Left, 2, "ButtonCream"},
      {Pet, "펫", IconPath("Cat"), Edge::Left, 3, "ButtonCream"},
      {Rebirth, "환생", IconPath("Rebirth"), Edge::Left, rebirthSlot, "ButtonCream"},
      {Challenge, "도전", IconPath("AttackStat"), Edge::Right, 0, "ButtonCoral"},
      {Mine, "광산", FeatureIconPath("Mine"), Edge::Right, 1, "ButtonYellow"},
      {Boss, "보스", IconPath("Cat"), Edge::Right, 2, "ButtonCoral"},
      {Hunting, "사냥", IconPath("Weapons"), Edge::Right, 3, "ButtonCream"},
      {Exploration, "탐험", OrnamentPath("AngelCat"), Edge::Right, 4, "ButtonYellow"},
      {Shop, "상점", FeatureIconPath("Shop"), Edge::Right, 5, "ButtonGreen"},
  };
  // Each column hangs from the top with its highest slot first, so the lowest slot sits nearest the fight.
  int topSlot[2] = {0, 0};
  for (const SideButton& side : sides) {
    if (!SoftLaunchFeatureScope::IsLobbyFeatureEnabled(side.feature)) continue;
    int& top = topSlot[static_cast<int>(side.edge)];
    top = std::max(top, side.slotFromBottom);
  }
  for (const SideButton& side : sides) {
    if (SoftLaunchFeatureScope::IsLobbyFeatureEnabled(side.feature)) {
      CreateSideButton(side, topSlot[static_cast<int>(side.edge)] - side.slotFromBottom);
    }
  }
}

void LobbyBuilder::BuildReferenceExpansionHud() const {
  using enum LobbyFeatureId;
  using namespace side_columns;
  Button& autoGem =
      CreateExpansionButton("HudAutoGem", "ButtonCream", AutoGem, {InnerRightX, Top + 2 * Pitch, SwitchWidth, 96});
  _widgets.AddIcon(autoGem, FeatureIconPath("AutoGem"), {0.12, 0.1}, {0.88, 0.94});
  _lobby.RegisterLobbyButton(autoGem, AutoGem);

  Button& autoUpgrade = CreateExpansionButton("HudAutoUpgrade", "ButtonCream", Automation,
                                              {InnerRightX, Top + Pitch, SwitchWidth, SwitchHeight});
  _widgets.AddIcon(autoUpgrade, FeatureIconPath("Automation"), {0.2, 0.42}, {0.8, 0.94});
  AddCaption(autoUpgrade, "Auto");
  _lobby.RegisterLobbyButton(autoUpgrade, Automation);

  Button& mission =
      CreateExpansionButton("HudMission", "ButtonPink", Season, {InnerRightX, Top, SwitchWidth, SwitchHeight});
  Nudge(_widgets.AddIcon(mission, FeatureIconPath("Season"), {0.2, 0.42}, {0.8, 0.94}), -10);
  AddCaption(mission, "미션");
  _lobby.RegisterLobbyButton(mission, Season);
}

void LobbyBuilder::CreateTopUtilityButton(std::string_view name, double x, LobbyFeatureId feature) const {
  if (!SoftLaunchFeatureScope::IsLobbyFeatureEnabled(feature)) return;
  Button& button = _widgets.CreateIconButton(std::string("Top_").append(name), _hud, name, _lobby.OpenAction(feature));
  _lobby.RegisterLobbyButton(_widgets.PlaceFromTop(button, {x, 62, 70, 70}), feature);
}

void LobbyBuilder::CreateSideButton(const SideButton& side, int rowFromTop) const {
  using namespace side_columns;
  Button& button = _widgets.CreateSkinButton(std::string("Side_").append(side.label), _hud, side.label, 23, side.skin,
                                             _lobby.OpenAction(side.feature));
  const bool right = side.edge == Edge::Right;
  const Vec2 anchor(right ? 1 : 0, 1);
  const Vec2 corner(right ? -Margin - ButtonWidth : Margin, -(Top + Pitch * rowFromTop) - ButtonHeight);
  _widgets.Pin(button, anchor, anchor, corner, corner + Vec2(ButtonWidth, ButtonHeight));

  Nudge(_widgets.AddIconNamed("FeatureIcon", button, side.iconPath, {0.2, 0.42}, {0.8, 0.94}), side.iconShift);

  PlaceCaptionOnRibbon(_widgets, button, CaptionMin, CaptionMax);
  _lobby.RegisterLobbyButton(button, side.feature);
}

Button& LobbyBuilder::CreateExpansionButton(std::string_view name, std::string_view skin, LobbyFeatureId feature,
                                            const Box& box) const {
  return _widgets.PlaceFromTop(_widgets.CreateSkinButton(name, _hud, "", 19, skin, _lobby.OpenAction(feature)), box);
}

void LobbyBuilder::AddCaption(Button& button, std::string_view caption) const {
  SetText(PlaceCaptionOnRibbon(_widgets, button, SwitchCaptionMin, SwitchCaptionMax), caption);
}

}  // namespace cindervale::ui
