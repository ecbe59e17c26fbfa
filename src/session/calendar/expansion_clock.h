#pragma once

#include "session/layer.h"

namespace cindervale::session {

class AutoGemBank;
class Automation;
class DailyReset;
struct SessionState;

/// Drives what runs beside the battle by the wall clock, once a second: the gem bank and the post-launch calendar.
class ExpansionClock {
 public:
  ExpansionClock(SessionState& state, DailyReset& dailyReset, AutoGemBank& bank, Automation& automation)
      : _state(state), _dailyReset(dailyReset), _bank(bank), _automation(automation) {}

  /// For a record that was just loaded or reset.
  void InitializeExpansion();
  void UpdateExpansion(double unscaledDelta);

 private:
  SessionState& _state;
  DailyReset& _dailyReset;
  AutoGemBank& _bank;
  Automation& _automation;
  double _expansionClock = 0;
};

}  // namespace cindervale::session
