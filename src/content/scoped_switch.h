#pragma once

#include <utility>

#include "content/layer.h"

namespace cindervale::content {

/// Holds a switch on for as long as it lives, across restarts of the game.
class [[nodiscard]] ScopedSwitch {
 public:
  explicit ScopedSwitch(bool& flag) : _flag(&flag), _previous(std::exchange(flag, true)) {}
  ScopedSwitch(ScopedSwitch&& other) noexcept
      : _flag(std::exchange(other._flag, nullptr)), _previous(other._previous) {}
  ~ScopedSwitch() {
    if (_flag) *_flag = _previous;
  }

 private:
  bool* _flag;
  bool _previous;
};

}  // namespace cindervale::content
