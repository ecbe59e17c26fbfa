#pragma once

#include "content/shared/enums.h"
#include "content/shared/player_progress.h"
#include "session/layer.h"

namespace cindervale::session {

/// Where the record keeps an upgrade's two levels.
struct UpgradeLevels {
  int PlayerProgress::*coin;
  int PlayerProgress::*permanent;
};

/// A kind that is neither of the first two has the income's.
constexpr UpgradeLevels LevelsOf(UpgradeKind kind) {
  switch (kind) {
    case UpgradeKind::Attack:
      return {&PlayerProgress::AttackLevel, &PlayerProgress::PermanentAttackLevel};
    case UpgradeKind::FireRate:
      return {&PlayerProgress::FireRateLevel, &PlayerProgress::PermanentFireRateLevel};
    default:
      return {&PlayerProgress::IncomeLevel, &PlayerProgress::PermanentIncomeLevel};
  }
}

}  // namespace cindervale::session
