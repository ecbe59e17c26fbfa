#pragma once

#include <cstdint>

#include "content/shared/enums.h"
#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// Attack, fire rate and income: bought with coins for one climb, or with rebirth points for good.
class Upgrades {
 public:
  explicit Upgrades(SessionState& state) : _state(state) {}

  std::int64_t GetUpgradeCost(UpgradeKind kind) const;
  bool BuyUpgrade(UpgradeKind kind);
  /// For automation: silent when it cannot be had, and left to the autosave when it can.
  bool BuyCheapestUpgrade();
  bool BuyPermanentUpgrade(UpgradeKind kind);

 private:
  bool IsAtMaxLevel(UpgradeKind kind) const;
  bool CanAfford(UpgradeKind kind) const;
  void Purchase(UpgradeKind kind);

  SessionState& _state;
};

}  // namespace cindervale::session
