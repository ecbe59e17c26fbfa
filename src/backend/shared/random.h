#pragma once

namespace cindervale::backend {

/// Random numbers for server operations. Each draw has a generator of its own, so any thread may ask.
struct Random {
  /// From `min` up to but not including `max`.
  static int Range(int min, int max);
  static float Range(float min, float max);
};

}  // namespace cindervale::backend
