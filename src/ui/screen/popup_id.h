#pragma once

#include <string_view>

#include "content/shared/enums.h"
#include "engine/core/enum_names.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// Append new popups at the end: the values are never reordered.
enum class PopupId : int {
  None,
  Weapons,
  Challenge,
  ChallengeResult,
  Rebirth,
  Attendance,
  Ranking,
  Options,
  Offline,
  Mine,
  Skins,
  Aquarium,
  Automation,
  AutoGem,
  Season,
  Buffs,
  Shop,
  Pet,
  Exploration,
  Hunting,
  Boss,
  Cheat,
  CheatReset,
  SaveNotice,
};

/// Which forms of the screen have a popup.
enum class PopupForm : int {
  /// `None`: no popup is open.
  Closed,
  /// Authored, and built in every form.
  Everywhere,
  /// Authored; built only with the post-launch features.
  AuthoredOrPostLaunch,
  /// Built only with the post-launch features; the authored screen has none.
  PostLaunch,
  /// Authored and built only with the developer cheats.
  Developer,
};

struct PopupRow {
  PopupId id;
  /// The names are those of the nodes too: "Popup_Weapons" holds "WeaponsContent".
  std::string_view name;
  PopupForm form;
};

/// One row for each popup, in value order.
inline constexpr PopupRow PopupRows[] = {
    {PopupId::None, "None", PopupForm::Closed},
    {PopupId::Weapons, "Weapons", PopupForm::Everywhere},
    {PopupId::Challenge, "Challenge", PopupForm::Everywhere},
    {PopupId::ChallengeResult, "ChallengeResult", PopupForm::Everywhere},
    {PopupId::Rebirth, "Rebirth", PopupForm::Everywhere},
    {PopupId::Attendance, "Attendance", PopupForm::Everywhere},
    {PopupId::Ranking, "Ranking", PopupForm::Everywhere},
    {PopupId::Options, "Options", PopupForm::Everywhere},
    {PopupId::Offline, "Offline", PopupForm::Everywhere},
    {PopupId::Mine, "Mine", PopupForm::PostLaunch},
    {PopupId::Skins, "Skins", PopupForm::PostLaunch},
    {PopupId::Aquarium, "Aquarium", PopupForm::PostLaunch},
    {PopupId::Automation, "Automation", PopupForm::PostLaunch},
    {PopupId::AutoGem, "AutoGem", PopupForm::AuthoredOrPostLaunch},
    {PopupId::Season, "Season", PopupForm::PostLaunch},
    {PopupId::Buffs, "Buffs", PopupForm::Everywhere},
    {PopupId::Shop, "Shop", PopupForm::PostLaunch},
    {PopupId::Pet, "Pet", PopupForm::PostLaunch},
    {PopupId::Exploration, "Exploration", PopupForm::PostLaunch},
    {PopupId::Hunting, "Hunting", PopupForm::PostLaunch},
    {PopupId::Boss, "Boss", PopupForm::PostLaunch},
    {PopupId::Cheat, "Cheat", PopupForm::Developer},
    {PopupId::CheatReset, "CheatReset", PopupForm::Developer},
    {PopupId::SaveNotice, "SaveNotice", PopupForm::Everywhere},
};

inline constexpr auto PopupNames = RowNames(PopupRows);

constexpr EnumNameList EnumNames(PopupId) { return PopupNames; }
static_assert(NamesMatchEnum<PopupId>(PopupNames));
static_assert(RowsInValueOrder(PopupRows), "each popup row sits at its value");

constexpr PopupForm FormOf(PopupId id) {
  return IsDefined(id) ? PopupRows[static_cast<int>(id)].form : PopupForm::Closed;
}

constexpr bool IsDeveloperPopup(PopupId id) { return FormOf(id) == PopupForm::Developer; }

}  // namespace cindervale::ui
