#pragma once

#include <algorithm>
#include <string_view>

#include "content/shared/enums.h"
#include "ui/screen/layer.h"
#include "ui/screen/popup_id.h"

namespace cindervale::ui {

/// Where a lobby button sits: the gear, the top row, a side column, the post-launch switches beside the buff badges, or
/// the badges themselves.
enum class LobbySpot : int { Gear, Top, Left, Right, Hud, Badges };

/// Which pictures a button's icon is one of.
enum class LobbyIconSet : int { Icon, FeatureIcon, Ornament };

/// What the name of a side button starts with.
inline constexpr std::string_view SidePrefix = "Side_";

/// One button of a lobby feature, authored or built.
struct LobbyButtonRow {
  LobbyFeatureId feature;
  PopupId popup;
  /// The node's name, in both forms; a side button's caption is what follows "Side_". Empty for the buffs, whose two
  /// badges bring themselves.
  std::string_view name;
  LobbySpot spot;
  /// Counted from the bottom of a column and from the left of the top row.
  int slot;
  /// The slot when the post-launch features are on.
  int postLaunchSlot;
  std::string_view skin;
  LobbyIconSet iconSet;
  std::string_view icon;
  /// How far the icon is moved to the right.
  double iconShift = 0;
};

/// Every lobby feature's button: the gear, the top row, the left column and the right column each by slot, which is the
/// order the built HUD makes them in, then the post-launch switches and the badges, which it builds on their own.
inline constexpr LobbyButtonRow LobbyButtonRows[] = {
    {LobbyFeatureId::Options, PopupId::Options, "Option", LobbySpot::Gear, 0, 0, "", LobbyIconSet::Icon, "Gear"},
    {LobbyFeatureId::Attendance, PopupId::Attendance, "Top_Attendance", LobbySpot::Top, 0, 0, "", LobbyIconSet::Icon,
     "Attendance"},
    {LobbyFeatureId::Ranking, PopupId::Ranking, "Top_Ranking", LobbySpot::Top, 1, 1, "", LobbyIconSet::Icon, "Ranking"},
    {LobbyFeatureId::Weapons, PopupId::Weapons, "Side_무기", LobbySpot::Left, 0, 0, "ButtonCoral", LobbyIconSet::Icon,
     "Weapons"},
    {LobbyFeatureId::Skins, PopupId::Skins, "Side_스킨", LobbySpot::Left, 1, 1, "ButtonYellow",
     LobbyIconSet::FeatureIcon, "Skins", -12},
    {LobbyFeatureId::Aquarium, PopupId::Aquarium, "Side_생선", LobbySpot::Left, 2, 2, "ButtonCream",
     LobbyIconSet::FeatureIcon, "Aquarium"},
    {LobbyFeatureId::Pet, PopupId::Pet, "Side_펫", LobbySpot::Left, 3, 3, "ButtonCream", LobbyIconSet::Icon, "Cat"},
    {LobbyFeatureId::Rebirth, PopupId::Rebirth, "Side_환생", LobbySpot::Left, 1, 4, "ButtonCream", LobbyIconSet::Icon,
     "Rebirth"},
    {LobbyFeatureId::Challenge, PopupId::Challenge, "Side_도전", LobbySpot::Right, 0, 0, "ButtonCoral",
     LobbyIconSet::Icon, "AttackStat"},
    {LobbyFeatureId::Mine, PopupId::Mine, "Side_광산", LobbySpot::Right, 1, 1, "ButtonYellow",
     LobbyIconSet::FeatureIcon, "Mine"},
    {LobbyFeatureId::Boss, PopupId::Boss, "Side_보스", LobbySpot::Right, 2, 2, "ButtonCoral", LobbyIconSet::Icon,
     "Cat"},
    {LobbyFeatureId::Hunting, PopupId::Hunting, "Side_사냥", LobbySpot::Right, 3, 3, "ButtonCream", LobbyIconSet::Icon,
     "Weapons"},
    {LobbyFeatureId::Exploration, PopupId::Exploration, "Side_탐험", LobbySpot::Right, 4, 4, "ButtonYellow",
     LobbyIconSet::Ornament, "AngelCat"},
    {LobbyFeatureId::Shop, PopupId::Shop, "Side_상점", LobbySpot::Right, 5, 5, "ButtonGreen", LobbyIconSet::FeatureIcon,
     "Shop"},
    {LobbyFeatureId::AutoGem, PopupId::AutoGem, "HudAutoGem", LobbySpot::Hud, 0, 0, "ButtonCream",
     LobbyIconSet::FeatureIcon, "AutoGem"},
    {LobbyFeatureId::Automation, PopupId::Automation, "HudAutoUpgrade", LobbySpot::Hud, 1, 1, "ButtonCream",
     LobbyIconSet::FeatureIcon, "Automation"},
    {LobbyFeatureId::Season, PopupId::Season, "HudMission", LobbySpot::Hud, 2, 2, "ButtonPink",
     LobbyIconSet::FeatureIcon, "Season", -10},
    {LobbyFeatureId::Buffs, PopupId::Buffs, "", LobbySpot::Badges, 0, 0, "", LobbyIconSet::Icon, ""},
};

/// The row of the feature's button.
constexpr const LobbyButtonRow& LobbyButton(LobbyFeatureId feature) {
  return *std::ranges::find(LobbyButtonRows, feature, &LobbyButtonRow::feature);
}

/// The button's slot in the layout with or without the post-launch features.
constexpr int SlotOf(const LobbyButtonRow& row, bool postLaunch) { return postLaunch ? row.postLaunchSlot : row.slot; }

namespace lobby_checks {

constexpr bool InLayout(const LobbyButtonRow& row, bool postLaunch) {
  return postLaunch || !IsPostLaunchFeature(row.feature);
}

constexpr bool EachFeatureOnce() {
  for (const LobbyFeatureId feature : EnumValues<LobbyFeatureId>) {
    if (std::ranges::count(LobbyButtonRows, feature, &LobbyButtonRow::feature) != 1) return false;
  }
  return std::size(LobbyButtonRows) == EnumValues<LobbyFeatureId>.size();
}

constexpr bool OpensLobbyPopups() {
  for (const LobbyButtonRow& row : LobbyButtonRows) {
    const PopupForm form = FormOf(row.popup);
    if (form == PopupForm::Closed || form == PopupForm::Developer) return false;
    if (std::ranges::count(LobbyButtonRows, row.popup, &LobbyButtonRow::popup) != 1) return false;
    if (PopupNames[static_cast<int>(row.popup)] != LobbyFeatureRows[static_cast<int>(row.feature)].name) return false;
  }
  return true;
}

constexpr bool NamesUnique() {
  for (const LobbyButtonRow& row : LobbyButtonRows) {
    if (!row.name.empty() && std::ranges::count(LobbyButtonRows, row.name, &LobbyButtonRow::name) != 1) return false;
    const bool side = row.spot == LobbySpot::Left || row.spot == LobbySpot::Right;
    if (side && (!row.name.starts_with(SidePrefix) || row.name.size() == SidePrefix.size())) return false;
  }
  return true;
}

/// In each spot and layout, no two buttons share a slot, and the rows run up the slots, which is the order they are
/// built in.
constexpr bool SlotsUniqueAndInOrder(bool postLaunch) {
  for (const LobbySpot spot : {LobbySpot::Top, LobbySpot::Left, LobbySpot::Right, LobbySpot::Hud}) {
    int previous = -1;
    for (const LobbyButtonRow& row : LobbyButtonRows) {
      if (row.spot != spot || !InLayout(row, postLaunch)) continue;
      if (SlotOf(row, postLaunch) <= previous) return false;
      previous = SlotOf(row, postLaunch);
    }
  }
  return true;
}

}  // namespace lobby_checks

static_assert(lobby_checks::EachFeatureOnce(), "each lobby feature has exactly one row");
static_assert(lobby_checks::OpensLobbyPopups(),
              "each lobby row opens the popup of its feature's name, which the lobby may open");
static_assert(lobby_checks::NamesUnique(), "no two lobby buttons share a name, and each side button has a caption");
static_assert(lobby_checks::SlotsUniqueAndInOrder(false) && lobby_checks::SlotsUniqueAndInOrder(true),
              "the buttons of a spot have slots of their own, listed up the column");

}  // namespace cindervale::ui
