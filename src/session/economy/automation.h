#pragma once

#include "session/layer.h"

namespace cindervale::session {

class ProductStore;
class Upgrades;
struct SessionState;

/// Buys the cheapest coin upgrade by itself, for a player who has it and has switched it on.
class Automation {
 public:
  static constexpr double AutoUpgradeIntervalSeconds = 0.85;

  Automation(SessionState& state, Upgrades& upgrades, ProductStore& store)
      : _state(state), _upgrades(upgrades), _store(store) {}

  /// Offers its product to a player who does not have it.
  void ToggleAutoUpgrade();
  /// At most one purchase for each call.
  void Tick(double unscaledSeconds);
  void ResetClock() { _autoUpgradeClock = 0; }

 private:
  SessionState& _state;
  Upgrades& _upgrades;
  ProductStore& _store;
  double _autoUpgradeClock = 0;
};

}  // namespace cindervale::session
