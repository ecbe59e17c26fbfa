#pragma once

#include <vector>

namespace cindervale::engine {

/// A value over time: cubic pieces between keys, flat before the first and after the last.
/// In data it is a list of [time, value] or [time, value, inSlope, outSlope].
struct Curve {
  struct Key {
    double time = 0;
    double value = 0;
    double inSlope = 0;
    double outSlope = 0;
  };

  /// 0 without keys.
  double Evaluate(double time) const;

  /// In order of time.
  std::vector<Key> keys;
};

}  // namespace cindervale::engine
