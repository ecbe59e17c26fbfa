#pragma once

#include "world/layer.h"

namespace cindervale::world {

/// The white flash and the knock-back that follow a hit. Both amounts run from 0 (at rest) to 1.
class HitReaction {
 public:
  /// A hit during a recoil pushes on from where that one is.
  void Begin();
  void Advance(double delta);

  bool IsFlashing() const { return _flashRemaining > 0; }
  double Flash() const;
  double Recoil() const { return _recoil; }

 private:
  double _flashRemaining = 0;
  double _recoilRemaining = 0;
  double _recoilStartAmount = 0;
  double _recoil = 0;
};

}  // namespace cindervale::world
