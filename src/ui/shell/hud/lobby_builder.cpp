/*
 * Lays out the lobby buttons of the code-built HUD from the rows of LobbyButtonRows and hands each
 * one to LobbyButtons, which gives it a lock and later shows or hides it. A row supplies a
 * button's name, skin, picture and spot, while the sizes and positions come from here and from
 * side_columns. The side columns are packed from the slots in use, whereas the three switches
 * beside them have fixed boxes. The builder holds only references, so the factory, the lobby and
 * the HUD rect must outlive it.
 */
#include "ui/shell/hud/lobby_builder.h"

#include <algorithm>

#include "content/feature_scope.h"
#include "ui/screen/lobby_features.h"
#include "ui/shell/hud/caption_ribbon.h"
#include "ui/shell/hud/side_columns.h"

namespace cindervale::ui {
namespace {

constexpr double HudWidth = 1080;
/// As tall as the side buttons, for a caption as large as theirs, and as wide as the middle of the road allows.
constexpr double SwitchWidth = 92;
constexpr double SwitchHeight = side_columns::ButtonHeight;
// The left edge of a switch: 1080 - 144 - 92 = 844. Its right edge is then at 936, which leaves
// the usual margin of 8 before the side button that starts at 944.
constexpr double InnerRightX = HudWidth - side_columns::InnerInset - SwitchWidth;
/// Where a lobby button's name lies, under its picture. On the narrower switches it reaches a little past their side
/// that faces the road, rather than crowd its letters.
constexpr Vec2 CaptionMin{0.02, 0.04};
constexpr Vec2 CaptionMax{0.98, 0.41};
constexpr Vec2 SwitchCaptionMin{-0.1, 0.04};
constexpr Vec2 SwitchCaptionMax{0.98, 0.41};

/// Where the top row's buttons stand, by slot.
constexpr double TopX[] = {109, 190};
// CreateTopUtilityButton indexes TopX with the row's slot and does no check of its own. A top row
// in slot 2 would stop the build here until TopX gets a third position.
static_assert(std::ranges::all_of(LobbyButtonRows, [](const LobbyButtonRow& row) {
  return row.spot != LobbySpot::Top || (row.slot >= 0 && row.slot < static_cast<int>(std::size(TopX)));
}));

// Shifts from wherever the icon already stands, so it must come after the icon is placed, and two
// calls add up.
void Nudge(Image& icon, double x) {
  icon.GetRect().SetAnchoredPosition(icon.GetRect().AnchoredPosition() + Vec2(x, 0));
}

// The Icon case shares the return after the switch, so a path comes back whatever value the set
// holds. Without a default, a compiler can still warn when a new set has no case.
std::string IconOf(const LobbyButtonRow& row) {
  switch (row.iconSet) {
    case LobbyIconSet::FeatureIcon:
      return FeatureIconPath(row.icon);
    case LobbyIconSet::Ornament:
      return OrnamentPath(row.icon);
    case LobbyIconSet::Icon:
      break;
  }
  return IconPath(row.icon);
}

}  // namespace

// Unlike the other table buttons here, this one is built without asking the feature scope.
void LobbyBuilder::BuildOptionButton() const {
  const LobbyButtonRow& row = LobbyButton(LobbyFeatureId::Options);
  Button& button = _widgets.CreateIconButton(row.name, _hud, row.icon, _lobby.OpenAction(row.feature));
  _lobby.RegisterLobbyButton(_widgets.PlaceFromTop(button, {18, 59, 78, 78}), row.feature);
}

void LobbyBuilder::BuildSideButtons() const {
  const bool postLaunch = SoftLaunchFeatureScope::PostLaunchFeaturesEnabled();
  for (const LobbyButtonRow& row : LobbyButtonRows) {
    // Scope is checked inside CreateTopUtilityButton, so this loop picks by spot alone.
    if (row.spot == LobbySpot::Top) CreateTopUtilityButton(row);
  }
  for (const LobbySpot column : {LobbySpot::Left, LobbySpot::Right}) {
    // Each column hangs from the top with its highest slot first, so the lowest slot sits nearest the fight.
    int topSlot = 0;
    // The first pass finds the highest slot in use, and the second turns slots into rows from the
    // top. With slots 0, 1 and 3 enabled, topSlot is 3 and the buttons land in rows 3, 2 and 0;
    // the gap at slot 2 stays open as row 1. Both passes need the same filter and the same
    // postLaunch value, or a row could come out negative and rise above Top.
    for (const LobbyButtonRow& row : LobbyButtonRows) {
      if (row.spot == column && SoftLaunchFeatureScope::IsLobbyFeatureEnabled(row.feature)) {
        topSlot = std::max(topSlot, SlotOf(row, postLaunch));
      }
    }
    for (const LobbyButtonRow& row : LobbyButtonRows) {
      if (row.spot == column && SoftLaunchFeatureScope::IsLobbyFeatureEnabled(row.feature)) {
        CreateSideButton(row, topSlot - SlotOf(row, postLaunch));
      }
    }
  }
}

// The switches stand in the inner right column at 232, 344 and 456 from the top, season first.
// Each box is absolute, so the order of creation doesn't decide the position.
void LobbyBuilder::BuildReferenceExpansionHud() const {
  using enum LobbyFeatureId;
  using namespace side_columns;
  Button& autoGem = CreateExpansionButton(AutoGem, {InnerRightX, Top + 2 * Pitch, SwitchWidth, 96});
  // This switch has no caption, so its picture may fill nearly the whole button. The other two
  // start theirs at 0.42, just above the caption's upper limit of 0.41.
  AddIcon(autoGem, LobbyButton(AutoGem), {0.12, 0.1}, {0.88, 0.94});
  _lobby.RegisterLobbyButton(autoGem, AutoGem);

  Button& autoUpgrade = CreateExpansionButton(Automation, {InnerRightX, Top + Pitch, SwitchWidth, SwitchHeight});
  AddIcon(autoUpgrade, LobbyButton(Automation), {0.2, 0.42}, {0.8, 0.94});
  AddCaption(autoUpgrade, "Auto");
  _lobby.RegisterLobbyButton(autoUpgrade, Automation);

  Button& mission = CreateExpansionButton(Season, {InnerRightX, Top, SwitchWidth, SwitchHeight});
  AddIcon(mission, LobbyButton(Season), {0.2, 0.42}, {0.8, 0.94});
  AddCaption(mission, "미션");
  _lobby.RegisterLobbyButton(mission, Season);
}

void LobbyBuilder::CreateTopUtilityButton(const LobbyButtonRow& row) const {
  if (!SoftLaunchFeatureScope::IsLobbyFeatureEnabled(row.feature)) return;
  Button& button = _widgets.CreateIconButton(row.name, _hud, row.icon, _lobby.OpenAction(row.feature));
  _lobby.RegisterLobbyButton(_widgets.PlaceFromTop(button, {TopX[row.slot], 62, 70, 70}), row.feature);
}

void LobbyBuilder::CreateSideButton(const LobbyButtonRow& row, int rowFromTop) const {
  using namespace side_columns;
  // The prefix is cut by length alone, so the name of a side row must begin with SidePrefix for
  // the label to read right.
  const std::string_view label = row.name.substr(SidePrefix.size());
  Button& button = _widgets.CreateSkinButton(row.name, _hud, label, 23, row.skin, _lobby.OpenAction(row.feature));
  const bool right = row.spot == LobbySpot::Right;
  const Vec2 anchor(right ? 1 : 0, 1);
  // The lower left corner, measured from the screen's top corner with y growing upwards. On the
  // right, row 1 gives x = -136 and y = -344 - 104 = -448, so the button spans -136 to -8 across
  // and -448 to -344 down.
  const Vec2 corner(right ? -Margin - ButtonWidth : Margin, -(Top + Pitch * rowFromTop) - ButtonHeight);
  _widgets.Pin(button, anchor, anchor, corner, corner + Vec2(ButtonWidth, ButtonHeight));

  Nudge(_widgets.AddIconNamed("FeatureIcon", button, IconOf(row), {0.2, 0.42}, {0.8, 0.94}), row.iconShift);

  PlaceCaptionOnRibbon(_widgets, button, CaptionMin, CaptionMax);
  _lobby.RegisterLobbyButton(button, row.feature);
}

// The label starts empty because one switch shows only a picture; AddCaption writes the words for
// the others.
Button& LobbyBuilder::CreateExpansionButton(LobbyFeatureId feature, const Box& box) const {
  const LobbyButtonRow& row = LobbyButton(feature);
  return _widgets.PlaceFromTop(_widgets.CreateSkinButton(row.name, _hud, "", 19, row.skin, _lobby.OpenAction(feature)),
                               box);
}

void LobbyBuilder::AddIcon(Button& button, const LobbyButtonRow& row, const Vec2& min, const Vec2& max) const {
  Image& icon = _widgets.AddIcon(button, IconOf(row), min, max);
  if (row.iconShift != 0) Nudge(icon, row.iconShift);
}

void LobbyBuilder::AddCaption(Button& button, std::string_view caption) const {
  // PlaceCaptionOnRibbon hands back the label it placed, and the words go into that one.
  SetText(PlaceCaptionOnRibbon(_widgets, button, SwitchCaptionMin, SwitchCaptionMax), caption);
}

}  // namespace cindervale::ui
