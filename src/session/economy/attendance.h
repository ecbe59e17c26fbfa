#pragma once

#include "session/layer.h"

namespace cindervale::session {

struct SessionState;

/// A gift of gems for each local day, in a cycle of seven.
class Attendance {
 public:
  explicit Attendance(SessionState& state) : _state(state) {}

  bool CanClaimAttendance() const;
  /// The gems paid; 0 on failure.
  int ClaimAttendance();

 private:
  SessionState& _state;
};

}  // namespace cindervale::session
