#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "world/layer.h"

namespace cindervale::world {

/// The timing of an enemy's lunges at the player. Once armed it lunges again and again until cancelled.
class CloseAttack {
 public:
  bool IsArmed() const { return _armed; }
  bool IsActive() const { return _active; }
  /// Armed, between lunges, and the wait is over.
  bool IsDue() const;
  /// From the enemy's place to where the lunge has thrown it, in world space.
  Vec3 Displacement() const { return _worldDirection * _offset; }

  /// `random` draws the wait before the first lunge, and after each.
  void Arm(RandomSource& random);
  void Begin(const Vec3& worldDirection, double reach);
  /// True in the one step in which a lunge lands, however long that step is.
  bool Advance(double delta, RandomSource& random);
  void Cancel() { *this = {}; }

 private:
  bool _armed = false;
  bool _active = false;
  bool _impactDelivered = false;
  double _readyTime = Infinity;
  double _elapsed = 0;
  double _reach = 0;
  double _offset = 0;
  Vec3 _worldDirection{0, 0, -1};
};

}  // namespace cindervale::world
