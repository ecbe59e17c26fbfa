#pragma once

#include "content/enums.h"
#include "ui/screen/layer.h"

namespace cindervale::ui {

/// The names are those of the nodes too: "Popup_Weapons" holds "WeaponsContent".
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
};

inline constexpr auto PopupNames =
    NameList("None", "Weapons", "Challenge", "ChallengeResult", "Rebirth", "Attendance", "Ranking", "Options",
             "Offline", "Mine", "Skins", "Aquarium", "Automation", "AutoGem", "Season", "Buffs", "Shop", "Pet",
             "Exploration", "Hunting", "Boss", "Cheat", "CheatReset");
constexpr EnumNameList EnumNames(PopupId) { return PopupNames; }

constexpr bool IsDeveloperPopup(PopupId id) { return id == PopupId::Cheat || id == PopupId::CheatReset; }

}  // namespace cindervale::ui
