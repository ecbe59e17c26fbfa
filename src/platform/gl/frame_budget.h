#pragma once

#include <algorithm>
#include <chrono>

#include "platform/layer.h"

namespace cindervale::platform {

/// Tells drawing that is too slow for 60 frames a second from the odd slow frame, such as one that compiles a shader.
class FrameBudget {
 public:
  void Record(std::chrono::nanoseconds drawTime) {
    _lateness = std::max(_lateness + (drawTime > Allowance ? 1 : -1), 0);
  }
  bool IsExceeded() const { return _lateness >= Patience; }

 private:
  /// The rest of the frame is for the game and the swap.
  static constexpr std::chrono::milliseconds Allowance{12};
  static constexpr int Patience = 30;

  /// How far late frames are ahead of timely ones.
  int _lateness = 0;
};

}  // namespace cindervale::platform
