/*
 * Finds the two keys around a time and blends them with a cubic that meets both values and slopes.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace cindervale::engine {

double Curve::Evaluate(double time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than the time, so the span below is never zero, even when
  // keys share a time; the last of those then counts.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return keys.front().value;
  if (to == keys.end()) return keys.back().value;

  const Key& from = *(to - 1);
  const double span = to->time - from.time;
  const double t = (time - from.time) / span;
  const double rest = 1 - t;
  return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - to->inSlope * t);
}

}  // namespace cindervale::engine
